/*
 * Hires staff from three candidate pools kept in the game state. Two templates route each
 * StaffKind to its pool and its staff vector, so const and changing state share one lookup. A hire
 * checks the row, then the "*" mark, then the fee, in that order; it then copies the candidate
 * into the staff, marks the row and spends the fee. The other functions build the hiring window's
 * texts.
 */
#include "sim/hiring.h"

#include "core/budget.h"
#include "core/numbers.h"
#include "core/staff.h"

namespace kbx {

namespace {

// One lookup for the const and the changing state.
template <typename State>
auto& PoolOf(State& state, StaffKind kind) {
  // kProgrammer breaks out to the return below, so any StaffKind value other than the two named
  // ones also gets the programmer pool.
  switch (kind) {
    case StaffKind::kDesigner:
      return state.DesCandidates;
    case StaffKind::kTester:
      return state.QACandidates;
    case StaffKind::kProgrammer:
      break;
  }
  return state.PrgCandidates;
}

template <typename State>
auto& CollectionOf(State& state, StaffKind kind) {
  switch (kind) {
    case StaffKind::kDesigner:
      return state.Designers;
    case StaffKind::kTester:
      return state.Testers;
    case StaffKind::kProgrammer:
      break;
  }
  return state.Programmers;
}

}  // namespace

// The pool converts to a pointer at its element 0; callers index it from 1.
Candidate* CandidatePool(GameState& state, StaffKind kind) { return PoolOf(state, kind); }
const Candidate* CandidatePool(const GameState& state, StaffKind kind) {
  return PoolOf(state, kind);
}

std::vector<StaffMember>& StaffOf(GameState& state, StaffKind kind) {
  return CollectionOf(state, kind);
}
const std::vector<StaffMember>& StaffOf(const GameState& state, StaffKind kind) {
  return CollectionOf(state, kind);
}

HireResult HireCandidate(GameState& state, StaffKind kind, int k) {
  // Checked before indexing, so k = 0 or k above kCandidateCount never reaches the pool.
  if (k < 1 || k > kCandidateCount) return HireResult::kNoRow;
  Candidate& candidate = CandidatePool(state, kind)[k];
  if (candidate.Name.empty()) return HireResult::kNoRow;  // an empty place in the pool
  if (!candidate.Name.empty() && candidate.Name[0] == '*') return HireResult::kAlreadyHired;
  // A hired row reports kAlreadyHired even when cash is short, because the mark is checked first.
  // Cash equal to the fee is enough: 500 cash and a 500 fee hire.
  if (state.CurCash < candidate.HireFee) return HireResult::kCannotAfford;

  // The member is appended first and filled in afterwards; `member` refers to the new last
  // element.
  StaffMember& member = StaffOf(state, kind).emplace_back();
  member.Name = candidate.Name;
  member.Pay = candidate.Pay;
  member.Project = 0;
  member.Skill = candidate.Skill;
  RewriteStaff(member);
  // The mark is added after the name is copied, so the staff member keeps the plain name. A second
  // hire of this row then returns kAlreadyHired, and CandidateRows shows the mark.
  candidate.Name = "*" + candidate.Name;
  // Every kind's fee is posted to Wages, so the budget always matches the cash.
  Spend(state, &BudgetTable::Wages, candidate.HireFee);
  return HireResult::kHired;
}

std::string_view HireRefusalText(HireResult result) {
  switch (result) {
    case HireResult::kAlreadyHired:
      return "Already hired!";
    case HireResult::kCannotAfford:
      return "You cannot hire him";
    case HireResult::kHired:
    case HireResult::kNoRow:
      break;
  }
  return {};
}

std::string HireTerms(const Candidate& candidate) {
  return std::to_string(candidate.HireFee) + "+" + std::to_string(candidate.Pay) + "/wk";
}

std::vector<std::string> CandidateRows(const GameState& state, StaffKind kind) {
  const Candidate* pool = CandidatePool(state, kind);
  std::vector<std::string> rows;
  // Rows 1 to kCandidateCount; an empty place gives an empty row.
  for (int i = 1; i <= kCandidateCount; ++i) rows.push_back(pool[i].Name);
  return rows;
}

std::string HireCaption(const GameState& state) {
  return "Hire staff. You have " + CashText(state.CurCash) + ".";
}

}  // namespace kbx
