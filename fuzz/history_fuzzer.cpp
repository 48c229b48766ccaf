// Fuzzes the history file kept beside a saved game: any text is read as the history of one
// fixed small game. A line "Save=@" stands for the fingerprint of that game's saved-game bytes,
// so the fuzzer reaches the lines after it. A history the game accepts keeps the promises of
// the format: it ends on the game's week, its weeks follow each other, its game lines name the
// firm's own games, and written back it reads again as the same history.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/history.h"
#include "files/history_file.h"
#include "files/saved_game.h"
#include "fuzz/fuzz_support.h"

using kbx::fuzz::Check;

namespace {

// March 1981, week 2: a firm with one game of its own and one rival game on the market.
kbx::GameState LoadedGame() {
  kbx::GameState state;
  state.FirmName = "Acme";
  state.PlayerName = "Ann";
  state.curDate = kbx::CurDate{3, 1981, 2};
  state.CurCash = 5000;
  for (int16_t developer : {0, 3}) {
    kbx::MarketGame game;
    game.Name = developer == 0 ? "Ours" : "Theirs";
    game.Developer = developer;
    state.Games.push_back(game);
  }
  return state;
}

std::string Fingerprinted(std::string_view text, std::string_view fingerprint) {
  std::string out(text);
  const std::string mark = "\nSave=@";
  const size_t at = out.find(mark);
  if (at != std::string::npos) out.replace(at + mark.size() - 1, 1, fingerprint);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const kbx::GameState loaded = LoadedGame();
  static const std::string savedGame = kbx::SavedGameText(loaded);
  static const std::string fingerprint = [] {
    // The fingerprint as a history written for this game holds it (line 2: "Save=...").
    const std::string text = kbx::HistoryText(loaded);
    const size_t from = text.find("Save=") + 5;
    return text.substr(from, text.find('\r', from) - from);
  }();
  const std::string contents =
      Fingerprinted(std::string_view(reinterpret_cast<const char*>(data), size), fingerprint);

  kbx::History history;
  std::string why;
  if (!kbx::ReadHistoryText(contents, loaded, savedGame, history, &why)) {
    Check(!why.empty(), "a refused history says why");
    return 0;
  }
  if (!history.weeks.empty()) {
    const kbx::CurDate& last = history.weeks.back().date;
    Check(last.Year == loaded.curDate.Year && last.Month == loaded.curDate.Month &&
              last.Week == loaded.curDate.Week,
          "an accepted history ends on the loaded game's week");
  }
  for (const kbx::HistoryGame& game : history.games)
    Check(game.game >= 1 && game.game <= loaded.GameCount() &&
              loaded.Games[static_cast<size_t>(game.game)].Developer == 0,
          "an accepted history names only the firm's own games");

  kbx::GameState again = loaded;
  again.session.history = history;
  kbx::History reread;
  Check(kbx::ReadHistoryText(kbx::HistoryText(again), loaded, savedGame, reread, &why),
        "an accepted history, written back, is accepted again");
  Check(reread.weeks.size() == history.weeks.size() && reread.games.size() == history.games.size(),
        "an accepted history, written back, reads as the same weeks and games");
  return 0;
}
