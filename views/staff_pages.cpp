/*
 * Maps a page counter onto a kind of staff and its caption, and reads the names, wages and
 * projects of members by their number k, counted from 1. Every read checks k against the
 * collection before it indexes at k - 1. Firing is passed straight to FireMember.
 */
#include "views/staff_pages.h"

#include "core/staff.h"
#include "sim/commands.h"

namespace kbx {

namespace {

// Adding 3 before the second modulo keeps negative pages inside 0..2: in C++ -1 % 3 is -1, and (-1
// + 3) % 3 is 2.
int Reduced(int page) { return ((page % 3) + 3) % 3; }

bool HasMember(const GameState& state, StaffKind kind, int k) {
  return k >= 1 && k <= static_cast<int>(StaffOf(state, kind).size());
}

const StaffMember& Member(const GameState& state, StaffKind kind, int k) {
  return StaffOf(state, kind)[static_cast<size_t>(k - 1)];
}

}  // namespace

int NextStaffPage(int page) { return Reduced(Reduced(page) + 1); }

int PreviousStaffPage(int page) { return Reduced(Reduced(page) + 2); }

StaffKind StaffPageKind(int page) {
  switch (Reduced(page)) {
    case 1:
      return StaffKind::kProgrammer;
    case 2:
      return StaffKind::kDesigner;
    default:
      return StaffKind::kTester;
  }
}

std::string StaffPageCaption(int page) {
  switch (StaffPageKind(page)) {
    case StaffKind::kProgrammer:
      return "Programmers";
    case StaffKind::kDesigner:
      return "Designers";
    case StaffKind::kTester:
      break;
  }
  // The return after the switch covers testers, and it also covers any value the switch does not
  // name.
  return "Quality Assurance";
}

std::vector<std::string> StaffNames(const GameState& state, StaffKind kind) {
  std::vector<std::string> names;
  for (const StaffMember& member : StaffOf(state, kind)) names.push_back(member.Name);
  return names;
}

std::string StaffWageText(const GameState& state, StaffKind kind, int k) {
  if (!HasMember(state, kind, k)) return {};
  return std::to_string(Member(state, kind, k).Pay);
}

std::string StaffProjectText(const GameState& state, StaffKind kind, int k) {
  if (!HasMember(state, kind, k)) return {};
  const int16_t project = Member(state, kind, k).Project;
  if (project < 1 || project > state.ProjCount()) return "None";
  return state.Projects[static_cast<size_t>(project)].Name;
}

bool FireStaff(GameState& state, StaffKind kind, int k) { return FireMember(state, kind, k); }

}  // namespace kbx
