#include <gtest/gtest.h>

#include "core/random.h"
#include "core/staff.h"
#include "files/saved_game.h"
#include "sim/development.h"
#include "sim/selection.h"
#include "tests/sim/sim_test_state.h"
#include "tests/support/temp_folder.h"
#include "views/skill_estimate.h"
#include "views/staff_week.h"

namespace kbx {
namespace {

using test::Hire;
using test::SimState;
using test::SimStateIn;

TEST(SkillEstimate, TheRangeAlwaysHoldsTheTrueSkillAndNoSkillOutsideCouldGiveTheMoney) {
  // Fees and wages drawn as the candidate refresh draws them, over many people.
  Random rng;
  rng.Seed(5);
  const int16_t feeFactor = 30, wageFactor = 4;
  for (int i = 0; i < 3000; ++i) {
    const auto skill = static_cast<int16_t>(rng.R() * 100 + 1);
    const int16_t fee = PayFor(skill, feeFactor, rng.RandomFactor());
    const int16_t wage = PayFor(skill, wageFactor, rng.RandomFactor());
    const std::optional<SkillRange> range = SkillsAllowedBy(fee, feeFactor, wage, wageFactor);
    ASSERT_TRUE(range.has_value());
    ASSERT_LE(range->low, skill);
    ASSERT_GE(range->high, skill);
    // The edges themselves can give both amounts.
    for (int16_t edge : {range->low, range->high}) {
      EXPECT_LE(PayFor(edge, feeFactor, 0.5f), fee);
      EXPECT_GE(PayFor(edge, feeFactor, 0x1.7ffffep0f), fee);
      EXPECT_LE(PayFor(edge, wageFactor, 0.5f), wage);
      EXPECT_GE(PayFor(edge, wageFactor, 0x1.7ffffep0f), wage);
    }
  }
}

TEST(SkillEstimate, RangesAndTheirTexts) {
  struct Case {
    const char* name;
    int32_t fee;
    int16_t feeFactor;
    int32_t wage;
    int16_t wageFactor;
    const char* text;
  } cases[] = {
      // A fee of 1500 at factor 30 allows skills 34 to 100; a wage of 200 at 4, 34 to 100 too;
      // a wage of 120 at 4 allows 20 to 60.
      {"both together", 1500, 30, 120, 4, "skill about 34 to 60"},
      {"one skill left", 50, 1, 34, 2, "skill 34"},  // 34 to 100, and 12 to 34
      {"money no skill gives", 5000, 1, 10, 1, "skill not known"},
      {"the two disagree", 10, 1, 140, 1, "skill not known"},
      {"a factor of 0 tells nothing", 0, 0, 0, 0, "skill about 1 to 100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SkillRangeText(SkillsAllowedBy(c.fee, c.feeFactor, c.wage, c.wageFactor)), c.text);
  }
}

TEST(StaffWeek, EachMemberKeepsHisOwnWorkWhateverHappenedToTheStaffSince) {
  GameState state = SimState(3);
  const int16_t gem = test::AddProject(state, "Gem", kStageDeveloping, 10000, 10000);
  const int16_t ore = test::AddProject(state, "Ore", kStageTesting);
  state.Projects[ore].Bugs = 1000;
  EXPECT_EQ(LastWeekText(state, kSelectProgrammers, 0), "not known");

  Hire(state.Programmers, "Ann", 10, 5, gem);  // skill 5: makes bugs nearly every week
  Hire(state.Programmers, "Bob", 10, 60, gem);
  Hire(state.Programmers, "Bob", 10, 60, 0);  // his namesake, on no project
  Hire(state.Designers, "Dana", 10, 50, gem);
  Hire(state.Testers, "Tess", 10, 100, ore);
  DevelopmentStep(state);
  const LastWeekWork& work = *state.session.lastWeekWork;

  // Ann, of skill 5, made bugs; what each did is his own, not the project's total.
  const StaffWork& ann = work.programmers[0];
  ASSERT_GT(ann.bugsMade, 0);
  EXPECT_EQ(LastWeekText(state, kSelectProgrammers, 0),
            std::to_string(ann.points) + " points, " + std::to_string(ann.bugsMade) +
                (ann.bugsMade == 1 ? " bug made" : " bugs made"));
  EXPECT_EQ(LastWeekText(state, kSelectProgrammers, 2), "no project");
  EXPECT_EQ(LastWeekText(state, kSelectDesigners, 0),
            std::to_string(work.designers[0].points) + " points");
  EXPECT_NE(LastWeekText(state, kSelectTesters, 0).find("removed"), std::string::npos);

  // Ann is fired and Bob moves to another project: each row still finds its own person; the
  // one hired since did nothing last week.
  state.Programmers.erase(state.Programmers.begin());
  state.Programmers[0] = StaffMember{.Name = "Bob", .Skill = 60, .Pay = 10, .Project = ore};
  Hire(state.Programmers, "Carl", 10, 70, gem);
  EXPECT_EQ(LastWeekWorkOf(state, kSelectProgrammers, 0), &work.programmers[1]);
  EXPECT_EQ(LastWeekWorkOf(state, kSelectProgrammers, 1), &work.programmers[2]);
  EXPECT_EQ(LastWeekText(state, kSelectProgrammers, 2), "hired since");
}

TEST(StaffWeek, TheSavedGameHoldsNoWorkAndALoadForgetsIt) {
  test::TempFolder folder;
  folder.WriteLines("kbx.ini",
                    {"<LOAD>", "Skill=<EASY>", "SaveFile=kbx.sav", "<EASY>", "NPeople=10",
                     "MaxTech=50", "CurCash=1000", "QualExp=2", "RepMod=1.1", ""});
  GameState state = SimStateIn(folder.path());
  for (int16_t e = 1; e <= kExpoCount; ++e) state.Expos[e] = {"Show", e, 0, 1};
  const int16_t gem = test::AddProject(state, "Gem", kStageDeveloping, 1000, 1000);
  Hire(state.Programmers, "Ann", 10, 50, gem);
  DevelopmentStep(state);
  ASSERT_TRUE(state.session.lastWeekWork.has_value());
  GameState without = state;
  without.session.lastWeekWork.reset();
  EXPECT_EQ(SavedGameText(state), SavedGameText(without));

  std::string error;
  ASSERT_TRUE(SaveGame(state, &error)) << error;
  ASSERT_TRUE(LoadGame(state, &error)) << error;
  EXPECT_FALSE(state.session.lastWeekWork.has_value());
  EXPECT_EQ(LastWeekText(state, kSelectProgrammers, 0), "not known");
}

}  // namespace
}  // namespace kbx
