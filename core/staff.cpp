#include "core/staff.h"

#include "core/numbers.h"

namespace kbx {

int16_t PayFor(int16_t skill, int16_t factor, float f) {
  const int16_t product = Clamp16(static_cast<int64_t>(skill) * factor);
  return Clamp16(Int(static_cast<double>(product) * static_cast<double>(f)));
}

std::string StaffName(std::string_view name) {
  std::string clean(name);
  for (char& c : clean)
    if (c == '/' || c == '\r' || c == '\n') c = ' ';
  return clean;
}

std::string EncodeStaff(const StaffMember& member) {
  return StaffName(member.Name) + "/" + std::to_string(member.Pay) + "/" +
         std::to_string(member.Project) + "/" + std::to_string(member.Skill);
}

StaffMember DecodeStaff(std::string_view text) {
  StaffMember member;
  // The name never holds a "/", so the three numbers are the last three fields. Reading
  // from the first "/" keeps a damaged text (too few fields) harmless.
  const size_t a = text.find('/', text.empty() ? 0 : 1);
  member.Name = std::string(text.substr(0, a));
  if (a == std::string_view::npos) return member;
  const size_t b = text.find('/', a + 1);
  member.Pay = ToInt16(Val(text.substr(a + 1, b == std::string_view::npos ? b : b - a - 1)));
  if (b == std::string_view::npos) return member;
  const size_t c = text.find('/', b + 1);
  member.Project = ToInt16(Val(text.substr(b + 1, c == std::string_view::npos ? c : c - b - 1)));
  if (c == std::string_view::npos) return member;
  member.Skill = ToInt16(Val(text.substr(c + 1)));
  return member;
}

void ReplaceStaff(std::vector<std::string>& collection, int index, const StaffMember& member) {
  if (index < 1 || index > static_cast<int>(collection.size())) return;
  collection[static_cast<size_t>(index - 1)] = EncodeStaff(member);
}

}  // namespace kbx
