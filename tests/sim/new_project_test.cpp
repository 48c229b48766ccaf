/*
 * Tests the rules of the new-project window: how each input box is brought back into its allowed
 * range, the technology minimum, the genre shares, the quality label, and the points and refusals
 * of CreateProject. Each box function returns the text the box should be reset to, or nothing when
 * the typed text may stay. A fixture sets round tuning numbers so that CalcPoints results can be
 * worked by hand. CreateProject is checked both for everything it changes on success and for
 * changing nothing when it refuses.
 */
#include "sim/new_project.h"

#include <gtest/gtest.h>

#include <limits>

namespace kbx {
namespace {

struct BoxCase {
  const char* text;
  const char* rest;  // nullptr: the text already rests
};

// value_or("(at rest)") gives a readable failure when a correction was expected but none came.
void ExpectRest(const std::optional<std::string>& got, const BoxCase& c) {
  if (c.rest == nullptr) {
    EXPECT_FALSE(got.has_value()) << c.text << " became " << got.value_or("");
  } else {
    EXPECT_EQ(got.value_or("(at rest)"), c.rest) << c.text;
  }
}

TEST(NewProjectBoxes, GenreBoxRefusesNegativeValues) {
  // Only negative numbers are corrected, to "0". Text that is not a number, including a lone "-",
  // is left as typed.
  const BoxCase cases[] = {{"-5", "0"},    {"-0.5", "0"},    {"0", nullptr},  {"-", nullptr},
                           {"3", nullptr}, {"2.5", nullptr}, {"abc", nullptr}};
  for (const BoxCase& c : cases) ExpectRest(GenreBoxRest(c.text), c);
}

TEST(NewProjectBoxes, QualityBoxStaysBetweenZeroAndTheCash) {
  const BoxCase cases[] = {
      {"-1", "0"},        {"-0.5", "0"},  {"1500", "1000"}, {"1000", nullptr},
      {"999.5", nullptr}, {"0", nullptr}, {"1e9", "1000"},  {"99999999999999999999999", "1000"}};
  for (const BoxCase& c : cases) ExpectRest(QualityBoxRest(c.text, 1000), c);
}

TEST(NewProjectBoxes, QualityBoxRestsAtZeroWhenTheCashIsNegative) {
  // With negative cash the upper limit lies below zero, so only "0" rests, and any other value
  // above or below becomes "0".
  const BoxCase cases[] = {{"0", nullptr}, {"50", "0"}, {"-3", "0"}};
  for (const BoxCase& c : cases) ExpectRest(QualityBoxRest(c.text, -100), c);
}

TEST(NewProjectBoxes, TechBoxDropsTheLastDigitAboveOneHundredAndRisesToTheMinimum) {
  struct Case {
    int t0;
    BoxCase box;
  } cases[] = {
      {0, {"150", "15"}},
      {0, {"1000", "100"}},
      {0, {"100", nullptr}},
      {0, {"12345", "12"}},
      {0, {"99999999999999999999", "21"}},  // cut back to 32 bits first
      {20, {"5", "20"}},
      {20, {"150", "20"}},  // 15 is below the minimum
      {20, {"20", nullptr}},
      {20, {"", "20"}},
      // A minimum above 100: the box rests there.
      {120, {"120", nullptr}},
      {120, {"150", "120"}},
      {120, {"100", "120"}},
      {120, {"5000", "120"}},
  };
  // Above 100, digits are dropped until the value is at most 100. The 20-digit case is first cut
  // to 2147483647, which then shrinks through 214748364 and on down to 214 and 21. The result is
  // then raised to t0 if it falls below it. "120" rests with t0 120 because dropping its last
  // digit gives 12, which rises back to 120.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t0);
    ExpectRest(TechBoxRest(c.box.text, c.t0), c.box);
  }
}

TEST(NewProjectBoxes, TechMinimumIsTheFirmsTechnologyAsAWholePercentage) {
  struct Case {
    int16_t cur, max;
    int expected;
  } cases[] = {{0, 100, 0}, {30, 100, 30}, {2, 3, 66}, {150, 100, 150}, {5, 0, 0}};
  for (const Case& c : cases) {
    GameState state;
    state.CurTech = c.cur;
    state.MaxTech = c.max;
    EXPECT_EQ(TechMinimum(state), c.expected) << c.cur << "/" << c.max;
  }
}

TEST(NewProjectShares, AreTheGenreValuesOverTheirSum) {
  const auto shares = ComputeShares(1, 2, 0);
  ASSERT_TRUE(shares);
  EXPECT_EQ(shares->Action, 1.0f / 3.0f);
  EXPECT_EQ(shares->Strategy, 2.0f / 3.0f);
  EXPECT_EQ(shares->Logic, 0.0f);

  EXPECT_FALSE(ComputeShares(0, 0, 0)) << "no mix: the window keeps its previous shares";

  // Summing two maximal doubles would overflow, yet the shares still come out as exact halves.
  const double huge = std::numeric_limits<double>::max();
  const auto big = ComputeShares(huge, 0, huge);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->Action, 0.5f);
  EXPECT_EQ(big->Logic, 0.5f);
}

