#include "sim/hall_of_fame.h"

#include "core/new_game.h"
#include "core/numbers.h"
#include "core/sectioned_file.h"

namespace kbx {

namespace {

std::string NameKey(int place) { return "HOF" + std::to_string(place) + "N"; }
std::string CashKey(int place) { return "HOF" + std::to_string(place) + "M"; }

}  // namespace

bool IsHallOfFameWeek(const GameState& state) {
  if (state.curDate.Month != 1 || state.curDate.Week != 1) return false;
  const double year = Val(ReadValue(IniPath(state), "<LOAD>", "HOFYear"));
  return year != 0 && static_cast<double>(state.curDate.Year) == year;
}

std::string HallOfFameText(const GameState& state) {
  const std::filesystem::path ini = IniPath(state);
  const std::string section = SkillSection(state);
  std::string text = "Congratulations! You've reached Y2K!";
  for (int i = 1; i <= kHallOfFamePlaces; ++i)
    text += "\r\n" + std::to_string(i) + ". " + ReadValue(ini, section, NameKey(i)) + "         " +
            ReadValue(ini, section, CashKey(i));
  return text;
}

void HallOfFame(GameState& state, Frontend& frontend, WriteFaults* faults) {
  const std::filesystem::path ini = IniPath(state);
  const std::string section = SkillSection(state);
  const std::string holder = state.PlayerName + "/" + state.FirmName;
  const std::string cash = std::to_string(state.CurCash);

  std::string error;
  bool written = true;
  auto write = [&](const std::string& key, const std::string& value) {
    if (written) written = WriteValue(ini, section, key, value, &error, faults);
  };
  // Walk up from the last place; each place the firm beats moves down one and the firm takes
  // it. Once a write has failed nothing more is written, so the list stays as it was left.
  // A headless game (the simulator) shows the list but never changes it.
  for (int i = kHallOfFamePlaces; i >= 1 && written && state.writeHallOfFame; --i) {
    // A missing or damaged cash value reads as 0.
    if (static_cast<double>(state.CurCash) <= Val(ReadValue(ini, section, CashKey(i)))) continue;
    if (i != kHallOfFamePlaces) {
      write(NameKey(i + 1), ReadValue(ini, section, NameKey(i)));
      write(CashKey(i + 1), ReadValue(ini, section, CashKey(i)));
    }
    write(NameKey(i), holder);
    write(CashKey(i), cash);
  }
  if (!written)
    frontend.Message("The Hall of Fame could not be written to kbx.ini.\r\n" + error,
                     "Hall Of Fame", Icon::kWarning);
  frontend.Message(HallOfFameText(state), "Hall Of Fame", Icon::kNone);
}

}  // namespace kbx
