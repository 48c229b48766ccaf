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
      {"a project with nobody before the cash", with([](AdviceFacts& f) {
         f.cashSafe = false, f.cashWeeks = 2;
         f.projectsWithNobody = {"Gem"};
       }),
       AdviceKind::kProjectWithNobody, "Nobody works on Gem"},
      // Seen in a career: "Nothing needs you" while both designers made nothing for weeks on
      // a game waiting for its contract, and again with all three developers idle.
      {"designers waiting for a contract", with([](AdviceFacts& f) {
         f.idle = {{"Gem", 0, 2, true}};
       }),
       AdviceKind::kIdleStaff, "2 designers on Gem make nothing until it is signed"},
      {"developers with no project", with([](AdviceFacts& f) {
         f.idle = {{"", 2, 1, false}};
       }),
       AdviceKind::kIdleStaff, "2 programmers and 1 designer have no project"},
      {"one designer whose part is done", with([](AdviceFacts& f) {
         f.idle = {{"Gem", 0, 1, false}};
       }),
       AdviceKind::kIdleStaff, "1 designer on Gem has finished his part of it and makes nothing"},
      {"idle staff before the cash", with([](AdviceFacts& f) {
         f.cashSafe = false, f.cashWeeks = 2, f.idle = {{"", 1, 0, false}};
       }),
       AdviceKind::kIdleStaff, "1 programmer has no project"},
      // Seen: no warning that there is no tester before development ends.
      {"development ends soon with no tester", with([](AdviceFacts& f) {
         f.testerNeeded = {{"Gem", 3}};
         f.cashSafe = false, f.cashWeeks = 2;
       }),
       AdviceKind::kNoTesterSoon, "Gem finishes development in about 3 weeks and no tester"},
      // Seen: a price remark stayed ten weeks and hid two idle teams and a ready game.
      {"idle teams before a price remark and a ready game", with([](AdviceFacts& f) {
         f.stock = {{"Gem", 0.01, 1.0}};
         f.readyGames = {"Ore"}, f.weeksToExhibition = 20;
         f.idle = {{"Ore", 1, 1, true}, {"", 1, 1, false}};
       }),
       AdviceKind::kIdleStaff, "1 programmer and 1 designer on Ore make nothing"},
      {"a ready game before a price remark", with([](AdviceFacts& f) {
         f.stock = {{"Gem", 0.01, 1.0}};
         f.readyGames = {"Ore"}, f.weeksToExhibition = 20;
       }),
       AdviceKind::kReadyGameWaits, "Ore is ready"},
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
       AdviceKind::kReadyGameWaits,
       "Gem is ready, but Summer Show is 20 weeks away, and its "
       "technology ages every week."},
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
    // Seen: "start the next project meanwhile" while every team had a project.
    if (c.kind == AdviceKind::kReadyGameWaits) {
      EXPECT_EQ(advice.text.find("start the next project"), std::string::npos) << advice.text;
    }
  }
}

// A remark goes in the same week as its cause: the advice is worked out from the game as it
// stands, each time it is shown.
TEST(Advice, ARemarkGoesWithItsCause) {
  GameState state = test::SimState();
  state.Expos[1] = {"Summer Show", 6, 0, 2};
  state.CurCash = 1000000;
  const int16_t gem = test::AddProject(state, "Gem", kStageContract, 100, 100);
  state.Projects[gem].PrgDone = 80;
  state.Projects[gem].DesDone = 100;
  test::Hire(state.Programmers, "Pat", 10, 50, gem);
  test::Hire(state.Designers, "Dana", 10, 50, 0);
  // Dana has no project; Gem's programming ends next turn and no tester is free.
  EXPECT_EQ(PickAdvice(AdviceFactsOf(state)).kind, AdviceKind::kIdleStaff);
  const int16_t ore = test::AddProject(state, "Ore", kStageDeveloping);
  state.Designers[0] = StaffMember{.Name = "Dana", .Skill = 50, .Pay = 10, .Project = ore};
  Advice advice = PickAdvice(AdviceFactsOf(state));
  EXPECT_EQ(advice.kind, AdviceKind::kNoTesterSoon) << advice.text;
  EXPECT_NE(advice.text.find("Gem finishes development in about 1 week"), std::string::npos)
      << advice.text;
  // A tester hired: the warning goes at once.
  test::Hire(state.Testers, "Tess", 10, 50, 0);
  EXPECT_EQ(PickAdvice(AdviceFactsOf(state)).kind, AdviceKind::kNothing);
}

// Staff who make nothing, read off the game as it stands (both seen in a career with the
// advice saying "Nothing needs you this week").
TEST(Advice, StaffWhoMakeNothingAreFound) {
  GameState state = test::SimState();
  state.CurCash = 1000000;
  state.Expos[1] = {"Summer Show", 6, 0, 2};
  const int16_t gem = test::AddProject(state, "Gem", kStageDeveloping, 100, 100);
  state.Projects[gem].DesDone = 50;  // the design's share before a contract is done
  test::Hire(state.Programmers, "Pat", 10, 50, gem);
  test::Hire(state.Designers, "Dana", 10, 50, gem);
  test::Hire(state.Designers, "Dick", 10, 50, gem);
  Advice advice = PickAdvice(AdviceFactsOf(state));
  EXPECT_EQ(advice.text,
            "2 designers on Gem make nothing until it is signed at an exhibition: put them on "
            "another project meanwhile.");
  // All three developers with no project.
  for (auto* staff : {&state.Programmers, &state.Designers})
    for (StaffMember& m : *staff) m.Project = 0;
  advice = PickAdvice(AdviceFactsOf(state));
  EXPECT_EQ(advice.kind, AdviceKind::kProjectWithNobody) << advice.text;  // Gem comes first
  state.Projects[gem].Stage = kStageReleased;
  advice = PickAdvice(AdviceFactsOf(state));
  EXPECT_EQ(advice.text,
            "1 programmer and 2 designers have no project and make nothing: start one under "
            "Projects, or put them on one.");
}

// A remark about a game's price or quality is about the firm's newest game while it is in
// stock: one line about an old game's price showed for years in a long career.
TEST(Advice, OnlyTheNewestGameInStockIsRemarkedOn) {
  GameState state = test::SimState();
  state.tuning.SPrice = 5;
  state.tuning.SQual = 5;
  auto addGame = [&](const char* name, int16_t developer, int32_t price, int32_t circulation) {
    MarketGame g;
    g.Name = name;
    g.Developer = developer;
    g.Price = price;
    g.Quality = 1;
    g.Circulation = circulation;
    state.Games.push_back(g);
  };
  addGame("Dear", 0, 50, 100);  // a price nobody pays
  addGame("Rival", 2, 50, 100);
  EXPECT_EQ(AdviceFactsOf(state).stock.size(), 1u);
  addGame("Fair", 0, 10, 100);  // the newest: a fair price
  AdviceFacts facts = AdviceFactsOf(state);
  ASSERT_EQ(facts.stock.size(), 1u);
  EXPECT_EQ(facts.stock[0].name, "Fair");
  addGame("Gone", 0, 50, 0);  // the newest, sold out: nothing to remark on
  EXPECT_TRUE(AdviceFactsOf(state).stock.empty());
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
