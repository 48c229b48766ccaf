#include "sim/hall_of_fame.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/new_game.h"
#include "core/numbers.h"
#include "core/sectioned_file.h"

namespace kbx {

namespace {

std::string NameKey(int place) { return "HOF" + std::to_string(place) + "N"; }
std::string CashKey(int place) { return "HOF" + std::to_string(place) + "M"; }

// The letters of a UTF-8 text: every byte but those that continue a letter.
size_t Letters(const std::string& text) {
  size_t letters = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++letters;
  return letters;
}

}  // namespace

bool IsHallOfFameWeek(const GameState& state) {
  if (state.curDate.Month != 1 || state.curDate.Week != 1) return false;
  const double year = Val(ReadValue(IniPath(state), "<LOAD>", "HOFYear"));
  return year != 0 && static_cast<double>(state.curDate.Year) == year;
}

std::string HallOfFameText(const GameState& state) {
  const std::filesystem::path ini = IniPath(state);
  const std::string section = SkillSection(state);
  // Three columns that line up in a font whose letters are all as wide: the places and the
  // cash to the right, the names to the left, nine blanks after the longest name.
  std::string names[kHallOfFamePlaces + 1], cashes[kHallOfFamePlaces + 1];
  size_t nameWidth = 0, cashWidth = 0;
  for (int i = 1; i <= kHallOfFamePlaces; ++i) {
    names[i] = ReadValue(ini, section, NameKey(i));
    cashes[i] = ReadValue(ini, section, CashKey(i));
    nameWidth = std::max(nameWidth, Letters(names[i]));
    cashWidth = std::max(cashWidth, Letters(cashes[i]));
  }
  const size_t placeWidth = std::to_string(kHallOfFamePlaces).size() + 1;
  std::string text = "Congratulations! You've reached Y2K!";
  for (int i = 1; i <= kHallOfFamePlaces; ++i) {
    const std::string place = std::to_string(i) + ".";
    text += "\r\n" + std::string(placeWidth - place.size(), ' ') + place + " " + names[i] +
            std::string(nameWidth - Letters(names[i]) + 9 + cashWidth - Letters(cashes[i]), ' ') +
            cashes[i];
  }
  return text;
}

void HallOfFame(GameState& state, Frontend& frontend, WriteFaults* faults) {
  const std::filesystem::path ini = IniPath(state);
  const std::string section = SkillSection(state);
  const std::string holder = state.PlayerName + "/" + state.FirmName;
  const std::string cash = std::to_string(state.CurCash);

  // Walk up from the last place; each place the firm beats moves down one and the firm takes
  // it. The walk runs on the list as read, and the changed keys are written in one rewrite
  // of kbx.ini, so a failed write leaves the whole list as it was.
  std::string names[kHallOfFamePlaces + 1], cashes[kHallOfFamePlaces + 1];
  for (int i = 1; i <= kHallOfFamePlaces; ++i) {
    names[i] = ReadValue(ini, section, NameKey(i));
    cashes[i] = ReadValue(ini, section, CashKey(i));
  }
  std::vector<std::pair<std::string, std::string>> writes;
  auto write = [&](int place, const std::string& name, const std::string& money) {
    names[place] = name;
    cashes[place] = money;
    writes.emplace_back(NameKey(place), name);
    writes.emplace_back(CashKey(place), money);
  };
  for (int i = kHallOfFamePlaces; i >= 1; --i) {
    // A missing or damaged cash value reads as 0.
    if (static_cast<double>(state.CurCash) <= Val(cashes[i])) continue;
    if (i != kHallOfFamePlaces) write(i + 1, names[i], cashes[i]);
    write(i, holder, cash);
  }
  std::string error;
  // A headless game (the simulator) shows the list but never changes it.
  const bool written =
      writes.empty() || !state.writeHallOfFame || WriteValues(ini, section, writes, &error, faults);
  if (!written)
    frontend.Message("The Hall of Fame could not be written to kbx.ini.\r\n" + error,
                     "Hall Of Fame", Icon::kWarning);
  frontend.Message(HallOfFameText(state), "Hall Of Fame", Icon::kNone);
}

}  // namespace kbx
