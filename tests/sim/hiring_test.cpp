/*
 * Tests hiring from the three candidate pools. The fixture fills each pool with candidates whose
 * skill, fee and pay grow with their index, and seeds budget figures from earlier in the year.
 * Each test calls HireCandidate and checks the cash, staff lists, candidate marks and budget rows
 * together. Refusals are compared against a copy of the state taken before the call, so nothing
 * observed may change. Looping cases first restore a copy of the fixture state, so one case's hire
 * cannot leak into the next.
 */
#include "sim/hiring.h"

#include <gtest/gtest.h>

#include "tests/support/builders.h"

namespace kbx {
namespace {

// The order matches the name prefixes in SetUp, so index n here and in prefixes names the same
// pool.
constexpr StaffKind kKinds[] = {StaffKind::kProgrammer, StaffKind::kDesigner, StaffKind::kTester};

// All 24 budget figures, row by row, week, month and year.
std::vector<int32_t> Figures(const BudgetTable& b) {
  // Pointer-to-member pairs flatten eight rows times three periods into one vector in a fixed
  // order. One equality then compares two whole budgets position by position.
  std::vector<int32_t> figures;
  for (const BudgetEntry* row :
       {&b.TotalProfit, &b.TotalRevenue, &b.TotalExpenditure, &b.SalesIncome, &b.Advances, &b.Wages,
        &b.OtherLosses, &b.ProjectDeveloping})
    for (int32_t BudgetEntry::*period :
         {&BudgetEntry::Week, &BudgetEntry::Month, &BudgetEntry::Year})
      figures.push_back(row->*period);
  return figures;
}

class Hiring : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* prefixes[] = {"Prg", "Des", "QA"};
    for (int n = 0; n < 3; ++n) {
      Candidate* pool = CandidatePool(state, kKinds[n]);
      // Pools are filled from index 1 up to kCandidateCount; the tests treat index 0 as no row
      // chosen.
      for (int i = 1; i <= kCandidateCount; ++i) {
        pool[i].Name = std::string(prefixes[n]) + " Person" + std::to_string(i);
        // With skill 50+i, fee 100*i and pay 10*i, candidate 4 costs 400, and candidate 1 has
        // skill 51 and pays 10 a week; the expected numbers in the tests follow from these.
        pool[i].Skill = static_cast<int16_t>(50 + i);
        pool[i].HireFee = static_cast<int16_t>(100 * i);
        pool[i].Pay = static_cast<int16_t>(10 * i);
      }
    }
    // Figures from earlier in the year, so a posting must add to them.
    state.Budget.Wages = {-7, -70, -700};
    state.Budget.TotalExpenditure = {-7, -70, -700};
    state.Budget.TotalProfit = {3, 30, 300};
    state.Budget.TotalRevenue = {10, 100, 1000};
  }

  GameState state;
};

// With cash equal to the fee the hire succeeds and leaves 0; one unit less is refused and
// changes nothing, for every kind.
TEST_F(Hiring, CashEqualToTheFeeIsEnoughAndOneLessIsNot) {
  struct Case {
    StaffKind kind;
    int k;
    int cashOverFee;
    HireResult expected;
  } cases[] = {
      {StaffKind::kProgrammer, 3, 0, HireResult::kHired},
      {StaffKind::kProgrammer, 3, -1, HireResult::kCannotAfford},
      {StaffKind::kDesigner, 1, 0, HireResult::kHired},
      {StaffKind::kDesigner, 1, -1, HireResult::kCannotAfford},
      {StaffKind::kTester, 5, 0, HireResult::kHired},
      {StaffKind::kTester, 5, -1, HireResult::kCannotAfford},
  };
  // Each case starts from this copy, so a successful hire leaves no staff member or marked
  // candidate behind for the refusal case that follows.
  const GameState fresh = state;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "kind " << static_cast<int>(c.kind) << " cash " << c.cashOverFee);
    state = fresh;
    const Candidate candidate = CandidatePool(state, c.kind)[c.k];
    // For programmer 3 the fee is 300: cash 300 must hire and leave 0, and cash 299 must be
    // refused.
    state.CurCash = candidate.HireFee + c.cashOverFee;
    const GameState before = state;

    EXPECT_EQ(HireCandidate(state, c.kind, c.k), c.expected);

    if (c.expected == HireResult::kHired) {
      EXPECT_EQ(state.CurCash, 0);
      ASSERT_EQ(StaffOf(state, c.kind).size(), 1u);
      const StaffMember& member = StaffOf(state, c.kind)[0];
      EXPECT_EQ(member.Name, candidate.Name);
      EXPECT_EQ(member.Pay, candidate.Pay);
      EXPECT_EQ(member.Skill, candidate.Skill);
      EXPECT_EQ(member.Project, 0);
      EXPECT_EQ(CandidatePool(state, c.kind)[c.k].Name, "*" + candidate.Name);
      for (StaffKind other : kKinds) {
        if (other != c.kind) {
          EXPECT_TRUE(StaffOf(state, other).empty());
        }
      }
    } else {
      EXPECT_EQ(HireRefusalText(c.expected), "You cannot hire him");
      EXPECT_EQ(state.CurCash, before.CurCash);
      EXPECT_TRUE(StaffOf(state, c.kind).empty());
      // A refusal must leave the candidate unmarked, as well as the cash, staff and budget
      // unchanged.
      EXPECT_EQ(CandidateRows(state, c.kind), CandidateRows(before, c.kind));
      EXPECT_EQ(Figures(state.Budget), Figures(before.Budget));
    }
  }
}

