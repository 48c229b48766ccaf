#include "sim/hall_of_fame.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/numbers.h"
#include "files/game_folder.h"
#include "files/tuning_file.h"
#include "sim/content_update.h"

namespace kbx {

namespace {

std::string Holder(const GameState& state) { return state.PlayerName + "/" + state.FirmName; }

// A place's cash for comparing: a missing or damaged value counts as 0.
double CashOf(const HallOfFameEntry& entry) { return Val(entry.cash); }

// A place's cash as a repaired list writes it: a whole number.
std::string RepairedCash(const std::string& cash) {
  const std::optional<double> whole = WholeNumber(cash);
  if (whole && *whole == static_cast<double>(Int(*whole))) return cash;
  return std::to_string(Int(Val(cash)));
}

}  // namespace

bool IsHallOfFameWeek(const GameState& state) {
  if (state.curDate.Month != 1 || state.curDate.Week != 1) return false;
  const double year = state.session.content.Current().hofYear;
  return year != 0 && static_cast<double>(state.curDate.Year) == year;
}

bool IsThisCareer(const HallOfFameEntry& entry, const GameState& state) {
  if (!entry.career.empty() && entry.career == state.session.career.id) return true;
  const bool byName =
      entry.career.empty() || state.session.career.id.empty() || state.session.career.matchByName;
  return byName && entry.holder == Holder(state);
}

std::vector<HallOfFameEntry> EnterHallOfFame(const std::vector<HallOfFameEntry>& places,
                                             const GameState& state) {
  const double cash = static_cast<double>(state.CurCash);
  std::vector<HallOfFameEntry> others;
  bool holdsAPlace = false;
  double best = 0;
  for (const HallOfFameEntry& entry : places) {
    if (IsThisCareer(entry, state)) {
      best = holdsAPlace ? std::max(best, CashOf(entry)) : CashOf(entry);
      holdsAPlace = true;
    } else {
      others.push_back(entry);
    }
  }
  // The better of the two stays: no more cash than before leaves the list as it is.
  if (holdsAPlace && cash <= best) return {};
  std::stable_sort(
      others.begin(), others.end(),
      [](const HallOfFameEntry& a, const HallOfFameEntry& b) { return CashOf(a) > CashOf(b); });
  const auto at = std::find_if(others.begin(), others.end(),
                               [cash](const HallOfFameEntry& e) { return cash > CashOf(e); });
  const auto place = at - others.begin();
  if (place >= kHallOfFamePlaces) return {};  // beats no place
  others.insert(
      at, HallOfFameEntry{Holder(state), std::to_string(state.CurCash), state.session.career.id});
  others.resize(kHallOfFamePlaces, HallOfFameEntry{"", "0", ""});
  for (HallOfFameEntry& entry : others) entry.cash = RepairedCash(entry.cash);
  return others;
}

void HallOfFame(GameState& state, Frontend& frontend, WriteFaults* faults) {
  // The list is entered as kbx.ini has it now, so that the rewrite loses no edit made to it
  // since the week began.
  UpdateContent(state, frontend);
  const std::string section = SkillSection(state);
  // The new list is worked out on the list as read and written in one rewrite of kbx.ini, so
  // a failed write leaves the whole list as it was.
  const std::vector<HallOfFameEntry> entered =
      EnterHallOfFame(state.session.content.Current().PlacesOf(section), state);
  // A headless game (the simulator) shows the list but never changes it.
  if (!entered.empty() && state.session.writeHallOfFame) {
    std::string error;
    if (WriteHallOfFame(IniPath(state), section, entered, &error, faults))
      UpdateContent(state, frontend);  // the list is shown as kbx.ini now has it
    else
      frontend.Message("The Hall of Fame could not be written to kbx.ini.\r\n" + error,
                       "Hall Of Fame", Icon::kWarning);
  }
  frontend.ShowTable(HallOfFameTable(state));
}

int HallOfFamePlace(const GameState& state) {
  const std::vector<HallOfFameEntry>& places =
      state.session.content.Current().PlacesOf(SkillSection(state));
  for (size_t i = 0; i < places.size(); ++i)
    if (IsThisCareer(places[i], state)) return static_cast<int>(i) + 1;
  return 0;
}

std::string HallOfFameCashText(std::string_view cash) {
  const std::optional<double> whole = WholeNumber(cash);
  if (!whole || *whole != static_cast<double>(Int(*whole))) return std::string(cash);
  return GroupedText(Int(*whole)) + "$";
}

Table HallOfFameTable(const GameState& state) {
  Table table{"Hall Of Fame",
              "Congratulations! You've reached Y2K!",
              {{"Place", Align::kRight}, {"Player/Firm"}, {"Cash", Align::kRight}},
              {}};
  const std::vector<HallOfFameEntry>& places =
      state.session.content.Current().PlacesOf(SkillSection(state));
  for (size_t i = 0; i < places.size(); ++i)
    table.rows.push_back(
        {std::to_string(i + 1) + ".", places[i].holder, HallOfFameCashText(places[i].cash)});
  return table;
}

}  // namespace kbx
