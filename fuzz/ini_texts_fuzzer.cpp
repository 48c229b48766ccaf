// Fuzzes the texts of kbx.ini the game reads while it plays: the review phrases of the media
// section (with their count ItemNum and the %g, %p and %d marks), the magazine's title, and the
// Hall of Fame's names and cash values. Any text is taken as the whole kbx.ini. A review always
// adds one whole article, the title is one line, the Hall of Fame always has its ten places,
// and entering it changes no key but its own.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "core/null_frontend.h"
#include "files/content_file.h"
#include "files/game_folder.h"
#include "files/sectioned_file.h"
#include "fuzz/fuzz_support.h"
#include "market/review.h"
#include "sim/hall_of_fame.h"

using kbx::fuzz::Check;

namespace {

// Answers every question as a closed window does, and counts the rows of the table shown.
class SilentFrontend : public kbx::NullFrontend {
 public:
  void ShowTable(const kbx::Table& table) override { shown = table.rows.size(); }

  size_t shown = 0;
};

// A firm with one released game, reviewed by ten reviewers under the shipped weights.
kbx::GameState Game(const std::filesystem::path& folder, uint64_t seed) {
  kbx::GameState state;
  state.session.folder = folder;
  state.rng.Seed(seed);
  state.PlayerName = "Ann";
  state.FirmName = "Acme";
  state.CurCash = std::numeric_limits<int32_t>::max();
  state.MaxTech = 100;
  state.tuning.MaxTech = 100;
  state.tuning.SGenre = 2;
  state.tuning.SRepPub = 1;
  state.tuning.SQual = 2;
  state.tuning.STech = 1;
  state.tuning.SBugs = 5;
  state.tuning.RepMod = 1.1f;
  for (int i = 1; i <= kbx::kPublisherCount; ++i) {
    state.Publishers[i].Name = "Pub" + std::to_string(i);
    state.Publishers[i].Reputation = 0.5f;
  }
  for (int r = 1; r <= kbx::kReviewerCount; ++r) {
    state.Reviewers[r].Name = "Critic" + std::to_string(r);
    state.Reviewers[r].QualityLevel = static_cast<float>(r) / 10;
  }
  kbx::MarketGame game;
  game.Name = "Hit";
  game.Publisher = 2;
  game.Quality = 60;
  game.Tech = 50;
  game.Action = 1;
  game.BugFactor = 0.5f;
  state.Games.push_back(game);
  state.Developers[0] = state.FirmName;
  state.session.MagazineText = "Header\r\n";
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path& folder = kbx::fuzz::ScratchFolder::Path();
  const std::filesystem::path ini = folder / "kbx.ini";
  kbx::fuzz::WriteFile(ini, body);
  kbx::GameState state = Game(folder, kbx::fuzz::Hash(body));
  kbx::RenewContent(state.session);

  kbx::Review(state, 1);
  Check(state.session.MagazineText.rfind("Header\r\n\r\nHit\r\n(Acme/Pub2)\r\n", 0) == 0,
        "a review starts its article after the column's text");
  Check(state.session.MagazineText.size() >= 4 &&
            state.session.MagazineText.compare(state.session.MagazineText.size() - 4, 4,
                                               "\r\n\r\n") == 0,
        "a review ends its article with an empty line");
  Check(state.Games[1].Rating >= 1 && state.Games[1].Rating <= 5, "a review gives 1 to 5 stars");

  const std::string title = kbx::MagazineTitle(state.session.content.Current());
  Check(!title.empty() && title.find('\n') == std::string::npos,
        "the magazine's title is one line");

  const kbx::Table table = kbx::HallOfFameTable(state);
  Check(table.rows.size() == static_cast<size_t>(kbx::kHallOfFamePlaces),
        "the Hall of Fame has its ten places");

  // Entering the Hall of Fame rewrites only its own keys.
  const char* keys[] = {"Skill", "Media", "Text", "Graphics", "SaveFile", "HOFYear"};
  std::vector<std::string> before;
  for (const char* key : keys) before.push_back(kbx::ReadValue(ini, "<LOAD>", key));
  const std::string media = kbx::ReadValue(ini, "<LOAD>", "Media");
  const std::string itemNum = kbx::ReadValue(ini, media, "ItemNum");
  SilentFrontend frontend;
  kbx::HallOfFame(state, frontend);
  for (size_t i = 0; i < std::size(keys); ++i)
    Check(kbx::ReadValue(ini, "<LOAD>", keys[i]) == before[i],
          "the Hall of Fame leaves the other keys of <LOAD> alone");
  Check(kbx::ReadValue(ini, media, "ItemNum") == itemNum,
        "the Hall of Fame leaves the review phrases alone");
  Check(kbx::HallOfFameTable(state).rows.size() == static_cast<size_t>(kbx::kHallOfFamePlaces),
        "the Hall of Fame still has its ten places");
  return 0;
}
