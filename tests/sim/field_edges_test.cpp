// Every 16-bit and 32-bit field that the game's arithmetic can push: at its minimum, at its
// maximum and one beyond, the value stops at the edge and never wraps round.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/budget.h"
#include "market/review.h"
#include "market/sales.h"
#include "sim/development.h"
#include "sim/expo.h"
#include "sim/new_game.h"
#include "sim/turn.h"
#include "tests/sim/sim_test_state.h"
#include "tests/support/builders.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

using test::ScriptedFrontend;
using test::SimState;
using test::TempFolder;

constexpr int64_t kMin16 = std::numeric_limits<int16_t>::min();
constexpr int64_t kMax16 = std::numeric_limits<int16_t>::max();
constexpr int64_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();

// A market of one game in stock and one buyer who buys it: only the quality weight counts.
GameState OneSale(int32_t price, float profitShare, int16_t developer) {
  GameState s = SimState();
  s.tuning = Tuning{};
  s.tuning.NPeople = 1;
  s.tuning.SQual = 1;
  s.Games.push_back(test::GameBuilder("Edge")
                        .Quality(1)
                        .Publisher(1)
                        .Price(price)
                        .ProfitShare(profitShare)
                        .Circulation(5)
                        .Developer(developer));
  return s;
}

// A project under contract with all its points done, about to enter testing.
int16_t CompatibleProjectDone(GameState& s, int32_t tech) {
  const int16_t i = test::AddProject(s, "Engine", kStageContract, 10, 10);
  Project& p = s.Projects[i];
  p.PrgDone = p.PrgNeeded;
  p.DesDone = p.DesNeeded;
  p.Compatible = -1;
  p.Tech = tech;
  p.Publisher = 1;
  return i;
}

struct Edge {
  const char* field;
  int64_t start;   // the field's value before the rule runs
  int64_t push;    // what the rule is given: an amount, a price, a factor, a weight
  int64_t lo, hi;  // every value the field takes afterwards lies in lo..hi
  // Runs the rule on a fresh state and returns the field's values afterwards.
  std::function<std::vector<int64_t>(int64_t start, int64_t push)> run;
};

