// Whole seeded games under every version of the market's scoring that this processor runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "files/saved_game.h"
#include "market/scoring_choice.h"
#include "tools/autoplay/play_game.h"

namespace kbx {
namespace {

// Sets the version Sales uses for as long as it lives, then goes back to the one before.
class ScoringInUseFor {
 public:
  explicit ScoringInUseFor(ScoringVersion v) : before_(ScoringInUse()) { UseScoring(v); }
  ~ScoringInUseFor() { UseScoring(before_); }

 private:
  ScoringVersion before_;
};

struct Played {
  std::string saved;          // the saved game at the end
  std::vector<int32_t> cash;  // the cash after every week
};

Played Play(const std::string& skill, const char* strategy, uint64_t seed) {
  autoplay::PlayOptions options;
  options.folder = KBX_DATA_DIR;
  options.skill = skill;
  options.strategy = strategy;
  options.seed = seed;
  options.years = 20;
  GameState end;
  const autoplay::PlayResult result = autoplay::PlayGame(options, &end);
  Played p{SavedGameText(end), {}};
  for (const HistoryWeek& w : result.history.weeks) p.cash.push_back(w.cash);
  return p;
}

// Twenty seeded years on each difficulty end in the same saved game, byte for byte, with the
// same cash every week, whichever version scores the buyers.
TEST(ScoringVersions, SeededTwentyYearGamesAreTheSameInEveryVersion) {
  const std::vector<ScoringVersion> here = ScoringVersionsHere();
  for (const char* skill : {"<EASY>", "<NORMAL>", "<HARD>"}) {
    Played first;
    {
      ScoringInUseFor use(here.front());
      first = Play(skill, "steady", 4);
    }
    ASSERT_GT(first.cash.size(), 96u) << skill << ": too short a game to compare";
    for (size_t v = 1; v < here.size(); ++v) {
      SCOPED_TRACE(testing::Message() << skill << " with " << here[v].Name());
      ScoringInUseFor use(here[v]);
      const Played other = Play(skill, "steady", 4);
      EXPECT_EQ(other.cash, first.cash);
      EXPECT_TRUE(other.saved == first.saved) << "the saved games differ";
    }
  }
  if (here.size() == 1)
    GTEST_SKIP() << "this processor runs only the portable scoring: nothing to compare";
}

}  // namespace
}  // namespace kbx
