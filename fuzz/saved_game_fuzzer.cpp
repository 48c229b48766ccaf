// Fuzzes the saved-game loader with any file contents. A file that loads is saved again and
// must read back to the same file, and a week is played on it: whatever a file that loads
// holds, the game goes on without a fault. One input in sixteen also goes through LoadGame
// from a real file, which must refuse exactly what the reader refuses and then leave the
// running game untouched.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "core/null_frontend.h"
#include "files/saved_game.h"
#include "fuzz/fuzz_support.h"
#include "sim/turn.h"

using kbx::fuzz::Check;

namespace {

// kbx.ini of the scratch folder: one difficulty, one phrase per kind, no Hall of Fame.
// NPeople is 1 so that a week of sales on a large market stays quick.
constexpr std::string_view kIni =
    "<LOAD>\r\nSkill=<EASY>\r\nText=TEXT\r\nMedia=MEDIA\r\nSaveFile=kbx.sav\r\n"
    "<EASY>\r\nPrgAPay=15\r\nPrgPay=3\r\nDesAPay=15\r\nDesPay=3\r\nQAAPay=10\r\nQAPay=2\r\n"
    "CurCash=60000\r\nQualExp=3\r\nTechSpeed=1\r\nActionBalance=0.7\r\nLogicBalance=0.5\r\n"
    "StrategyBalance=0.4\r\nBasePoints=800\r\nMaxTech=100\r\nQualPtsMod=0.02\r\n"
    "TechPtsMod=1.5\r\nPrgAnnounce=0.5\r\nDesAnnounce=0.5\r\nTechCash=100\r\nBugsMod=0.02\r\n"
    "PubAdvFee=0.3\r\nMinPrice=20\r\nMaxPrice=60\r\nPrgBugsMod=2\r\nKQual=0.3\r\nKTech=0.3\r\n"
    "PubCrc=0.2\r\nQABugsMod=5\r\nSGenre=2\r\nSRepPub=1\r\nSPrice=2\r\nSQual=2\r\nSTech=2\r\n"
    "SBugs=1\r\nSRating=3\r\nNGFreq=0.15\r\nNPeople=1\r\nMaintenance=30\r\nRepMod=1.1\r\n"
    "<MEDIA>\r\nItemNum=1\r\nStart1=%g by %d (%p). \r\nBad1=Poor.\r\n";

// Answers every question as a willing player: two weeks of testing, every row chosen, every
// offer taken.
class WillingPlayer : public kbx::NullFrontend {
 public:
  bool Confirm(kbx::Ask, std::string_view, std::string_view, kbx::Buttons) override { return true; }
  std::optional<std::string> AskText(kbx::Ask, std::string_view, std::string_view,
                                     std::string_view) override {
    return "2";
  }
  std::vector<int> ChooseRows(kbx::Ask, std::string_view,
                              const std::vector<std::string>& rows) override {
    std::vector<int> all;
    for (size_t i = 0; i < rows.size(); ++i) all.push_back(static_cast<int>(i));
    return all;
  }
  bool Offer(const kbx::OfferTerms&) override { return true; }
};

// A state prepared for a load, as ReInitGame leaves it; made once.
const kbx::GameState& Prepared() {
  static const kbx::GameState prepared = [] {
    kbx::fuzz::WriteFile(kbx::fuzz::ScratchFolder::Path() / "kbx.ini", kIni);
    kbx::GameState state;
    state.session.folder = kbx::fuzz::ScratchFolder::Path();
    state.session.writeHallOfFame = false;
    kbx::ReInitGame(state);
    return state;
  }();
  return prepared;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view contents(reinterpret_cast<const char*>(data), size);
  kbx::GameState state = Prepared();
  std::string error;
  const bool read = kbx::ReadSavedGameText(contents, "kbx.sav", state, &error);
  Check(read || !error.empty(), "a refused file is named with its fault");

  if (size % 16 == 0) {
    kbx::fuzz::WriteFile(kbx::fuzz::ScratchFolder::Path() / "kbx.sav", contents);
    kbx::GameState running = Prepared();
    running.CurCash = 4242;
    running.PlayerName = "Tamsin";
    const std::string before = kbx::SavedGameText(running);
    std::string loadError;
    const bool loaded = kbx::LoadGame(running, &loadError);
    Check(loaded == read, "LoadGame refuses exactly what the reader refuses");
    if (!loaded) Check(kbx::SavedGameText(running) == before, "a refused load changes nothing");
  }
  if (!read) return 0;

  // Saved again, the game reads back to the same file.
  const std::string saved = kbx::SavedGameText(state);
  kbx::GameState again = Prepared();
  Check(kbx::ReadSavedGameText(saved, "kbx.sav", again), "a saved game reads back");
  Check(kbx::SavedGameText(again) == saved, "a saved game reads back to the same file");

  // A week of play on whatever the file held; the result can be saved and read again.
  WillingPlayer player;
  state.rng.Seed(kbx::fuzz::Hash(contents));
  kbx::EndOfTurn(state, player);
  kbx::GameState after = Prepared();
  Check(kbx::ReadSavedGameText(kbx::SavedGameText(state), "kbx.sav", after),
        "a game played on from a loaded file can be saved and read again");
  return 0;
}