TEST(FieldEdges, EveryFieldStopsAtItsEdge) {
  TempFolder folder;  // kbx.ini and the name files are missing: names and phrases are empty

  auto earn = [](int64_t start, int64_t amount) -> std::vector<int64_t> {
    GameState s;
    s.CurCash = static_cast<int32_t>(start);
    s.Budget.SalesIncome.Year = static_cast<int32_t>(start);
    Earn(s, &BudgetTable::SalesIncome, static_cast<int32_t>(amount));
    return {s.CurCash, s.Budget.SalesIncome.Year};
  };
  auto spend = [](int64_t start, int64_t amount) -> std::vector<int64_t> {
    GameState s;
    s.CurCash = static_cast<int32_t>(start);
    s.Budget.TotalProfit.Week = static_cast<int32_t>(start);
    Spend(s, &BudgetTable::Wages, static_cast<int32_t>(amount));
    return {s.CurCash, s.Budget.TotalProfit.Week};
  };
  // One copy sold: takings grow by the price, the publisher gets the price (share 0), and
  // for the player's own game the firm gets the price (share 1).
  auto takings = [](int64_t start, int64_t price) -> std::vector<int64_t> {
    GameState s = OneSale(static_cast<int32_t>(price), 0.5f, 3);
    s.Games[1].Takings = static_cast<int32_t>(start);
    Sales(s);
    EXPECT_EQ(s.Games[1].WeekSales, 1);
    return {s.Games[1].Takings};
  };
  auto publisherMoney = [](int64_t start, int64_t price) -> std::vector<int64_t> {
    GameState s = OneSale(static_cast<int32_t>(price), 0.0f, 3);
    s.Publishers[1].Money = static_cast<int32_t>(start);
    Sales(s);
    return {s.Publishers[1].Money};
  };
  auto salesCash = [](int64_t start, int64_t price) -> std::vector<int64_t> {
    GameState s = OneSale(static_cast<int32_t>(price), 1.0f, 0);
    s.CurCash = static_cast<int32_t>(start);
    Sales(s);
    return {s.CurCash};
  };
  // A publisher's offer: the circulation is PubCrc × money × R.
  auto circulation = [](int64_t money, int64_t pubCrc) -> std::vector<int64_t> {
    GameState s = SimState();
    s.tuning.PubCrc = static_cast<float>(pubCrc) * FLT_MAX;
    s.Publishers[2].Money = static_cast<int32_t>(money);
    test::AddProject(s, "Offer", kStageReady);
    return {DrawOfferTerms(s, 2, 1).circulation};
  };
  // Accepting an offer: the publisher pays the advance and the copies, the firm gets the
  // advance.
  auto accept = [](GameState& s, int64_t advance) {
    ScriptedFrontend ui;
    test::AddProject(s, "Offer", kStageReady);
    OfferTerms terms;
    terms.publisher = 2;
    terms.project = 1;
    terms.advanceFee = static_cast<int32_t>(advance);
    terms.circulation = static_cast<int32_t>(kMax32);
    AcceptOffer(s, ui, terms);
  };
  auto offerMoney = [&accept](int64_t start, int64_t advance) -> std::vector<int64_t> {
    GameState s = SimState();
    s.Publishers[2].Money = static_cast<int32_t>(start);
    accept(s, advance);
    return {s.Publishers[2].Money};
  };
  auto offerCash = [&accept](int64_t start, int64_t advance) -> std::vector<int64_t> {
    GameState s = SimState();
    s.CurCash = static_cast<int32_t>(start);
    accept(s, advance);
    return {s.CurCash, s.Budget.Advances.Year};
  };
  // Fifteen candidates drawn with every fee and wage factor at `factor`.
  auto candidates = [&folder](int64_t, int64_t factor) -> std::vector<int64_t> {
    GameState s;
    s.session.folder = folder.path();
    const auto f = static_cast<int16_t>(factor);
    s.tuning.PrgAPay = s.tuning.PrgPay = s.tuning.DesAPay = f;
    s.tuning.DesPay = s.tuning.QAAPay = s.tuning.QAPay = f;
    std::vector<int64_t> values;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      s.rng.Seed(seed);
      AddPrg(s);
      for (const Candidate* pool : {s.PrgCandidates, s.DesCandidates, s.QACandidates})
        for (int i = 1; i <= kCandidateCount; ++i) {
          values.push_back(pool[i].HireFee);
          values.push_back(pool[i].Pay);
        }
    }
    return values;
  };
  // A week's growth of the technology ceiling.
  auto maxTech = [&folder](int64_t start, int64_t speed) -> std::vector<int64_t> {
    GameState s = SimState();
    s.session.folder = folder.path();
    s.CurCash = 1000;
    s.MaxTech = static_cast<int16_t>(start);
    s.tuning.TechSpeed = static_cast<int16_t>(speed);
    ScriptedFrontend ui;
    EndOfTurn(s, ui);
    return {s.MaxTech};
  };
  // A compatible project entering testing lifts the firm's technology to its own.
  auto curTech = [&folder](int64_t start, int64_t tech) -> std::vector<int64_t> {
    GameState s = SimState();
    s.session.folder = folder.path();
    s.CurTech = static_cast<int16_t>(start);
    const int16_t i = CompatibleProjectDone(s, static_cast<int32_t>(tech));
    ScriptedFrontend ui;  // no weeks of testing: the game is released at once
    StageScan(s, ui);
    EXPECT_EQ(s.Projects[i].Stage, kStageReleased);
    return {s.CurTech};
  };
  // The released game's 16-bit technology from the project's 32-bit one.
  auto gameTech = [&folder](int64_t, int64_t tech) -> std::vector<int64_t> {
    GameState s = SimState();
    s.session.folder = folder.path();
    CompatibleProjectDone(s, static_cast<int32_t>(tech));
    ScriptedFrontend ui;
    StageScan(s, ui);
    return {s.Games[1].Tech};
  };
  // Scores with every weight at `weight`: a reviewer pleased by everything, and a buyer who
  // buys only when the score is above 0 (a wrapped score would change its sign).
  auto scores = [&folder](int64_t, int64_t weight) -> std::vector<int64_t> {
    GameState s = OneSale(30, 0.5f, 3);
    s.session.folder = folder.path();
    const auto w = static_cast<int16_t>(weight);
    Tuning& t = s.tuning;
    t.SGenre = t.SRepPub = t.SPrice = t.SQual = t.STech = t.SBugs = t.SRating = w;
    t.MinPrice = t.MaxPrice = 1000;
    MarketGame& g = s.Games[1];
    g.Action = g.Logic = g.Strategy = 1;
    g.Tech = 100;
    g.Rating = 5;
    s.Publishers[1].Reputation = 1;
    s.Reviewers[1] = Reviewer{"R", 1, 1, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    const int16_t score = ReviewerScore(s, 1, 1);
    EXPECT_GE(ReviewStars(t, score), 1);
    Sales(s);
    return {score, s.Games[1].WeekSales};
  };
  // NPeople buyers for each game in stock, or for every game once more than ten are.
  auto buyers = [](int64_t games, int64_t nPeople) -> std::vector<int64_t> {
    GameState s;
    s.tuning.NPeople = static_cast<int16_t>(nPeople);
    MarketGame g;
    g.Circulation = 1;
    s.Games.assign(static_cast<size_t>(games) + 1, g);
    return {SalesBuyerCount(s)};
  };

  const std::vector<Edge> edges = {
      {"CurCash, Earn to the maximum", kMax32 - 7, 7, kMax32, kMax32, earn},
      {"CurCash, Earn one beyond", kMax32, 1, kMax32, kMax32, earn},
      {"CurCash, Earn far beyond", 1, kMax32, kMax32, kMax32, earn},
      {"CurCash, Spend to the minimum", kMin32 + 7, 7, kMin32, kMin32, spend},
      {"CurCash, Spend one beyond", kMin32, 1, kMin32, kMin32, spend},
      {"CurCash, Spend of the most negative amount", kMax32, kMin32, kMax32, kMax32, spend},
      {"Takings to the maximum", kMax32 - 60, 60, kMax32, kMax32, takings},
      {"Takings one beyond", kMax32 - 59, 60, kMax32, kMax32, takings},
      {"Takings to the minimum (a negative price)", kMin32 + 60, -60, kMin32, kMin32, takings},
      {"Takings one beyond the minimum", kMin32, -1, kMin32, kMin32, takings},
      {"Publisher's money to the maximum", kMax32 - 60, 60, kMax32, kMax32, publisherMoney},
      {"Publisher's money one beyond", kMax32, 1, kMax32, kMax32, publisherMoney},
      {"Publisher's money below the minimum", kMin32, -1, kMin32, kMin32, publisherMoney},
      {"CurCash from a sale to the maximum", kMax32 - 60, 60, kMax32, kMax32, salesCash},
      {"CurCash from a sale one beyond", kMax32, 1, kMax32, kMax32, salesCash},
      {"Circulation of a huge PubCrc", 50000, 1, kMax32, kMax32, circulation},
      {"Circulation of a huge negative PubCrc", 50000, -1, kMin32, kMin32, circulation},
      {"Circulation of a publisher at the minimum", kMin32, 1, kMin32, kMin32, circulation},
      {"Publisher's money after the largest advance", kMin32, kMax32, kMin32, kMin32, offerMoney},
      {"CurCash after the largest advance", kMax32, kMax32, kMax32, kMax32, offerCash},
      {"Fees and wages at the largest sound factor", 0, 218, 54, 32700, candidates},
      {"Fees and wages at the largest factor", 0, kMax16, 16383, kMax16, candidates},
      {"Fees and wages at the most negative factor", 0, kMin16, kMin16, -16384, candidates},
      {"MaxTech to the maximum", kMax16 - 3, 3, kMax16, kMax16, maxTech},
      {"MaxTech one beyond", kMax16, 1, kMax16, kMax16, maxTech},
      {"MaxTech to the minimum", kMin16 + 3, -3, kMin16, kMin16, maxTech},
      {"MaxTech one beyond the minimum", kMin16, -1, kMin16, kMin16, maxTech},
      {"CurTech to the maximum", kMax16 - 5, kMax16, kMax16, kMax16, curTech},
      {"CurTech at the maximum", kMax16, 1, kMax16, kMax16, curTech},
      {"CurTech from a 32-bit technology", 0, kMax32, kMax16, kMax16, curTech},
      {"CurTech at the minimum", kMin16, kMin16, kMin16, kMin16, curTech},
      {"CurTech from a 32-bit minimum", kMin16, kMin32, kMin16, kMin16, curTech},
      {"A game's Tech from a 32-bit technology", 0, kMax32, kMax16, kMax16, gameTech},
      {"A game's Tech from a 32-bit minimum", 0, kMin32, kMin16, kMin16, gameTech},
      {"Scores at the largest weights", 0, kMax16, 1, kMax16, scores},
      {"Scores at the most negative weights", 0, kMin16, kMin16, 0, scores},
      {"Buyer count at the edge", 10, 3276, 32760, 32760, buyers},
      {"Buyer count one beyond", 10, 3277, kMax16, kMax16, buyers},
      {"Buyer count of a full market", kMaxGames, 2, kMax16, kMax16, buyers},
      {"Buyer count of a negative NPeople", 10, kMin16, 0, 0, buyers},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE(std::string(e.field) + ": from " + std::to_string(e.start) + " with " +
                 std::to_string(e.push));
    for (int64_t value : e.run(e.start, e.push)) {
      EXPECT_GE(value, e.lo);
      EXPECT_LE(value, e.hi);
    }
  }
}

}  // namespace
}  // namespace kbx
