// Taking on staff: the three candidate pools, their terms and the hire itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"

namespace kbx {

// The three kinds of employee, each with its own candidate pool and staff collection.
enum class StaffKind { kProgrammer, kDesigner, kTester };

// What became of a hire.
enum class HireResult {
  kHired,
  kAlreadyHired,  // the candidate's name carries the "*" mark
  kCannotAfford,  // the cash is below the candidate's hiring fee
  kNoRow,         // no candidate chosen, or none on the chosen row
};

// The candidate pool of `kind`; index 1 to kCandidateCount, element 0 unused.
Candidate* CandidatePool(GameState& state, StaffKind kind);
const Candidate* CandidatePool(const GameState& state, StaffKind kind);

// The staff collection of `kind` (Programmers, Designers or Testers).
std::vector<StaffMember>& StaffOf(GameState& state, StaffKind kind);
const std::vector<StaffMember>& StaffOf(const GameState& state, StaffKind kind);

// Hires candidate `k` (1 to kCandidateCount) of `kind`: appends him to the staff, marks him
// with "*" and pays his fee, posted to Wages. A refusal changes nothing.
HireResult HireCandidate(GameState& state, StaffKind kind, int k);

// The message shown for a refusal ("Already hired!", "You cannot hire him"); empty for a hire
// and for no choice, which show nothing. Refusals are titled kHireErrorTitle.
std::string_view HireRefusalText(HireResult result);
inline constexpr std::string_view kHireErrorTitle = "Error!";

// A candidate's terms: hiring fee, "+", weekly wage, "/wk" (500+40/wk).
std::string HireTerms(const Candidate& candidate);

// The rows of a pool's list: the five names, hired ones with their leading "*".
std::vector<std::string> CandidateRows(const GameState& state, StaffKind kind);

// The hiring window's caption: Hire staff. You have 12500$.
std::string HireCaption(const GameState& state);

}  // namespace kbx
