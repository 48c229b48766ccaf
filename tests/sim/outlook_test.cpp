/*
 * Tests the forecasts shown to the player: the next exhibition, how long the cash lasts, the
 * quality mark, when a project will come out, and the technology ceiling that future buyers meet.
 * Several forecasts are held against what the simulation then actually does. The release estimate
 * is compared with the turn in which repeated EndOfTurn calls release the project, and the ceiling
 * forecast with MaxTech before each played turn. The last test checks that DevelopmentStep records
 * each member's work for the week, and that the record adds up to the change in the projects. Week
 * counts follow four weeks a month and 48 a year.
 */
#include "sim/outlook.h"

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "sim/development.h"
#include "sim/new_project.h"
#include "sim/turn.h"
#include "tests/sim/sim_test_state.h"
#include "tests/support/scripted_frontend.h"

namespace kbx {
namespace {

using test::AddProject;
using test::Hire;
using test::SimState;

TEST(Outlook, NextExhibitionIsTheFirstStillToComeAndNextYearsWhenNoneIsLeft) {
  struct Case {
    const char* name;
    CurDate now;
    int32_t minWeeks;
    int expo;  // 0: none
    int32_t weeks;
    bool nextYear;
  } cases[] = {
      {"the first of the year", {1, 1980, 1}, 1, 2, 9, false},           // 8-March, then June
      {"this week's is over", {3, 1980, 2}, 1, 1, 12, false},            // June week 2
      {"none left this year", {7, 1980, 1}, 1, 2, 33, true},             // March 1981
      {"at least some weeks from now", {1, 1980, 1}, 10, 1, 21, false},  // June, not March
      {"a year ahead at most", {3, 1980, 1}, 49, 2, 49, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state = SimState();
    // From week 1 of January, March week 2 is (3 − 1) × 4 + (2 − 1) = 9 weeks on. From week 1 of
    // July, the next one is March 1981: 48 − 24 + 9 = 33.
    state.Expos[1] = {"Summer Show", 6, 0, 2};
    state.Expos[2] = {"Spring Show", 3, 0, 2};
    state.curDate = c.now;
    const std::optional<NextExhibition> next = FindNextExhibition(state, c.minWeeks);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->expo, c.expo);
    EXPECT_EQ(next->name, state.Expos[c.expo].Name);
    EXPECT_EQ(next->weeksAway, c.weeks);
    EXPECT_EQ(next->nextYear, c.nextYear);
    // The distance is checked against WeekNumber too, so weeksAway and the date must agree.
    EXPECT_EQ(WeekNumber(next->date) - WeekNumber(c.now), c.weeks);
    EXPECT_EQ(next->date.Month, state.Expos[c.expo].Month);
    EXPECT_EQ(next->date.Week, state.Expos[c.expo].Week);
  }
  GameState undated = SimState();  // a damaged state: no exhibition has a date
  // Month 13 is out of range, and with no dated exhibition the search gives no result.
  undated.Expos[3] = {"Broken", 13, 0, 2};
  EXPECT_FALSE(FindNextExhibition(undated).has_value());
}

TEST(Outlook, RunwayWeighsTheWeeksCostsAgainstTheLastFourWeeksSales) {
  struct Case {
    const char* name;
    int32_t cash;
    std::vector<int32_t> sales;  // of the weeks played, oldest first
    bool safe;
    int32_t weeks;
    int incomeWeeks;
  } cases[] = {
      // Costs: wages 300 + 200 and running costs 100 + 2 x 50 = 700 a week.
      {"no week played yet", 7000, {}, false, 10, 0},
      {"sales lower the burn", 7000, {500, 300}, false, 23, 2},  // 7000 / (700 - 400)
      {"only the last four weeks count", 7000, {9999, 0, 0, 0, 0}, false, 10, 4},
      {"sales that cover the costs", 100, {700, 700, 700, 700}, true, 0, 4},
      {"no cash", 0, {}, false, 0, 0},
      {"debts", -500, {}, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state = SimState();
    state.tuning.TechCash = 100;
    state.tuning.Maintenance = 50;
    Hire(state.Programmers, "Paul", 300);
    Hire(state.Testers, "Tess", 200);
    state.CurCash = c.cash;
    CurDate date = state.curDate;
    // Each sale goes into its own history week, one week apart, and the current date then moves to
    // the last of them, so the last four weeks are counted back from now. The runway is the cash
    // over the costs less the mean of those sales, truncated: 7000 / (700 − 400) gives 23.
    for (int32_t s : c.sales) {
      HistoryWeek week;
      week.date = date;
      week.budget.SalesIncome.Week = s;
      state.session.history.weeks.push_back(week);
      date = NextWeek(date);
    }
    if (!c.sales.empty()) state.curDate = state.session.history.weeks.back().date;
    const CashRunway runway = EstimateRunway(state);
    EXPECT_EQ(runway.weeklyCosts, WeeklyWages(state) + RunningCosts(state));
    EXPECT_EQ(runway.weeklyCosts, 700);
    EXPECT_EQ(runway.safe, c.safe);
    EXPECT_EQ(runway.weeks, c.weeks);
    EXPECT_EQ(runway.incomeWeeks, c.incomeWeeks);
  }
  GameState idle = SimState();  // nothing to pay and nothing earned
  // With nothing to pay and nothing earned, the firm counts as safe, not as out of cash.
  EXPECT_TRUE(EstimateRunway(idle).safe);
}

TEST(Outlook, QualityMarkIsWhereTheReleasedGamesClassReachesOne) {
  struct Case {
    const char* name;
    float kQual;
    float qualExp;
    double money;
    std::optional<int32_t> quality;
    bool moneyKnown;
    bool reached;
  } cases[] = {
      // Quality 50 gives 0.5, which rounds to 0 (halves to even); 51 gives 1.
      {"a plain mark", 0.0f, 2.0f, 0, 51, true, false},
      {"money enough", 0.0f, 2.0f, 6000, 51, true, true},
      {"every game passes", 0.6f, 2.0f, 0, 0, true, true},
      {"no quality passes", -1.0f, 2.0f, 1e9, std::nullopt, false, false},
      {"money buys no quality", 0.0f, 1.0f, 1e9, 51, false, false},
  };
  // The mark is the lowest quality whose class reaches 1, and its money is the least that buys
  // that quality's percentage. reached tells whether the given money covers it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state = SimState();
    state.tuning.KQual = c.kQual;
    state.tuning.QualExp = c.qualExp;
    const QualityMark mark = FindQualityMark(state, c.money);
    EXPECT_EQ(mark.quality, c.quality);
    EXPECT_EQ(mark.money.has_value(), c.moneyKnown);
    EXPECT_EQ(mark.reached, c.reached);
    // One quality point below the mark must fall back to class 0, so the mark is the least one
    // that passes.
    if (mark.quality) {
      EXPECT_GE(QualityClass(state, *mark.quality), 1);
      if (*mark.quality > 0) {
        EXPECT_EQ(QualityClass(state, *mark.quality - 1), 0);
      }
    }
    if (mark.money) {  // the least money: one less does not buy the mark
      EXPECT_GE(QualityPercent(state, *mark.money), *mark.quality);
      if (*mark.money > 0) {
        EXPECT_LT(QualityPercent(state, *mark.money - 1), *mark.quality);
      }
      EXPECT_EQ(mark.reached, c.money >= *mark.money);
    }
  }
}

TEST(Outlook, ReleaseWeekFollowsTheStagesAtTheTeamsPace) {
  // Needs 100 and 100, announcement at 50 and 50; the one exhibition is 5 turns away.
  struct Case {
    const char* name;
    int16_t stage;
    int32_t prgDone, desDone;
    TeamPace pace;
    int16_t betaWeeks;  // the testing assumed
    int16_t betaLeft;   // of a project in testing
    std::optional<int32_t> weeks;
  } cases[] = {
      // Ready after 2 turns, signed in turn 5, full in turn 7, tested 3 weeks: out in turn 11.
      {"a new project", kStageDeveloping, 0, 0, {50, 25}, 3, 0, 11},
      {"no testing", kStageDeveloping, 0, 0, {50, 25}, 0, 0, 7},
      {"a slow team misses the exhibition", kStageDeveloping, 0, 0, {5, 5}, 0, 0, 5 + 48 + 10},
      {"ready and waiting", kStageReady, 50, 50, {100, 100}, 0, 0, 6},
      {"under contract", kStageContract, 90, 100, {5, 0}, 0, 0, 2},
      {"in testing", kStageTesting, 100, 100, {}, 0, 3, 4},
      {"testing run out", kStageTesting, 100, 100, {}, 0, 0, 1},
      {"nobody on it", kStageDeveloping, 0, 0, {0, 25}, 0, 0, std::nullopt},
      {"released", kStageReleased, 100, 100, {50, 50}, 0, 0, std::nullopt},
  };
  // At 5 points a week, the 50 points to the announcement take 10 turns, which is past the
  // exhibition 5 turns away. Signing therefore waits for next year's exhibition at turn 53, and
  // the remaining 50 points take 10 more turns. With no programming pace the project never
  // finishes, so there is no estimate. A project in testing with 3 weeks left comes out in 4.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state = SimState();
    state.Expos[1] = {"Summer Show", 2, 0, 2};  // 5 turns after 1-January
    const int16_t p = AddProject(state, "Gem", c.stage);
    Project& project = state.Projects[p];
    project.PrgDone = c.prgDone;
    project.DesDone = c.desDone;
    // BetaWeeks on the project is the testing still left, while betaWeeks passed to
    // EstimateRelease is the testing assumed for a project not yet in testing.
    project.BetaWeeks = c.betaLeft;
    const std::optional<ReleaseEstimate> release =
        EstimateRelease(state, project, c.pace, c.betaWeeks);
    ASSERT_EQ(release.has_value(), c.weeks.has_value());
    if (!release) continue;
    EXPECT_EQ(release->weeks, *c.weeks);
    EXPECT_EQ(WeekNumber(release->date) - WeekNumber(state.curDate), *c.weeks);
  }
}

TEST(Outlook, TheEstimatedReleaseWeekIsTheOneTheTurnsReach) {
  // Staff of skill 100 make no bugs, so the first publisher always makes an offer; with one
  // week of work before and after the announcement the estimate is exact.
  struct Case {
    const char* name;
    int16_t stage;
    int32_t prgDone, desDone;
    int16_t betaWeeks;
  } cases[] = {
      {"a new project", kStageDeveloping, 0, 0, 2},
      {"a new project, not tested", kStageDeveloping, 0, 0, 0},
      {"ready and waiting", kStageReady, 50, 50, 1},
      {"under contract", kStageContract, 60, 60, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state = SimState(4);
    state.Expos[1] = {"Summer Show", 2, 0, 2};            // 5 turns after 1-January
    const int16_t p = AddProject(state, "Gem", c.stage);  // needs 100 and 100
    state.Projects[p].PrgDone = c.prgDone;
    state.Projects[p].DesDone = c.desDone;
    // A project under contract must already have its publisher.
    if (c.stage == kStageContract) state.Projects[p].Publisher = 1;
    Hire(state.Programmers, "Paul", 0, 100, p);
    Hire(state.Designers, "Dana", 0, 100, p);
    const std::optional<ReleaseEstimate> estimate =
        EstimateRelease(state, state.Projects[p], PaceOf(state, p), c.betaWeeks);
    ASSERT_TRUE(estimate.has_value());

    test::ScriptedFrontend frontend;
    // The scripted answers show this game at the exhibition, accept the first offer, and type the
    // testing weeks when asked.
    frontend.choices = {{0}};  // the game shown at the exhibition
    frontend.offers = {true};
    frontend.texts = {std::to_string(c.betaWeeks)};
    int32_t turns = 0;
    // The cap of 100 turns makes a project that never comes out fail the comparison instead of
    // running on.
    while (state.Projects[p].Stage != kStageReleased && turns < 100) {
      ASSERT_EQ(EndOfTurn(state, frontend), TurnResult::kContinue);
      ++turns;
    }
    // The estimate must match both the number of turns played and the date reached.
    EXPECT_EQ(turns, estimate->weeks);
    EXPECT_TRUE(SameDate(state.curDate, estimate->date));
  }
}

TEST(Outlook, TheCeilingTheBuyersMeetIsTheTurnsOwn) {
  // The buyers of the turn k turns from now meet the ceiling the turns before have left.
  for (int16_t start : {int16_t{100}, int16_t{32760}}) {
    SCOPED_TRACE(start);
    GameState state = SimState();
    state.MaxTech = start;
    state.tuning.TechSpeed = 3;
    const GameState now = state;
    test::ScriptedFrontend frontend;
    for (int32_t k = 1; k <= 5; ++k) {
      // For turn k, the forecast from the unchanged copy must equal MaxTech before that turn is
      // played: the buyers of turn 1 meet today's ceiling, and those of turn 2 the ceiling after
      // one turn.
      EXPECT_EQ(MaxTechForSalesIn(now, k), state.MaxTech) << k;
      ASSERT_EQ(EndOfTurn(state, frontend), TurnResult::kContinue);
    }
  }
}

TEST(DevelopmentStep, RecordsWhatEachMemberDidToHisProject) {
  GameState state = SimState(7);
  const int16_t dev = AddProject(state, "Gem", kStageDeveloping, 1000, 1000);
  const int16_t test = AddProject(state, "Ore", kStageTesting);
  state.Projects[test].Bugs = 500;
  Hire(state.Programmers, "Paul", 10, 20, dev);
  Hire(state.Programmers, "Pia", 10, 30, dev);
  // Idle is on project 0, meaning no project, and is still recorded, with 0 points.
  Hire(state.Programmers, "Idle", 10, 90, 0);
  Hire(state.Designers, "Dana", 10, 40, dev);
  Hire(state.Testers, "Tess", 10, 100, test);
  const GameState before = state;
  DevelopmentStep(state);

  ASSERT_TRUE(state.session.lastWeekWork.has_value());
  const LastWeekWork& work = *state.session.lastWeekWork;
  EXPECT_TRUE(SameDate(work.week, state.curDate));
  // Every member is recorded, working or not, in hiring order.
  ASSERT_EQ(work.programmers.size(), 3u);
  ASSERT_EQ(work.designers.size(), 1u);
  ASSERT_EQ(work.testers.size(), 1u);
  EXPECT_EQ(work.programmers[0].member.Name, "Paul");
  // Only Paul and Pia work on Gem, so their points and bugs together must account for the whole
  // change in that project.
  EXPECT_EQ(work.programmers[0].points + work.programmers[1].points,
            state.Projects[dev].PrgDone - before.Projects[dev].PrgDone);
  EXPECT_EQ(work.programmers[0].bugsMade + work.programmers[1].bugsMade,
            state.Projects[dev].Bugs - before.Projects[dev].Bugs);
  EXPECT_GT(work.programmers[0].points, 0);
  EXPECT_EQ(work.programmers[2].member.Project, 0);
  EXPECT_EQ(work.programmers[2].points, 0);
  EXPECT_EQ(work.designers[0].points, state.Projects[dev].DesDone);
  // The tester's bugsRemoved must equal Ore's drop from its 500 bugs.
  EXPECT_EQ(work.testers[0].bugsRemoved, 500 - state.Projects[test].Bugs);
}

}  // namespace
}  // namespace kbx
