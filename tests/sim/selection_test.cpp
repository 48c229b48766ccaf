/*
 * Checks the selection lists. SelectionRows builds the rows for a mode, and FreeRows picks the
 * unoccupied ones. ApplyStaffSelection moves chosen rows onto a project, and ReadyProjectForRow
 * maps a row back to a ready game. Modes 1 to 3 cover programmers, designers and testers, mode 5
 * lists ready games and mode 4 lists nothing here. StaffState gives each staff list the same three
 * members, with Bob on project 2, so one set of expectations fits every staff mode.
 */
#include "sim/selection.h"

#include <gtest/gtest.h>

namespace kbx {
namespace {

void Hire(std::vector<StaffMember>& staff, const std::string& name, int16_t project) {
  staff.push_back(StaffMember{.Name = name, .Skill = 50, .Pay = 10, .Project = project});
}

std::vector<int16_t> ProjectsOf(const std::vector<StaffMember>& staff) {
  std::vector<int16_t> projects;
  for (const StaffMember& member : staff) projects.push_back(member.Project);
  return projects;
}

// ReadyProjects later reports 1 for the first project pushed here, so project indices start at 1.
void AddProject(GameState& state, const std::string& name, int16_t stage) {
  Project p;
  p.Name = name;
  p.Stage = stage;
  state.Projects.push_back(p);
}

// Ann and Cy are free, Bob works on project 2.
GameState StaffState() {
  GameState state;
  for (auto* staff : {&state.Programmers, &state.Designers, &state.Testers}) {
    Hire(*staff, "Ann", 0);
    Hire(*staff, "Bob", 2);
    Hire(*staff, "Cy", 0);
  }
  return state;
}

TEST(SelectionRows, ListsStaffWithTheirOccupationAndReadyGames) {
  GameState state = StaffState();
  AddProject(state, "Alpha", kStageReady);
  AddProject(state, "Beta", kStageContract);
  AddProject(state, "Gamma", kStageReady);
  const std::vector<std::string> staff{"Ann", "Bob (Occupied)", "Cy"};
  EXPECT_EQ(SelectionRows(state, 1), staff);
  EXPECT_EQ(SelectionRows(state, 2), staff);
  EXPECT_EQ(SelectionRows(state, 3), staff);
  // Only the two games in kStageReady appear; Beta, under contract, is left out.
  EXPECT_EQ(SelectionRows(state, 5), (std::vector<std::string>{"Alpha", "Gamma"}));
  EXPECT_TRUE(SelectionRows(state, 4).empty());
  // FreeRows gives the row positions of unoccupied members: Ann at 0 and Cy at 2. Ready games have
  // no free rows.
  EXPECT_EQ(FreeRows(state, 3), (std::vector<int>{0, 2}));
  EXPECT_TRUE(FreeRows(state, 5).empty());
}

TEST(ApplyStaffSelection, ChosenStaffJoinTheProject) {
  struct Case {
    int mode;
    std::vector<int> rows;
    std::vector<int16_t> projects;
  } cases[] = {
      {1, {0, 1}, {7, 7, 0}},       // an occupied programmer moves
      {2, {2, 1}, {0, 7, 7}},       // row order does not matter
      {3, {0, 1, 2}, {7, 2, 7}},    // an occupied tester stays where he is
      {1, {}, {0, 2, 0}},           // nobody chosen: nothing changes
      {2, {-1, 3, 99}, {0, 2, 0}},  // rows outside the list are ignored
  };
  for (const Case& c : cases) {
    GameState state = StaffState();
    // Mode 3 is given projects in testing and the other modes projects in development, so that
    // project 7 is a valid target for the mode's staff.
    for (int i = 1; i <= 7; ++i)
      AddProject(state, "P" + std::to_string(i), c.mode == 3 ? kStageTesting : kStageDeveloping);
    // An empty string means the selection was applied with nothing to report.
    EXPECT_EQ(ApplyStaffSelection(state, c.mode, 7, c.rows), "");
    const std::vector<StaffMember>& staff = c.mode == 1   ? state.Programmers
                                            : c.mode == 2 ? state.Designers
                                                          : state.Testers;
    EXPECT_EQ(ProjectsOf(staff), c.projects) << "mode " << c.mode;
    // Members keep their places in the collection.
    EXPECT_EQ(staff[0].Name, "Ann");
    EXPECT_EQ(staff[2].Name, "Cy");
  }
}

TEST(ReadyProjectForRow, RowsStayOnTheirGamesWhileEarlierOnesAreTaken) {
  GameState state;
  AddProject(state, "First", kStageReady);
  AddProject(state, "Busy", kStageDeveloping);
  AddProject(state, "Second", kStageReady);
  AddProject(state, "Third", kStageReady);
  // Ready projects are listed by index, skipping Busy at 2.
  EXPECT_EQ(ReadyProjects(state), (std::vector<int16_t>{1, 3, 4}));
  EXPECT_EQ(ReadyProjectForRow(state, 0, 0), 1);
  EXPECT_EQ(ReadyProjectForRow(state, 2, 0), 4);
  // Row 3 lies past the three ready games, so 0 comes back for no project.
  EXPECT_EQ(ReadyProjectForRow(state, 3, 0), 0);
  // The first game is signed and leaves the list; row 2 still means Third.
  state.Projects[1].Stage = kStageContract;
  // After First leaves, only Second and Third remain. With 1 as the last argument, row 2 still
  // gives 4 and row 1 gives 3, so rows are read as if the taken game were still listed.
  EXPECT_EQ(ReadyProjectForRow(state, 2, 1), 4);
  EXPECT_EQ(ReadyProjectForRow(state, 1, 1), 3);
  // A negative row also gives 0.
  EXPECT_EQ(ReadyProjectForRow(state, -1, 0), 0);
}

}  // namespace
}  // namespace kbx
