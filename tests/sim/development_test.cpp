/*
 * Tests the weekly work on projects, the reading of a beta-testing reply, the stage scan that
 * moves projects on, and the release of a finished project into the market. Each test builds a
 * state with SimState, AddProject and Hire, runs DevelopmentStep or StageScan, and checks point,
 * bug and stage fields. StageScan talks only through a ScriptedFrontend: its queued texts and row
 * choices answer the prompts in order, and its logs record prompts, messages and asks, so the
 * tests can check what was asked and when.
 */
#include "sim/development.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sim/new_project.h"
#include "tests/sim/sim_test_state.h"
#include "tests/support/scripted_frontend.h"

namespace kbx {
namespace {

using test::AddProject;
using test::Hire;
using test::ProjectsOf;
using test::ScriptedFrontend;
using test::SimState;

// The cap stops points at the announcement level while a project is developing or ready, and at
// the full need under contract or in testing. From 50 with skill 2 the points would pass 50, so
// they stay at 50 and that capped week makes no bugs; from 49 with skill 1 they land on 50
// uncapped and bugs can appear. Reaching 100 from 99 gives no bugs in any seed, and a released
// project gets no points.
TEST(DevelopmentStep, ProgrammerPointsAreCappedAndOnlyUncappedWeeksMakeBugs) {
  // Needed 100 with an announcement share of 0.5: the announcement level is 50.
  struct Case {
    const char* name;
    int16_t stage;
    int32_t prgDone;
    int16_t skill;
    int32_t expectedDone;
    bool bugsPossible;
  } cases[] = {
      {"overshoot of the announcement level", kStageDeveloping, 50, 2, 50, false},
      {"overshoot while ready for announcement", kStageReady, 50, 2, 50, false},
      {"exactly on the announcement level", kStageDeveloping, 49, 1, 50, true},
      {"overshoot of the full need", kStageContract, 99, 2, 100, false},
      {"exactly on the full need", kStageContract, 99, 1, 100, false},
      {"exactly on the full need in testing", kStageTesting, 99, 1, 100, false},
      {"released projects take no work", kStageReleased, 10, 50, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool anyBugs = false;
    // Bugs are drawn at random, so thirty seeds are tried: a case that can make bugs must show
    // some in at least one seed, and a case that cannot must show none in all.
    for (uint64_t seed = 1; seed <= 30; ++seed) {
      GameState state = SimState(seed);
      const int16_t p = AddProject(state, "Gem", c.stage);
      state.Projects[p].PrgDone = c.prgDone;
      Hire(state.Programmers, "Paul", 10, c.skill, p);
      DevelopmentStep(state);
      EXPECT_EQ(state.Projects[p].PrgDone, c.expectedDone);
      anyBugs = anyBugs || state.Projects[p].Bugs > 0;
    }
    // A low skill makes bugs in nearly every week that is not capped.
    EXPECT_EQ(anyBugs, c.bugsPossible);
  }
}

// Needs of 300 and 200 put the announcement levels at 150 and 100; five weeks of three strong
// programmers and three strong designers leave both counts there.
TEST(DevelopmentStep, ReadyProjectKeepsItsPointsAtTheAnnouncementLevels) {
  GameState state = SimState();
  const int16_t p = AddProject(state, "Gem", kStageReady, 300, 200);
  state.Projects[p].PrgDone = 150;
  state.Projects[p].DesDone = 100;
  for (int i = 0; i < 3; ++i) {
    Hire(state.Programmers, "P", 10, 100, p);
    Hire(state.Designers, "D", 10, 100, p);
  }
  for (int week = 0; week < 5; ++week) DevelopmentStep(state);
  EXPECT_EQ(state.Projects[p].PrgDone, 150);
  EXPECT_EQ(state.Projects[p].DesDone, 100);
}

// Under contract and while developing, a designer adds points up to the cap; in testing and after
// release the count stays put, and designers never add bugs.
TEST(DevelopmentStep, DesignersWorkUntilTestingBegins) {
  struct Case {
    int16_t stage;
    int32_t desDone;
    int32_t expectedDone;
  } cases[] = {{kStageContract, 99, 100},
               {kStageTesting, 40, 40},
               {kStageReleased, 40, 40},
               {kStageDeveloping, 49, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    GameState state = SimState();
    const int16_t p = AddProject(state, "Gem", c.stage);
    state.Projects[p].DesDone = c.desDone;
    Hire(state.Designers, "Dora", 10, 100, p);
    DevelopmentStep(state);
    EXPECT_EQ(state.Projects[p].DesDone, c.expectedDone);
    EXPECT_EQ(state.Projects[p].Bugs, 0);
  }
}

// A QABugsMod of 1000 with 200000 bugs checks that each of twenty weeks removes some; the single
// bug afterwards checks that the count reaches 0 within five weeks rather than stalling above it.
TEST(DevelopmentStep, TesterWithFullSkillRemovesBugsEveryWeek) {
  GameState state = SimState();
  state.tuning.QABugsMod = 1000;
  const int16_t p = AddProject(state, "Gem", kStageTesting);
  state.Projects[p].Bugs = 200000;
  Hire(state.Testers, "Tess", 10, 100, p);
  for (int week = 0; week < 20; ++week) {
    const int32_t before = state.Projects[p].Bugs;
    DevelopmentStep(state);
    EXPECT_LT(state.Projects[p].Bugs, before) << "week " << week;
  }
  state.Projects[p].Bugs = 1;
  for (int week = 0; week < 5; ++week) DevelopmentStep(state);
  EXPECT_EQ(state.Projects[p].Bugs, 0);
}

// The same kind of tester who cleans bugs in testing leaves the 50 bugs of a project under
// contract untouched.
TEST(DevelopmentStep, TestersOnlyWorkOnProjectsInTesting) {
  GameState state = SimState();
  const int16_t p = AddProject(state, "Gem", kStageContract);
  state.Projects[p].Bugs = 50;
  Hire(state.Testers, "Tess", 10, 100, p);
  DevelopmentStep(state);
  EXPECT_EQ(state.Projects[p].Bugs, 50);
}

// Only project 1 was added, so project 7 and project -3 do not exist; their staff add nothing, and
// project 1 gets no points from them.
TEST(DevelopmentStep, StaffOnAnUnknownProjectAreSkipped) {
  GameState state = SimState();
  AddProject(state, "Gem", kStageDeveloping);
  Hire(state.Programmers, "Paul", 10, 50, 7);
  Hire(state.Designers, "Dora", 10, 50, -3);
  DevelopmentStep(state);
  EXPECT_EQ(state.Projects[1].PrgDone, 0);
  EXPECT_EQ(state.Projects[1].DesDone, 0);
}

// The reply is read as a number after leading spaces, with any text after it dropped; halves go to
// the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text that is no number, a cancelled box, a
// negative or an empty reply give 0, and 99999 stops at 32767, the largest 16-bit value.
TEST(BetaWeeks, ReplyIsReadAsWholeWeeks) {
  struct Case {
    std::optional<std::string> reply;
    int16_t weeks;
  } cases[] = {{"3", 3},          {"  2.5", 2}, {"3.5 weeks", 4}, {"abc", 0},
               {std::nullopt, 0}, {"-4", 0},    {"99999", 32767}, {"", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(BetaWeeksFromReply(c.reply), c.weeks) << c.reply.value_or("(cancelled)");
}

// A project needing 0 points already meets its announcement level, so one scan makes it ready and
// sends one Progress message; Slow needs 100 of each and stays developing without a message.
TEST(StageScan, ProjectNeedingNoPointsIsReadyAtTheFirstScan) {
  GameState state = SimState();
  AddProject(state, "Gem", kStageDeveloping, 0, 0);
  AddProject(state, "Slow", kStageDeveloping, 100, 100);
  ScriptedFrontend frontend;
  StageScan(state, frontend);
  EXPECT_EQ(state.Projects[1].Stage, kStageReady);
  EXPECT_EQ(state.Projects[2].Stage, kStageDeveloping);
  ASSERT_EQ(frontend.messages.size(), 1u);
  EXPECT_EQ(frontend.messages[0].text, "Gem ready for announcement");
  EXPECT_EQ(frontend.messages[0].title, "Progress");
}

// A project under contract with all its points done, ready to enter testing at the next scan.
int16_t CompleteProject(GameState& state, const std::string& name) {
  // These 100 points match the need of 100 that AddProject gives by default, so both kinds of work
  // are complete.
  const int16_t p = AddProject(state, name, kStageContract);
  state.Projects[p].PrgDone = 100;
  state.Projects[p].DesDone = 100;
  return p;
}

// Other is project 1 and Gem is project 2. The reply 3 becomes the beta weeks, and the choice of
// rows 0 and 2 picks T1 and T3; T1 works on Other and is only shown as occupied, so T3 alone moves
// to Gem while T2 stays free.
TEST(StageScan, CompleteProjectEntersTestingWithTheChosenTesters) {
  GameState state = SimState();
  state.CurTech = 10;
  AddProject(state, "Other", kStageDeveloping);
  const int16_t p = CompleteProject(state, "Gem");
  state.Projects[p].Compatible = -1;
  state.Projects[p].Tech = 40;
  Hire(state.Programmers, "P1", 10, 50, p);
  Hire(state.Programmers, "P2", 10, 50, 1);
  Hire(state.Programmers, "P3", 10, 50, p);
  Hire(state.Designers, "D1", 10, 50, p);
  Hire(state.Testers, "T1", 10, 50, 1);
  Hire(state.Testers, "T2", 10, 50, 0);
  Hire(state.Testers, "T3", 10, 50, 0);
  ScriptedFrontend frontend;
  frontend.texts.push_back("3");
  frontend.choices.push_back({0, 2});
  StageScan(state, frontend);

  EXPECT_EQ(state.Projects[p].Stage, kStageTesting);
  EXPECT_EQ(state.Projects[p].BetaWeeks, 3);
  EXPECT_EQ(state.CurTech, 40);  // the engine carries the better technology
  EXPECT_EQ(test::NamesOf(state.Programmers), (std::vector<std::string>{"P1", "P2", "P3"}));
  // Programmers and designers on the finished project go back to 0, while P2 on Other keeps
  // working.
  EXPECT_EQ(ProjectsOf(state.Programmers), (std::vector<int16_t>{0, 1, 0}));
  EXPECT_EQ(ProjectsOf(state.Designers), (std::vector<int16_t>{0}));
  // The occupied tester stays on his project; only the free one chosen joins.
  EXPECT_EQ(ProjectsOf(state.Testers), (std::vector<int16_t>{1, 0, p}));
  ASSERT_EQ(frontend.prompts.size(), 1u);
  EXPECT_EQ(frontend.prompts[0], "Developing of Gem finished. Enter duration of beta-testing.");
  ASSERT_EQ(frontend.askedRows.size(), 1u);
  EXPECT_EQ(frontend.askedRows[0].caption, "Choose testers");
  EXPECT_EQ(frontend.askedRows[0].rows, (std::vector<std::string>{"T1 (Occupied)", "T2", "T3"}));
  EXPECT_EQ(frontend.log,
            (std::vector<std::string>{"AskText:Beta-testing", "ChooseRows:Choose testers"}));
  EXPECT_EQ(frontend.asked, (std::vector<Ask>{Ask::kBetaWeeks, Ask::kTesters}));
}

TEST(StageScan, CompatibleEngineTakesTheBetterTechnologyOnly) {
  struct Case {
    int16_t curTech;
    int32_t tech;
    bool compatible;
    int16_t expected;
  } cases[] = {
      {10, 40, true, 40},           // a better game lifts the engine to its level
      {60, 40, true, 60},           // a weaker one leaves it where it is
      {60, 40, false, 60},          // an engine not kept changes nothing
      {30000, 40000, true, 32767},  // a 32-bit technology stops at the field's edge
      {-5, -400000, true, -5},      // and so does a negative one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.curTech) + " with " + std::to_string(c.tech));
    GameState state = SimState();
    state.CurTech = c.curTech;
    const int16_t p = CompleteProject(state, "Gem");
    state.Projects[p].Compatible = c.compatible ? -1 : 0;
    state.Projects[p].Tech = c.tech;
    ScriptedFrontend frontend;
    // No reply is queued, so the project gets no testing weeks; the engine's technology is checked
    // after this one scan.
    StageScan(state, frontend);
    EXPECT_EQ(state.CurTech, c.expected);
  }
}

// The engine's technology cannot run away: a firm that builds one compatible game after
// another, each at the lowest technology the new-project box allows (or the highest), never
// sees that lowest technology pass 100%, and it falls again as the best technology grows.
TEST(StageScan, AChainOfCompatibleGamesNeverLiftsTheLowestTechnologyAbove100) {
  for (const double chosen : {-1.0, 100.0}) {  // -1: the lowest the box allows
    SCOPED_TRACE(chosen);
    GameState state = SimState();
    state.MaxTech = 50;
    state.CurTech = 10;
    state.CurCash = 1000000;
    state.tuning.BasePoints = 100;
    std::vector<int> lowest;
    for (int game = 0; game < 12; ++game) {
      NewProjectInput input;
      input.tech = chosen < 0 ? TechMinimum(state) : chosen;
      input.compatible = true;
      input.name = "Engine" + std::to_string(game);
      const NewProjectResult made = CreateProject(state, input);
      ASSERT_TRUE(made.refusal.empty()) << made.refusal;
      Project& p = state.Projects[made.project];
      p.Stage = kStageContract;
      // Putting the project under contract with every point done lets the next scan carry it
      // through testing to release in one go.
      p.PrgDone = p.PrgNeeded;
      p.DesDone = p.DesNeeded;
      ScriptedFrontend frontend;  // no weeks of testing: released at once
      StageScan(state, frontend);
      ASSERT_EQ(p.Stage, kStageReleased);
      // The lowest technology is read after each release, once CurTech may have been lifted, and
      // CurTech must never pass the best technology.
      lowest.push_back(TechMinimum(state));
      EXPECT_LE(state.CurTech, state.MaxTech);
      state.MaxTech = static_cast<int16_t>(state.MaxTech + 7);  // the best technology grows
    }
    for (int t0 : lowest) EXPECT_LE(t0, 100);
    EXPECT_LT(TechMinimum(state), 100) << "the engine ages as the best technology grows";
  }
}

// Turn T enters testing with 3 weeks; the next three scans count them down to 0 while the stage
// stays testing, and the scan at T+4 releases the game.
TEST(StageScan, BetaDurationThreeFinishesInTheFourthTurnAfter) {
  GameState state = SimState();
  const int16_t p = CompleteProject(state, "Gem");
  ScriptedFrontend frontend;
  frontend.texts.push_back("3");
  StageScan(state, frontend);  // turn T
  for (int turn = 1; turn <= 3; ++turn) {
    StageScan(state, frontend);
    EXPECT_EQ(state.Projects[p].Stage, kStageTesting) << "turn T+" << turn;
  }
  EXPECT_EQ(state.Projects[p].BetaWeeks, 0);
  StageScan(state, frontend);  // turn T+4
  EXPECT_EQ(state.Projects[p].Stage, kStageReleased);
}

// Each reply here means no testing: 0, a negative, a non-number and a cancelled box all give 0
// weeks.
TEST(StageScan, NoTestingFinishesAtOnceAndEarlierTestsCountDownAgain) {
  for (const std::optional<std::string>& reply :
       {std::optional<std::string>("0"), std::optional<std::string>("-4"),
        std::optional<std::string>("none"), std::optional<std::string>()}) {
    SCOPED_TRACE(reply.value_or("(cancelled)"));
    GameState state = SimState();
    const int16_t older = AddProject(state, "Older", kStageTesting);
    state.Projects[older].BetaWeeks = 3;
    const int16_t first = CompleteProject(state, "First");
    const int16_t second = CompleteProject(state, "Second");
    ScriptedFrontend frontend;
    // The first reply goes to First and the second to Second, in index order.
    frontend.texts = {"1", reply};
    StageScan(state, frontend);
    // Older counted 3 → 2, and again → 1 after the restart; First entered testing with one
    // week and counted down to 0 in the same scan; Second was finished without testing.
    EXPECT_EQ(state.Projects[older].BetaWeeks, 1);
    EXPECT_EQ(state.Projects[first].Stage, kStageTesting);
    EXPECT_EQ(state.Projects[first].BetaWeeks, 0);
    EXPECT_EQ(state.Projects[second].Stage, kStageReleased);
    EXPECT_EQ(state.GameCount(), 1);
    EXPECT_EQ(frontend.askedRows.size(), 1u);  // testers only for the project with weeks
  }
}

// Both projects are in testing with no weeks left, so one scan releases them, Alpha first as it
// has the lower index. Each release frees its testers, sends a Finished! message with the bug
// count and adds a market game built from the project's fields, with no takings yet.
TEST(StageScan, FinishedProjectsAreReleasedInIndexOrder) {
  GameState state = SimState();
  state.tuning.KQual = 0.5f;
  state.tuning.BugsMod = 0.01f;
  const int16_t a = AddProject(state, "Alpha", kStageTesting);
  const int16_t b = AddProject(state, "Beta", kStageTesting);
  Project& pa = state.Projects[a];
  pa.Bugs = 7;
  pa.Quality = 70;
  pa.Tech = 55;
  pa.Publisher = 4;
  pa.Price = 35;
  pa.ProfitShare = 0.25f;
  pa.Circulation = 9000;
  pa.Action = 0.5f;
  pa.Strategy = 0.3f;
  pa.Logic = 0.2f;
  state.Projects[b].Quality = 0;
  Hire(state.Testers, "T1", 10, 50, a);
  Hire(state.Testers, "T2", 10, 50, 2);
  ScriptedFrontend frontend;
  StageScan(state, frontend);

  EXPECT_EQ(state.Projects[a].Stage, kStageReleased);
  EXPECT_EQ(state.Projects[b].Stage, kStageReleased);
  EXPECT_EQ(ProjectsOf(state.Testers), (std::vector<int16_t>{0, 0}));
  ASSERT_EQ(frontend.messages.size(), 2u);
  EXPECT_EQ(frontend.messages[0].text, "Alpha finished!\r\nBugs:7");
  EXPECT_EQ(frontend.messages[0].title, "Finished!");
  EXPECT_EQ(frontend.messages[1].text, "Beta finished!\r\nBugs:0");

  ASSERT_EQ(state.GameCount(), 2);
  const MarketGame& g = state.Games[1];
  EXPECT_EQ(g.Name, "Alpha");
  EXPECT_EQ(g.Developer, 0);
  EXPECT_EQ(g.Quality, 1);  // round(0.7 + 0.5)
  EXPECT_EQ(g.Tech, 55);
  EXPECT_EQ(g.Publisher, 4);
  EXPECT_EQ(g.Price, 35);
  EXPECT_EQ(g.Takings, 0);
  EXPECT_FLOAT_EQ(g.ProfitShare, 0.25f);
  EXPECT_EQ(g.Circulation, 9000);
  EXPECT_FLOAT_EQ(g.Action, 0.5f);
  EXPECT_FLOAT_EQ(g.Strategy, 0.3f);
  EXPECT_FLOAT_EQ(g.Logic, 0.2f);
  // BugFactor is exp of minus Bugs times BugsMod: 7 bugs at 0.01 give exp(-0.07), and Beta's 0
  // bugs give 1.
  EXPECT_FLOAT_EQ(g.BugFactor, static_cast<float>(std::exp(-0.07)));
  EXPECT_EQ(state.Games[2].Name, "Beta");
  EXPECT_EQ(state.Games[2].Quality, 0);  // round(0 + 0.5): halves go to the even 0
  EXPECT_FLOAT_EQ(state.Games[2].BugFactor, 1.0f);
}

// A BugsMod of -0.5 with 4 bugs would give exp(2), above 1; the factor stops at 1.
TEST(ReleaseProject, BugFactorNeverAboveOne) {
  GameState state = SimState();
  state.tuning.BugsMod = -0.5f;
  const int16_t p = AddProject(state, "Gem", kStageTesting);
  state.Projects[p].Bugs = 4;
  const int16_t g = ReleaseProject(state, p);
  EXPECT_FLOAT_EQ(state.Games[g].BugFactor, 1.0f);
}

}  // namespace
}  // namespace kbx
