/*
 * Tests the staff window's helpers against small hand-built firms. A bare page counter cycles
 * through three pages whose captions and staff kinds are read from the counter, and wage and
 * project texts are looked up by a 1-based row on each page. FireStaff removes the member at such
 * a row. The fixture's SetUp builds each firm afresh, so one test's firing or added designers
 * never reach another.
 */
#include "views/staff_pages.h"

#include <gtest/gtest.h>

#include "tests/support/builders.h"

namespace kbx {
namespace {

// Forward from the first page runs Programmers, Designers, Quality Assurance and wraps to
// Programmers. Backward wraps the other way, so the first step back from Programmers is Quality
// Assurance.
TEST(StaffPages, ForwardCyclesAndBackFromProgrammersGoesToTesters) {
  int page = kFirstStaffPage;
  std::vector<std::string> forward;
  for (int i = 0; i < 4; ++i) {
    forward.push_back(StaffPageCaption(page));
    page = NextStaffPage(page);
  }
  EXPECT_EQ(forward, (std::vector<std::string>{"Programmers", "Designers", "Quality Assurance",
                                               "Programmers"}));

  page = kFirstStaffPage;
  std::vector<std::string> back;
  for (int i = 0; i < 4; ++i) {
    page = PreviousStaffPage(page);
    back.push_back(StaffPageCaption(page));
  }
  EXPECT_EQ(back, (std::vector<std::string>{"Quality Assurance", "Designers", "Programmers",
                                            "Quality Assurance"}));

  // The counter maps 1 to programmers and 2 to designers, while both 0 and 3 map to testers.
  EXPECT_EQ(StaffPageKind(1), StaffKind::kProgrammer);
  EXPECT_EQ(StaffPageKind(2), StaffKind::kDesigner);
  EXPECT_EQ(StaffPageKind(0), StaffKind::kTester);
  EXPECT_EQ(StaffPageKind(3), StaffKind::kTester);  // the counter is read modulo 3
}

// After 100000 forward steps the counter must still lie in 0 to 2, and its kind must equal that of
// kFirstStaffPage + 100000 read modulo 3.
TEST(StaffPages, TurningPagesForLongNeverLeavesTheThreePages) {
  int page = kFirstStaffPage;
  for (int i = 0; i < 100000; ++i) page = NextStaffPage(page);
  EXPECT_GE(page, 0);
  EXPECT_LE(page, 2);
  EXPECT_EQ(StaffPageKind(page), StaffPageKind(kFirstStaffPage + 100000));
}

class StaffPagesOfAFirm : public ::testing::Test {
 protected:
  void SetUp() override {
    // Resizing to 4 gives projects 1 to 3, with slot 0 left as the 'no project' number.
    state.Projects.resize(4);
    state.Projects[1].Name = "Space Lords";
    state.Projects[1].Stage = kStageContract;
    state.Projects[2].Name = "Bug Hunt";
    state.Projects[2].Stage = kStageTesting;
    state.Projects[3].Name = "Waiting Game";
    state.Projects[3].Stage = kStageReady;
    // As the checks below show, the second field of each builder string is the wage and the third
    // is the project number. Ann is on 0, Bob on 1 and Cy on 3.
    state.Programmers = test::StaffList({"Ann Lee/57/0/83", "Bob Roe/60/1/40", "Cy Dee/45/3/70"});
    state.Testers = test::StaffList({"Tess Ko/30/2/20"});
  }

  GameState state;
};

TEST_F(StaffPagesOfAFirm, NamesWagesAndProjects) {
  EXPECT_EQ(StaffNames(state, StaffKind::kProgrammer),
            (std::vector<std::string>{"Ann Lee", "Bob Roe", "Cy Dee"}));
  EXPECT_TRUE(StaffNames(state, StaffKind::kDesigner).empty());

  // Rows count from 1, so row 1 is Ann, with wage 57 and project 0 shown as None.
  EXPECT_EQ(StaffWageText(state, StaffKind::kProgrammer, 1), "57");
  EXPECT_EQ(StaffProjectText(state, StaffKind::kProgrammer, 1), "None");
  EXPECT_EQ(StaffProjectText(state, StaffKind::kProgrammer, 2), "Space Lords");
  EXPECT_EQ(StaffProjectText(state, StaffKind::kProgrammer, 3), "Waiting Game");
  EXPECT_EQ(StaffProjectText(state, StaffKind::kTester, 1), "Bug Hunt");  // in testing

  // No such member: nothing to show.
  EXPECT_EQ(StaffWageText(state, StaffKind::kProgrammer, 4), "");
  // The designer page is empty here, so even row 1 gives an empty text rather than None.
  EXPECT_EQ(StaffProjectText(state, StaffKind::kDesigner, 1), "");
}

TEST_F(StaffPagesOfAFirm, AProjectTheGameDoesNotKnowShowsNone) {
  // Project 9 lies past the three projects and -2 is negative, and each is shown as None rather
  // than refused.
  state.Designers = test::StaffList({"Di Vo/50/9/60", "Ed Ho/50/-2/60"});
  EXPECT_EQ(StaffProjectText(state, StaffKind::kDesigner, 1), "None");
  EXPECT_EQ(StaffProjectText(state, StaffKind::kDesigner, 2), "None");
}

TEST_F(StaffPagesOfAFirm, FiringRemovesTheRightMemberAndKeepsTheOrder) {
  // Cash is set to a known value so the test can see that firing neither pays nor charges anything
  // and leaves the year's wage total at 0.
  const int32_t cash = state.CurCash = 1234;
  // Firing row 2 removes Bob and keeps Ann before Cy.
  EXPECT_TRUE(FireStaff(state, StaffKind::kProgrammer, 2));
  EXPECT_EQ(test::StaffLines(state.Programmers),
            (std::vector<std::string>{"Ann Lee/57/0/83", "Cy Dee/45/3/70"}));
  EXPECT_EQ(state.Testers.size(), 1u);
  EXPECT_EQ(state.CurCash, cash);
  EXPECT_EQ(state.Budget.Wages.Year, 0);

  EXPECT_TRUE(FireStaff(state, StaffKind::kTester, 1));
  EXPECT_TRUE(state.Testers.empty());  // the only member: the page is empty now

  // No such member (or an empty page): nothing happens.
  EXPECT_FALSE(FireStaff(state, StaffKind::kTester, 1));
  // Row 0 lies below the first row and row 3 lies past the two programmers left, so both return
  // false and the page keeps its size.
  EXPECT_FALSE(FireStaff(state, StaffKind::kProgrammer, 0));
  EXPECT_FALSE(FireStaff(state, StaffKind::kProgrammer, 3));
  EXPECT_EQ(state.Programmers.size(), 2u);
}

}  // namespace
}  // namespace kbx
