/*
 * Tests the project window's helpers: which projects are listed and how rows map back to project
 * numbers, and the texts for quality, technology, genre, publisher and stage. It also checks the
 * progress fractions and the releasing and picking of teams. TeamTest drives SelectTeam through a
 * ScriptedFrontend that replays row choices and records the rows it was asked to show. A row or
 * staff project of 0 means no project.
 */
#include "views/project_view.h"

#include <gtest/gtest.h>

#include "tests/support/builders.h"
#include "tests/support/scripted_frontend.h"

namespace kbx {
namespace {

// Only the name and stage are set; all other fields keep their defaults.
Project MakeProject(const std::string& name, int16_t stage) {
  Project p;
  p.Name = name;
  p.Stage = stage;
  return p;
}

// Seven projects, three of them not yet released: 2, 4 and 7.
GameState SevenProjects() {
  GameState state;
  // Stage 4 marks the released projects, so P2, P4 and P7 are the ones listed; ProjectOfRow
  // returns them as projects 2, 4 and 7.
  const int16_t stages[] = {4, 0, 4, 1, 4, 4, 3};
  for (int i = 0; i < 7; ++i)
    state.Projects.push_back(MakeProject("P" + std::to_string(i + 1), stages[i]));
  return state;
}

TEST(ProjectList, ShowsOnlyUnreleasedProjectsAndMapsRowsToThem) {
  const GameState state = SevenProjects();
  EXPECT_EQ(ProjectRows(state), (std::vector<std::string>{"P2", "P4", "P7"}));
  EXPECT_EQ(ProjectOfRow(state, 0), 2);
  EXPECT_EQ(ProjectOfRow(state, 1), 4);
  EXPECT_EQ(ProjectOfRow(state, 2), 7);
  // Rows past the end and negative rows both map to 0.
  EXPECT_EQ(ProjectOfRow(state, 3), 0);
  EXPECT_EQ(ProjectOfRow(state, -1), 0);
}

TEST(ProjectDetails, Texts) {
  GameState state;
  state.MaxTech = 8;
  state.Publishers[3].Name = "Orbit Soft";
  Project p;
  p.Quality = 42;
  // 1 of a MaxTech of 8 is 12.5%, and the text shows 12.
  p.Tech = 1;  // 12.5% rounds to even
  p.Action = 0.6f;
  p.Strategy = 0.3f;
  p.Logic = 0.1f;
  EXPECT_EQ(QualityText(p), "42%");
  EXPECT_EQ(TechText(state, p), "12%");
  EXPECT_EQ(GenreText(p), "Action: 60%, Strategy: 30% Logic: 10%. (Squad command)");
  // Publisher 0, the default, reads "None".
  EXPECT_EQ(PublisherText(state, p), "None");
  p.Publisher = 3;
  EXPECT_EQ(PublisherText(state, p), "Orbit Soft");

  EXPECT_EQ(StageText(kStageDeveloping), "Not ready for announcement");
  EXPECT_EQ(StageText(kStageContract), "In progress");
  EXPECT_EQ(StageText(kStageReady), "Ready for announcement");
  EXPECT_EQ(StageText(kStageTesting), "Testing");
}

TEST(ProjectDetails, ProgressBars) {
  struct Case {
    int32_t done, needed;
    double fraction;
    int percent;
  } cases[] = {{50, 100, 0.5, 50}, {0, 100, 0, 0}, {1, 3, 1.0 / 3, 33},
               {100, 100, 1, 100}, {0, 0, 1, 100}, {5, 0, 1, 100}};
  for (const Case& c : cases) {
    const Progress p = ProgressOf(c.done, c.needed);
    EXPECT_DOUBLE_EQ(p.fraction, c.fraction) << c.done << "/" << c.needed;
    EXPECT_EQ(p.percent, c.percent) << c.done << "/" << c.needed;
  }
}

class TeamTest : public ::testing::Test {
 protected:
  TeamTest() {
    state.Projects.push_back(MakeProject("One", kStageDeveloping));
    state.Projects.push_back(MakeProject("Two", kStageTesting));
    // The third field is the project: Ann and Cy are on project 1, Bob on project 2 and Dee is
    // free.
    state.Programmers =
        test::StaffList({"Ann/10/1/50", "Bob/10/2/60", "Cy/10/1/70", "Dee/10/0/80"});
    state.Designers = test::StaffList({"Eve/10/1/50"});
  }
  GameState state;
  test::ScriptedFrontend frontend;
};

TEST_F(TeamTest, ReleasingATeamKeepsTheOrderOfTheStaff) {
  // Only programmers on project 1 go back to 0, the list keeps its order, and the designers are
  // untouched.
  ReleaseTeam(state, kSelectProgrammers, 1);
  EXPECT_EQ(test::StaffLines(state.Programmers),
            (std::vector<std::string>{"Ann/10/0/50", "Bob/10/2/60", "Cy/10/0/70", "Dee/10/0/80"}));
  EXPECT_EQ(test::StaffLines(state.Designers), (std::vector<std::string>{"Eve/10/1/50"}));
}

TEST_F(TeamTest, SelectingReleasesTheOldTeamFirst) {
  // Choices are row indices into the list shown to the player.
  frontend.choices = {{1, 3}};  // Bob, who works on project 2, and Dee
  EXPECT_TRUE(SelectTeam(state, frontend, kSelectProgrammers, 1));
  ASSERT_EQ(frontend.askedRows.size(), 1u);
  EXPECT_EQ(frontend.askedRows[0].kind, Ask::kProgrammers);
  EXPECT_EQ(frontend.askedRows[0].caption, "Choose programmers...");
  // Staff on this project are marked as such, staff on another project are marked Occupied, and
  // free staff show their name alone.
  EXPECT_EQ(frontend.askedRows[0].rows,
            (std::vector<std::string>{"Ann (was on this project)", "Bob (Occupied)",
                                      "Cy (was on this project)", "Dee"}));
  // The old team is released before the picks are assigned, so Ann and Cy end up free and Bob
  // moves from project 2 to project 1.
  EXPECT_EQ(test::StaffLines(state.Programmers),
            (std::vector<std::string>{"Ann/10/0/50", "Bob/10/1/60", "Cy/10/0/70", "Dee/10/1/80"}));
}

TEST_F(TeamTest, PickingNobodyLeavesTheProjectWithoutATeam) {
  // No scripted choice is an empty pick, so Eve is released and nobody replaces her.
  EXPECT_TRUE(SelectTeam(state, frontend, kSelectDesigners, 1));
  EXPECT_EQ(frontend.askedRows.at(0).kind, Ask::kDesigners);
  EXPECT_EQ(frontend.askedRows.at(0).caption, "Choose designers...");
  EXPECT_EQ(state.Designers[0].Project, 0);
}

TEST_F(TeamTest, AProjectInTestingKeepsItsTeam) {
  frontend.choices = {{0}};
  // A project in testing asks nothing and returns false, and Bob stays on project 2.
  EXPECT_FALSE(SelectTeam(state, frontend, kSelectProgrammers, 2));
  EXPECT_TRUE(frontend.askedRows.empty());
  EXPECT_EQ(state.Programmers[1].Project, 2);
}

}  // namespace
}  // namespace kbx
