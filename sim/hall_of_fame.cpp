#include "sim/hall_of_fame.h"

#include <utility>
#include <vector>

#include "core/numbers.h"
#include "files/game_folder.h"
#include "files/sectioned_file.h"
#include "files/tuning_file.h"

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

Table HallOfFameTable(const GameState& state) {
  const std::filesystem::path ini = IniPath(state);
  const std::string section = SkillSection(state);
  Table table{"Hall Of Fame",
              "Congratulations! You've reached Y2K!",
              {{"Place", Align::kRight}, {"Player/Firm"}, {"Cash", Align::kRight}},
              {}};
  for (int i = 1; i <= kHallOfFamePlaces; ++i)
    table.rows.push_back({std::to_string(i) + ".", ReadValue(ini, section, NameKey(i)),
                          ReadValue(ini, section, CashKey(i))});
  return table;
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
  frontend.ShowTable(HallOfFameTable(state));
}

}  // namespace kbx
