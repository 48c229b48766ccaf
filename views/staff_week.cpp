/*
 * Finds what a member did last week by matching him against the records saved with that week, not
 * by his position, and words the result for the staff column. Both helpers choose programmers,
 * designers or testers by kind, and any kind other than the first two is taken as testers.
 */
#include "views/staff_week.h"

#include <vector>

#include "sim/selection.h"

namespace kbx {

namespace {

const std::vector<StaffMember>& Collection(const GameState& state, int kind) {
  if (kind == kSelectProgrammers) return state.Programmers;
  if (kind == kSelectDesigners) return state.Designers;
  return state.Testers;
}

const std::vector<StaffWork>& Records(const LastWeekWork& work, int kind) {
  if (kind == kSelectProgrammers) return work.programmers;
  if (kind == kSelectDesigners) return work.designers;
  return work.testers;
}

// The same person: his project may have changed since, his name, skill and pay do not.
bool SamePerson(const StaffMember& a, const StaffMember& b) {
  return a.Name == b.Name && a.Skill == b.Skill && a.Pay == b.Pay;
}

std::string Count(int32_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

const StaffWork* LastWeekWorkOf(const GameState& state, int kind, size_t index) {
  const std::vector<StaffMember>& staff = Collection(state, kind);
  if (!state.session.lastWeekWork || index >= staff.size()) return nullptr;
  const StaffMember& member = staff[index];
  // Two people alike in all three are told apart by their order.
  size_t alikeBefore = 0;
  // For example, if members 0 and 2 match in name, skill and pay, member 2 has one alike before
  // him, so the second matching record is his. This relies on the records keeping the staff's
  // order.
  for (size_t k = 0; k < index; ++k)
    if (SamePerson(staff[k], member)) ++alikeBefore;
  for (const StaffWork& work : Records(*state.session.lastWeekWork, kind)) {
    if (!SamePerson(work.member, member)) continue;
    if (alikeBefore == 0) return &work;
    --alikeBefore;
  }
  return nullptr;
}

std::string LastWeekText(const GameState& state, int kind, size_t index) {
  if (!state.session.lastWeekWork) return "not known";
  const StaffWork* work = LastWeekWorkOf(state, kind, index);
  if (work == nullptr) return "hired since";
  // The project is read from the saved record, so a member put on a project since then still shows
  // "no project" for last week.
  if (work->member.Project == 0) return "no project";
  if (kind == kSelectTesters) return Count(work->bugsRemoved, "bug removed", "bugs removed");
  std::string text = Count(work->points, "point", "points");
  if (kind == kSelectProgrammers && work->bugsMade != 0)
    text += ", " + Count(work->bugsMade, "bug made", "bugs made");
  return text;
}

}  // namespace kbx