TEST(NewProjectQuality, LabelShowsThePercentageTheMoneyBuys) {
  GameState state;
  state.tuning.QualExp = 2;
  // Doubling the money from 5000 to 10000 adds only 25 points, and no money gives 0%.
  EXPECT_EQ(QualityLabel(state, 5000), "50%");
  EXPECT_EQ(QualityLabel(state, 10000), "75%");
  EXPECT_EQ(QualityLabel(state, 0), "0%");
}

class NewProjectTest : public ::testing::Test {
 protected:
  NewProjectTest() {
    state.tuning.BasePoints = 1000;
    state.tuning.ActionBalance = 0.75f;
    state.tuning.LogicBalance = 0.25f;
    state.tuning.StrategyBalance = 0.5f;
    state.tuning.QualPtsMod = 0.125f;
    state.tuning.TechPtsMod = 2;
    state.tuning.QualExp = 2;
    state.MaxTech = 100;
    // With BasePoints 1000, each genre balance gives the programming points of a pure game of that
    // genre: 750 for action, 500 for strategy, 250 for logic. Design gets the rest of the 1000.
    state.CurTech = 20;  // T0 = 20
    state.CurCash = 10000;
  }
  GameState state;
};

TEST_F(NewProjectTest, CalcPointsFromGenreQualityAndTechnology) {
  NewProjectInput input;  // pure action
  input.tech = 20;
  EXPECT_EQ(CalcPoints(state, input).Prg, 750);
  EXPECT_EQ(CalcPoints(state, input).Des, 250);

  input.shares = {0.5f, 0.25f, 0.25f};  // action, strategy, logic
  input.quality = 800;                  // 100 design points more
  const ProjectPoints mixed = CalcPoints(state, input);
  EXPECT_EQ(mixed.Prg, 562);  // (0.375 + 0.0625 + 0.125) × 1000
  EXPECT_EQ(mixed.Des, 1000 - 562 + 100);

  input.tech = 50;  // 30 above T0: a bonus of Int(100 × 30 / 100 × 2) = 60
  EXPECT_EQ(CalcPoints(state, input).Prg, 562 + 60);
  input.compatible = true;
  // The compatible option adds a second technology bonus of 60 here, on programming only.
  EXPECT_EQ(CalcPoints(state, input).Prg, 562 + 120);
  EXPECT_EQ(CalcPoints(state, input).Des, mixed.Des) << "the engine option costs programming only";
}

TEST_F(NewProjectTest, GenreWeightsAreSummedInSinglePrecision) {
  state.tuning.ActionBalance = 0.7f;
  state.tuning.LogicBalance = 0.5f;
  state.tuning.StrategyBalance = 0.4f;
  NewProjectInput input;
  input.shares = {0.5f, 0.5f, 0.0f};
  input.tech = 20;
  // In double precision 0.5 × 0.7f + 0.5 × 0.4f falls just below 0.55.
  EXPECT_EQ(CalcPoints(state, input).Prg, 550);
}

