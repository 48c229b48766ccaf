// The offer panel's copies a week against what the signed games really sold: careers played by
// the automatic players on the shipped data, every accepted offer's worth worked out when it
// was made, and the game's weekly sales in its first month on the market.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "sim/new_game.h"
#include "sim/offer_outlook.h"
#include "sim/turn.h"
#include "tests/support/temp_folder.h"
#include "tools/autoplay/auto_frontend.h"
#include "tools/autoplay/strategy.h"

namespace kbx {
namespace {

// The automatic player's frontend, which also works out the worth of every offer it signs.
class WorthProbe : public autoplay::AutoFrontend {
 public:
  WorthProbe(const GameState& state, const autoplay::Strategy& strategy)
      : AutoFrontend(state, strategy), state_(state) {}

  bool Offer(const OfferTerms& terms) override {
    const OfferWorth worth = WorthOfOffer(state_, terms);
    const bool agreed = AutoFrontend::Offer(terms);
    if (agreed) signed_[terms.project] = worth;
    return agreed;
  }

  std::map<int16_t, OfferWorth> signed_;

 private:
  const GameState& state_;
};

// The panel's range is that of a review of 2 to 4 stars with the bugs the recommended testing
// leaves; the buyers of a week are a draw of their own, so a week counts as held within a
// margin of a quarter of the range's ends and two copies.
bool WithinMargin(int32_t sold, int32_t fewest, int32_t most) {
  return sold >= fewest * 0.75 - 2 && sold <= most * 1.25 + 2;
}

struct Tally {
  int months = 0;  // first months of released games measured
  int held = 0;    // whose every week lay in the panel's range, within the margin
  int weeks = 0;
  int weeksHeld = 0;
  int weeksStrict = 0;  // in the range itself
  // The same of the games whose review gave 2 to 4 stars, as the range assumes.
  int ratedMonths = 0;
  int ratedHeld = 0;
};

// Plays `years` of a career and checks each signed game's first four weeks of sales against
// the range of its offer's worth.
void PlayAndTally(const std::filesystem::path& folder, const char* strategyName, uint64_t seed,
                  int years, Tally& tally) {
  GameState state;
  state.session.folder = folder;
  state.rng.Seed(seed);
  state.session.skillOverride = "<NORMAL>";
  auto strategy = autoplay::MakeStrategy(strategyName);
  WorthProbe probe(state, *strategy);
  ASSERT_TRUE(InitGame(state, probe));
  struct Watched {
    int16_t game = 0;
    OfferWorth worth;
    int weeksSeen = 0;
    bool held = true;
  };
  std::vector<Watched> watched;
  for (int week = 0; week < 48 * years; ++week) {
    std::vector<Stage> before;
    for (const Project& p : state.Projects) before.push_back(static_cast<Stage>(p.Stage));
    const int16_t gamesBefore = state.GameCount();
    strategy->PlayWeek(state);
    if (EndOfTurn(state, probe) == TurnResult::kBankrupt) break;
    // A project released this turn is the firm's game added in it.
    for (int16_t p = 1; p < static_cast<int16_t>(before.size()); ++p) {
      if (before[p] == kStageReleased || state.Projects[p].Stage != kStageReleased) continue;
      const auto worth = probe.signed_.find(p);
      if (worth == probe.signed_.end()) continue;
      for (int16_t g = gamesBefore + 1; g <= state.GameCount(); ++g)
        if (state.Games[g].Developer == 0 && state.Games[g].Name == state.Projects[p].Name)
          watched.push_back({g, worth->second});
    }
    for (Watched& w : watched) {
      if (w.weeksSeen >= 4 || !w.worth.fewest || !w.worth.most) continue;
      const MarketGame& game = state.Games[w.game];
      // A week whose sales the circulation cut short says nothing of the buyers.
      if (game.Circulation == 0) {
        w.weeksSeen = 4;
        continue;
      }
      const bool in = WithinMargin(game.WeekSales, *w.worth.fewest, *w.worth.most);
      ++tally.weeks;
      tally.weeksHeld += in ? 1 : 0;
      tally.weeksStrict +=
          game.WeekSales >= *w.worth.fewest && game.WeekSales <= *w.worth.most ? 1 : 0;
      w.held = w.held && in;
      if (++w.weeksSeen == 4) {
        const bool rated = game.Rating >= kFewestStars && game.Rating <= kMostStars;
        ++tally.months;
        tally.held += w.held ? 1 : 0;
        tally.ratedMonths += rated ? 1 : 0;
        tally.ratedHeld += rated && w.held ? 1 : 0;
      }
    }
  }
}

TEST(OfferWorth, TheRangeHoldsMostFirstMonthsOfRealSales) {
  test::TempFolder dir;
  std::filesystem::copy(KBX_DATA_DIR, dir.path(), std::filesystem::copy_options::recursive);
  Tally tally;
  // The range assumes the weeks of testing the help recommends, as the planner types them
  // (the steady and greedy players type weeks of their own, which bugs now punish).
  for (const uint64_t seed : {11u, 12u, 13u, 14u, 15u, 16u})
    PlayAndTally(dir.path(), "planner", seed, 4, tally);
  std::printf(
      "first months held: %d of %d (of games reviewed with 2 to 4 stars: %d of %d); weeks held: "
      "%d of %d, in the range itself: %d\n",
      tally.held, tally.months, tally.ratedHeld, tally.ratedMonths, tally.weeksHeld, tally.weeks,
      tally.weeksStrict);
  ASSERT_GE(tally.ratedMonths, 10);
  // Most first months of games reviewed as the range assumes lie in it.
  EXPECT_GE(tally.ratedHeld * 3, tally.ratedMonths * 2);
}

}  // namespace
}  // namespace kbx
