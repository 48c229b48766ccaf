/*
 * Fills a Tuning from one difficulty section of kbx.ini, converting each key's number to the type
 * of the field it names, and chooses which section is in force.
 */
#include "files/tuning_file.h"

#include <type_traits>

#include "core/numbers.h"
#include "files/sectioned_file.h"

namespace kbx {

Tuning ReadTuning(const std::filesystem::path& iniPath, std::string_view section) {
  Tuning t;
  const SectionedFile ini(iniPath);  // read once for every key
  for (const TuningKey& key : kTuningKeys) {
    const double v = Val(ini.Value(section, key.name));
    std::visit(
        [&](auto member) {
          using Field = std::remove_reference_t<decltype(t.*member)>;
          // The field's own type picks the conversion: 16- and 32-bit fields go through ToInt16 or
          // ToInt32, and any other field is stored as a float.
          if constexpr (std::is_same_v<Field, int16_t>)
            t.*member = ToInt16(v);
          else if constexpr (std::is_same_v<Field, int32_t>)
            t.*member = ToInt32(v);
          else
            t.*member = static_cast<float>(v);
        },
        key.field);
  }
  return t;
}

std::string SkillSection(const GameState& state) {
  // An empty override counts as none.
  if (!state.session.skillOverride.empty()) return state.session.skillOverride;
  return state.session.content.Current().skill;
}

}  // namespace kbx