TEST_F(NewProjectTest, OkChargesTheQualityAndCreatesTheProject) {
  // Index 0 of Projects is unused, so a size of 3 holds two projects and the new one takes index
  // 3.
  state.Projects.resize(3);  // two earlier projects
  NewProjectInput input;
  input.shares = {0.5f, 0.25f, 0.25f};
  input.quality = 5000.7;
  input.tech = 50;
  input.name = "Star\r\nQuest\n";
  input.compatible = true;
  const ProjectPoints points = CalcPoints(state, input);

  const NewProjectResult result = CreateProject(state, input);
  EXPECT_EQ(result.refusal, "");
  ASSERT_EQ(result.project, 3);
  ASSERT_EQ(state.ProjCount(), 3);
  // Only the whole part of 5000.7 is charged. The same −5000 is booked for week, month and year in
  // three budget rows, while revenue is untouched.
  EXPECT_EQ(state.CurCash, 10000 - 5000);
  for (const BudgetEntry* row : {&state.Budget.ProjectDeveloping, &state.Budget.TotalExpenditure,
                                 &state.Budget.TotalProfit}) {
    EXPECT_EQ(row->Week, -5000);
    EXPECT_EQ(row->Month, -5000);
    EXPECT_EQ(row->Year, -5000);
  }
  EXPECT_EQ(state.Budget.TotalRevenue.Week, 0);

  const Project& p = state.Projects[3];
  EXPECT_EQ(p.Name, "StarQuest") << "a name stays on one line";
  EXPECT_EQ(p.PrgNeeded, points.Prg);
  EXPECT_EQ(p.DesNeeded, points.Des);
  EXPECT_EQ(p.PrgDone, 0);
  EXPECT_EQ(p.DesDone, 0);
  EXPECT_EQ(p.Bugs, 0);
  // The project's quality is the 50% that 5000 buys at QualExp 2, the same figure QualityLabel
  // shows.
  EXPECT_EQ(p.Quality, 50);
  EXPECT_EQ(p.Tech, 50);
  EXPECT_EQ(p.Action, 0.5f);
  EXPECT_EQ(p.Strategy, 0.25f);
  EXPECT_EQ(p.Logic, 0.25f);
  // Publisher 0 means that no publisher has signed yet.
  EXPECT_EQ(p.Publisher, 0);
  EXPECT_EQ(p.Stage, kStageDeveloping);
  // A true compatible flag is stored as −1.
  EXPECT_EQ(p.Compatible, -1);
}

TEST_F(NewProjectTest, RefusalsChangeNothing) {
  struct Case {
    const char* what;
    int32_t cash;
    double quality;
    int projects;
    std::string refusal;
  } cases[] = {
      {"quality above the cash", 10000, 10000.5, 0, std::string(kCannotAffordQuality)},
      {"negative cash", -100, 0, 0, std::string(kCannotAffordQuality)},
      {"full project table", 10000, 0, kMaxProjects,
       "The firm already has 10000 projects; there is no room for another one."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case works on a copy of the fixture state, so that unchanged cash, project count and
    // profit can be checked after the refusal.
    GameState s = state;
    s.CurCash = c.cash;
    // The size is the project count plus one for the unused index 0, so kMaxProjects fills the
    // table.
    s.Projects.resize(static_cast<size_t>(c.projects) + 1);
    NewProjectInput input;
    input.quality = c.quality;
    // The tech is set to the minimum, so only the cash or the table can cause the refusal.
    input.tech = TechMinimum(s);
    const NewProjectResult result = CreateProject(s, input);
    EXPECT_EQ(result.project, 0);
    EXPECT_EQ(result.refusal, c.refusal);
    EXPECT_EQ(s.ProjCount(), c.projects);
    EXPECT_EQ(s.CurCash, c.cash);
    EXPECT_EQ(s.Budget.TotalProfit.Year, 0);
  }
}

TEST_F(NewProjectTest, TheWholeCashMayBeSpent) {
  NewProjectInput input;
  input.quality = 10000;
  input.tech = TechMinimum(state);
  // A quality equal to the cash is allowed: the limit is inclusive and leaves exactly 0.
  EXPECT_EQ(CreateProject(state, input).project, 1);
  EXPECT_EQ(state.CurCash, 0);
}

}  // namespace
}  // namespace kbx
