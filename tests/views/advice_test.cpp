#include "views/advice.h"

#include <gtest/gtest.h>

#include "tests/sim/sim_test_state.h"

namespace kbx {
namespace {

AdviceFacts Calm() {
  AdviceFacts f;
  f.weeksToExhibition = 6;
  f.exhibitionName = "Summer Show";
  f.projectUnderWay = true;
  f.anyStaff = true;
  return f;
}

TEST(Advice, TheMostUrgentRuleThatAppliesSpeaks) {
  struct Case {
    const char* name;
    AdviceFacts facts;
    AdviceKind kind;
    const char* words;  // a part of the sentence
  };
  auto with = [](auto change) {
    AdviceFacts f = Calm();
    change(f);
    return f;
  };
  const Case cases[] = {
      {"all calm", Calm(), AdviceKind::kNothing, "Nothing needs you"},
      {"cash shorter than the way to the exhibition",
       with([](AdviceFacts& f) { f.cashSafe = false, f.cashWeeks = 4; }),
       AdviceKind::kCashBeforeExhibition, "lasts about 4 weeks, but Summer Show is 6 weeks away"},
      {"cash that reaches the exhibition",
       with([](AdviceFacts& f) { f.cashSafe = false, f.cashWeeks = 6; }), AdviceKind::kNothing, ""},
      {"cash gone this week", with([](AdviceFacts& f) { f.cashSafe = false, f.cashWeeks = 0; }),
       AdviceKind::kCashBeforeExhibition, "will not last the week"},
      {"short cash and no exhibition date", with([](AdviceFacts& f) {
         f.cashSafe = false, f.cashWeeks = 3, f.weeksToExhibition.reset();
       }),
       AdviceKind::kCashBeforeExhibition, "lasts about 3 weeks at this week's costs"},
      {"cash before a project with nobody", with([](AdviceFacts& f) {
         f.cashSafe = false, f.cashWeeks = 2;
         f.projectsWithNobody = {"Gem"};
       }),
       AdviceKind::kCashBeforeExhibition, ""},
      {"a project with nobody", with([](AdviceFacts& f) {
         f.projectsWithNobody = {"Gem", "Ore"};
       }),
       AdviceKind::kProjectWithNobody, "Nobody works on Gem"},
      {"a game below the quality mark", with([](AdviceFacts& f) {
         f.stock = {{"Ore", 0.9, 1.0}, {"Gem", 0.9, 0.0}};
       }),
       AdviceKind::kStockFailsQuality, "Gem passes 0% of the buyers' quality tests"},
      {"quality before price", with([](AdviceFacts& f) {
         f.stock = {{"Gem", 0.01, 1.0}, {"Ore", 0.5, 0.0}};
       }),
       AdviceKind::kStockFailsQuality, "Ore"},
      {"a price almost nobody pays", with([](AdviceFacts& f) {
         f.stock = {{"Gem", 0.03, 1.0}};
       }),
       AdviceKind::kStockFailsPrice, "The price of Gem passes only 3%"},
      {"shares not known yet", with([](AdviceFacts& f) {
         f.stock = {{"Gem", {}, {}}};
       }),
       AdviceKind::kNothing, ""},
      {"a ready game waits months",
       with([](AdviceFacts& f) { f.readyGames = {"Gem"}, f.weeksToExhibition = 20; }),
       AdviceKind::kReadyGameWaits, "Gem is ready, but Summer Show is 20 weeks away"},
      {"a ready game with the exhibition near",
       with([](AdviceFacts& f) { f.readyGames = {"Gem"}, f.weeksToExhibition = 4; }),
       AdviceKind::kNothing, ""},
      {"a new firm with nobody",
       with([](AdviceFacts& f) { f.projectUnderWay = f.anyStaff = false; }), AdviceKind::kNoProject,
       "hire programmers and designers"},
      {"staff but no project", with([](AdviceFacts& f) { f.projectUnderWay = false; }),
       AdviceKind::kNoProject, "start a project under Projects"},
      {"a waiting game before an idle firm", with([](AdviceFacts& f) {
         f.projectUnderWay = false, f.readyGames = {"Gem"}, f.weeksToExhibition = 20;
       }),
       AdviceKind::kReadyGameWaits, "Gem is ready"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Advice advice = PickAdvice(c.facts);
    EXPECT_EQ(advice.kind, c.kind);
    EXPECT_NE(advice.text.find(c.words), std::string::npos) << advice.text;
  }
}

TEST(Advice, FactsComeFromTheGameAsItStands) {
  GameState state = test::SimState();
  state.Expos[1] = {"Summer Show", 6, 0, 2};
  state.tuning.TechCash = 100;
  state.CurCash = 250;
  const int16_t gem = test::AddProject(state, "Gem", kStageDeveloping);
  test::AddProject(state, "Ore", kStageReady);
  test::AddProject(state, "Old", kStageReleased);
  test::AddProject(state, "Busy", kStageContract);
  test::Hire(state.Designers, "Dana", 10, 50, 4);
  auto addGame = [&](const char* name, int16_t developer, int32_t circulation, int16_t quality) {
    MarketGame g;
    g.Name = name;
    g.Developer = developer;
    g.Circulation = circulation;
    g.Quality = quality;
    g.Price = 40;  // passes a quarter of the limits between 10 and 50
    state.Games.push_back(g);
  };
  addGame("Sold", 0, 0, 1);
  addGame("Rival", 3, 100, 1);
  addGame("Dull", 0, 100, 0);
  state.tuning.SPrice = 5;
  state.tuning.SQual = 5;
  const AdviceFacts facts = AdviceFactsOf(state);
  EXPECT_FALSE(facts.cashSafe);
  EXPECT_EQ(facts.cashWeeks, 2);  // 250 / (10 wages + 100 running costs)
  EXPECT_EQ(facts.weeksToExhibition, 21);
  EXPECT_EQ(facts.exhibitionName, "Summer Show");
  EXPECT_EQ(facts.projectsWithNobody, std::vector<std::string>{state.Projects[gem].Name});
  EXPECT_EQ(facts.readyGames, std::vector<std::string>{"Ore"});
  ASSERT_EQ(facts.stock.size(), 1u);  // only the firm's own games still in stock
  EXPECT_EQ(facts.stock[0].name, "Dull");
  EXPECT_NEAR(*facts.stock[0].priceShare, 0.25, 1e-6);
  EXPECT_EQ(*facts.stock[0].qualityShare, 0.0);

  // A test that counts for nothing (a weight of 0 or below) gives no advice.
  state.tuning.SPrice = 0;
  state.tuning.SQual = -3;
  const AdviceFacts weightless = AdviceFactsOf(state);
  ASSERT_EQ(weightless.stock.size(), 1u);
  EXPECT_FALSE(weightless.stock[0].priceShare.has_value());
  EXPECT_FALSE(weightless.stock[0].qualityShare.has_value());
}

}  // namespace
}  // namespace kbx