// Every kind's fee is posted to Wages, TotalExpenditure and TotalProfit in all three periods,
// so the budget matches the cash; revenue is untouched.
TEST_F(Hiring, EveryKindPostsTheFeeToWages) {
  const GameState fresh = state;
  for (StaffKind kind : kKinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    state = fresh;
    state.CurCash = 12500;
    ASSERT_EQ(HireCandidate(state, kind, 4), HireResult::kHired);  // fee 400
    EXPECT_EQ(state.CurCash, 12100);
    const BudgetTable& b = state.Budget;
    for (const BudgetEntry* row : {&b.Wages, &b.TotalExpenditure}) {
      // A fee of 400 turns Wages {-7,-70,-700} into {-407,-470,-1100}, and TotalExpenditure moves
      // the same way.
      EXPECT_EQ(row->Week, -407);
      EXPECT_EQ(row->Month, -470);
      EXPECT_EQ(row->Year, -1100);
    }
    // Profit falls by the fee from its own earlier values: 3-400=-397, 30-400=-370, 300-400=-100.
    // Revenue stays at 1000.
    EXPECT_EQ(b.TotalProfit.Week, -397);
    EXPECT_EQ(b.TotalProfit.Month, -370);
    EXPECT_EQ(b.TotalProfit.Year, -100);
    EXPECT_EQ(b.TotalRevenue.Year, 1000);
  }
}

TEST_F(Hiring, AHiredCandidateCannotBeHiredAgainWhateverTheCash) {
  state.CurCash = 100000;
  ASSERT_EQ(HireCandidate(state, StaffKind::kDesigner, 2), HireResult::kHired);
  const GameState before = state;

  EXPECT_EQ(HireCandidate(state, StaffKind::kDesigner, 2), HireResult::kAlreadyHired);
  EXPECT_EQ(HireRefusalText(HireResult::kAlreadyHired), "Already hired!");
  EXPECT_EQ(state.CurCash, before.CurCash);
  EXPECT_EQ(state.Designers, before.Designers);
  EXPECT_EQ(Figures(state.Budget), Figures(before.Budget));
  // The second attempt must not prefix another asterisk.
  EXPECT_EQ(state.DesCandidates[2].Name, "*Des Person2");  // marked once, not twice

  // The mark alone decides, also for a name that came marked from a saved game.
  state.PrgCandidates[1].Name = "*Old Hand";
  EXPECT_EQ(HireCandidate(state, StaffKind::kProgrammer, 1), HireResult::kAlreadyHired);
  EXPECT_TRUE(state.Programmers.empty());
}

TEST_F(Hiring, NoChosenCandidateDoesNothing) {
  state.CurCash = 100000;
  const GameState before = state;
  // 0, -1 and kCandidateCount+1 all lie outside the filled range 1..kCandidateCount. Each gives
  // kNoRow, which has no refusal text.
  for (int k : {0, -1, kCandidateCount + 1}) {
    EXPECT_EQ(HireCandidate(state, StaffKind::kTester, k), HireResult::kNoRow) << k;
    EXPECT_EQ(HireRefusalText(HireResult::kNoRow), "");
  }
  EXPECT_EQ(state.CurCash, before.CurCash);
  EXPECT_TRUE(state.Testers.empty());
  EXPECT_EQ(Figures(state.Budget), Figures(before.Budget));
}

TEST_F(Hiring, HiresAppendInOrderAndRowsShowTheMark) {
  state.CurCash = 100000;
  ASSERT_EQ(HireCandidate(state, StaffKind::kProgrammer, 5), HireResult::kHired);
  ASSERT_EQ(HireCandidate(state, StaffKind::kProgrammer, 1), HireResult::kHired);
  // Staff lines read name/pay/project/skill. Hires append in call order, so candidate 5 comes
  // before candidate 1; 100000 less fees of 500 and 100 leaves the 99400 in the caption.
  EXPECT_EQ(test::StaffLines(state.Programmers),
            (std::vector<std::string>{"Prg Person5/50/0/55", "Prg Person1/10/0/51"}));
  EXPECT_EQ(CandidateRows(state, StaffKind::kProgrammer),
            (std::vector<std::string>{"*Prg Person1", "Prg Person2", "Prg Person3", "Prg Person4",
                                      "*Prg Person5"}));
  EXPECT_EQ(HireCaption(state), "Hire staff. You have 99400$.");
}

TEST_F(Hiring, ANameWithASlashKeepsTheStaffTextWhole) {
  state.CurCash = 1000;
  // The slash must not shift the other fields: candidate 1's pay 10, project 0 and skill 51 must
  // come through intact.
  state.QACandidates[1].Name = "A/B";
  ASSERT_EQ(HireCandidate(state, StaffKind::kTester, 1), HireResult::kHired);
  const StaffMember member = state.Testers[0];
  EXPECT_EQ(member.Pay, 10);
  EXPECT_EQ(member.Project, 0);
  EXPECT_EQ(member.Skill, 51);
}

TEST(HireTexts, TermsAndCaption) {
  Candidate candidate;
  candidate.HireFee = 500;
  candidate.Pay = 40;
  // The terms are the fee, a plus sign, then the weekly pay.
  EXPECT_EQ(HireTerms(candidate), "500+40/wk");
  GameState state;
  state.CurCash = 12500;
  EXPECT_EQ(HireCaption(state), "Hire staff. You have 12500$.");
  // A negative balance is printed with its sign, as is.
  state.CurCash = -3;
  EXPECT_EQ(HireCaption(state), "Hire staff. You have -3$.");
}

}  // namespace
}  // namespace kbx
