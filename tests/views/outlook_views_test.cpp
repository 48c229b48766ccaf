#include <gtest/gtest.h>

#include "files/saved_game.h"
#include "tests/sim/sim_test_state.h"
#include "views/main_strip.h"
#include "views/new_project_marks.h"

namespace kbx {
namespace {

TEST(MainStrip, ExhibitionAndRunwayTexts) {
  NextExhibition next{2, "Spring Show", CurDate{3, 1980, 2}, 9, false};
  EXPECT_EQ(NextExhibitionText(next), "Next exhibition: Spring Show, 8-March-1980, in 9 weeks");
  next.date.Year = 1981;
  next.nextYear = true;
  next.weeksAway = 1;
  EXPECT_EQ(NextExhibitionText(next),
            "No exhibition left this year; next: Spring Show, 8-March-1981, in 1 week");
  EXPECT_EQ(NextExhibitionText(std::nullopt), "Next exhibition: none has a date");

  CashRunway runway{1050, 60, 4, false, 12};
  EXPECT_EQ(RunwayText(runway),
            "Cash lasts about 12 weeks: costs 1050$ a week, sales 60$ a week (last 4 weeks)");
  runway = {1050, 0, 0, false, 0};
  EXPECT_EQ(RunwayText(runway), "Cash lasts less than a week: costs 1050$ a week, no sales yet");
  runway = {500, 812.5, 2, true, 0};
  EXPECT_EQ(RunwayText(runway), "Cash: safe, costs 500$ a week, sales 813$ a week (last 2 weeks)");
}

TEST(MainStrip, TheThreeLinesOfAGameInItsFirstWeek) {
  GameState state = test::SimState();
  state.Expos[1] = {"Spring Show", 3, 0, 2};
  state.tuning.TechCash = 100;
  state.CurCash = 350;
  test::Hire(state.Programmers, "Paul", 50, 50, test::AddProject(state, "Gem", kStageDeveloping));
  const MainStripTexts strip = MainStripOf(state);
  EXPECT_EQ(strip.exhibition, "Next exhibition: Spring Show, 8-March-1980, in 9 weeks");
  EXPECT_EQ(strip.cash, "Cash lasts about 2 weeks: costs 150$ a week, no sales yet");
  EXPECT_EQ(strip.advice.rfind("The cash lasts about 2 weeks, but Spring Show is 9 weeks away", 0),
            0u)
      << strip.advice;
}

TEST(NewProjectMarks, TechnologyShareNowAndAtReleaseOnACopyOfTheGame) {
  GameState state = test::SimState();
  state.MaxTech = 200;
  state.tuning.TechSpeed = 2;
  state.tuning.BasePoints = 400;
  state.tuning.ActionBalance = 0.5f;
  state.tuning.QualExp = 2;
  state.tuning.SBugs = 5;
  state.tuning.BugsMod = 0.04f;  // a game may keep 2.6 bugs
  state.Expos[1] = {"Spring Show", 2, 0, 2};  // 5 turns away
  test::Hire(state.Programmers, "Paul", 10, 50);
  test::Hire(state.Designers, "Dana", 10, 50);
  const std::string before = SavedGameText(state);

  NewProjectInput input;
  input.tech = 80;  // 160 of a ceiling of 200
  input.quality = 0;
  const NewProjectMarks marks = MarksOfNewProject(state, input, 2);
  EXPECT_EQ(SavedGameText(state), before);  // nothing of the game changed
  EXPECT_EQ(state.ProjCount(), 0);

  ASSERT_TRUE(marks.techShareNow.has_value());
  EXPECT_NEAR(*marks.techShareNow, 0.8, 1e-6);
  // 200 and 200 points at 50 a week: ready after 2 turns, signed in turn 5, complete in
  // turn 7, tested 2 weeks: out in turn 10, when the buyers meet a ceiling of 200 + 9 x 2.
  ASSERT_TRUE(marks.release.has_value());
  EXPECT_EQ(marks.release->weeks, 10);
  ASSERT_TRUE(marks.techShareAtRelease.has_value());
  EXPECT_NEAR(*marks.techShareAtRelease, 160.0 / 218.0, 1e-6);

  // Development ends in turn 7, when the free staff have done the rest.
  ASSERT_TRUE(marks.developmentEnds.has_value());
  EXPECT_EQ(marks.developmentEnds->weeks, 7);

  const std::vector<std::string> lines = NewProjectMarkLines(marks);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0],
            "Quality: the buyers' quality test passes from 51% (5146$); this money "
            "does not reach it");
  // Paul makes 5 bugs a week on average, in three of his four weeks (the last overshoots).
  EXPECT_EQ(lines[1], "Bugs: about 15 when development ends with the free programmers");
  EXPECT_EQ(lines[2], "Technology test: passes 80% of buyers now");
  EXPECT_EQ(lines[3],
            "With all free programmers and designers: development ends about 22-February-1980 "
            "(in 7 weeks, signed at Spring Show)");
  EXPECT_EQ(lines[4],
            "Released about 15-March-1980 (in 10 weeks, after 2 weeks of testing): its "
            "technology passes 73% of buyers then");

  // The staff busy on another project are no team for the new one; the testing is what the
  // help recommends for the free testers.
  const int16_t other = test::AddProject(state, "Other", kStageDeveloping);
  test::Hire(state.Programmers, "Pia", 10, 90, other);
  test::Hire(state.Testers, "Tess", 10, 100);
  const NewProjectMarks free = MarksOfNewProject(state, input, std::nullopt);
  ASSERT_TRUE(free.developmentEnds.has_value());
  EXPECT_EQ(free.developmentEnds->weeks, 7);
  EXPECT_TRUE(free.recommendedTesting);
  EXPECT_EQ(free.freeTesters, 1);
  // Paul (skill 50) programs 200 points in 4 weeks and makes half a pack of 10 bugs in each
  // but the last: 15 bugs, which a tester of skill 100 removes at 5 a week; 2 weeks typed are
  // 3 of testing.
  EXPECT_EQ(free.betaWeeks, 3);
  EXPECT_NE(NewProjectMarkLines(free)[4].find(
                "after 3 weeks of testing, as the help recommends for your 1 free tester"),
            std::string::npos)
      << NewProjectMarkLines(free)[4];
}

TEST(NewProjectMarks, WhatCannotBeEstimatedIsSaid) {
  GameState state = test::SimState();
  state.tuning.BasePoints = 400;
  state.tuning.ActionBalance = 0.5f;
  NewProjectInput input;
  // No staff: no release week.
  NewProjectMarks marks = MarksOfNewProject(state, input, 0);
  EXPECT_FALSE(marks.release.has_value());
  EXPECT_EQ(NewProjectMarkLines(marks).back(),
            "Dates: cannot estimate (no free programmers and designers, or no exhibition date)");
  // No technology ceiling.
  state.MaxTech = 0;
  marks = MarksOfNewProject(state, input, 0);
  EXPECT_FALSE(marks.techShareNow.has_value());
  EXPECT_EQ(NewProjectMarkLines(marks).back(),
            "Technology: cannot estimate (no technology ceiling)");
}

}  // namespace
}  // namespace kbx
