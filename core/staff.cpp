/*
 * Computes a hire's fee or wage from skill and a random factor, and keeps staff names free of the
 * characters that would split a saved line.
 */
#include "core/staff.h"

#include "core/numbers.h"

namespace kbx {

int16_t PayFor(int16_t skill, int16_t factor, float f) {
  // The product is stopped at 32767 before F applies: 300 × 200 gives 32767, not 60000.
  const int16_t product = Clamp16(static_cast<int64_t>(skill) * factor);
  return Clamp16(Int(static_cast<double>(product) * static_cast<double>(f)));
}

std::string StaffName(std::string_view name) {
  std::string clean(name);
  for (char& c : clean)
    if (c == '/' || c == '\r' || c == '\n') c = ' ';
  return clean;
}

void RewriteStaff(StaffMember& member) {
  member.Name = StaffName(member.Name);
  member.savedLine.reset();
}

bool SameRecord(const StaffMember& a, const StaffMember& b) {
  return a.Name == b.Name && a.Skill == b.Skill && a.Pay == b.Pay && a.Project == b.Project;
}

}  // namespace kbx
