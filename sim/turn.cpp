/*
 * Runs the game's weekly turn and the steps that can be called on their own. EndOfTurn is the only
 * caller here of the other functions, and its order matters: the calendar moves first, wages are
 * paid next, then development, rivals, exhibitions, sales and AddPrg, and the running costs are
 * charged last, so they count only the staff left after firings. The turnRunning flag in the
 * session is shared with TurnGuard and stops a second turn from starting inside the first.
 */
#include "sim/turn.h"

#include "core/budget.h"
#include "core/calendar.h"
#include "core/history.h"
#include "core/numbers.h"
#include "market/review.h"
#include "market/sales.h"
#include "sim/content_update.h"
#include "sim/development.h"
#include "sim/expo.h"
#include "sim/hall_of_fame.h"
#include "sim/new_game.h"
#include "sim/rivals.h"

namespace kbx {

namespace {

// Marks the turn as running for as long as it lives, however the turn ends.
class TurnGuard {
 public:
  // The flag is set on construction and cleared on destruction, so the early bankrupt return in
  // EndOfTurn also clears it.
  explicit TurnGuard(GameState& state) : state_(state) { state_.session.turnRunning = true; }
  ~TurnGuard() { state_.session.turnRunning = false; }
  // Copying is deleted because two guards would each clear the one flag, and the first to die
  // would end the turn too early.
  TurnGuard(const TurnGuard&) = delete;
  TurnGuard& operator=(const TurnGuard&) = delete;

 private:
  GameState& state_;
};

// Pays each member in collection order. When a member is fired, erase moves the next member into
// index k, so k is not advanced. Two members at index 0 and 1: if index 0 is fired, the old index
// 1 is checked next at index 0.
void PayCollection(GameState& state, Frontend& frontend, std::vector<StaffMember>& staff,
                   const char* role) {
  // Every member is examined once; a fired member's place is taken by the next one.
  for (size_t k = 0; k < staff.size();) {
    const StaffMember& member = staff[k];
    // A member is fired only when the cash is strictly below his pay; pay equal to the cash is
    // still paid.
    if (state.CurCash < member.Pay) {
      frontend.Message(role + member.Name + " fired - not enough cash!", "Fired!", Icon::kWarning);
      staff.erase(staff.begin() + static_cast<std::ptrdiff_t>(k));
    } else {
      Spend(state, &BudgetTable::Wages, member.Pay);
      ++k;
    }
  }
}

}  // namespace

// Weeks run from 1 to 4, and the week budget is cleared on every call. Week 4 of month 12 in 1981
// becomes week 1 of month 1 in 1982, and the week, month and year periods are all cleared.
void AdvanceCalendar(GameState& state) {
  CurDate& date = state.curDate;
  ++date.Week;
  ClearBudgetPeriod(state.Budget, &BudgetEntry::Week);
  if (date.Week < 5) return;
  date.Week = 1;
  ++date.Month;
  ClearBudgetPeriod(state.Budget, &BudgetEntry::Month);
  if (date.Month == 13) {
    date.Month = 1;
    // The sum is taken in 64 bits and clamped, so the year stops at 32767 instead of wrapping.
    date.Year = Clamp16(static_cast<int64_t>(date.Year) + 1);
    ClearBudgetPeriod(state.Budget, &BudgetEntry::Year);
  }
  // This runs only when a month begins (the return above skips it), and it runs after the date has
  // moved, so the header carries the new month.
  state.session.MagazineText = MagazineHeader(state, date);
}

void PayWages(GameState& state, Frontend& frontend) {
  PayCollection(state, frontend, state.Programmers, "Programmer ");
  PayCollection(state, frontend, state.Designers, "Designer ");
  PayCollection(state, frontend, state.Testers, "Quality Assurant ");
}

// The sum is taken in 64 bits and clamped to int32. Example: TechCash 271, Maintenance 37 and 3
// staff give 271 + 3 × 37 = 382.
int32_t RunningCosts(const GameState& state) {
  const int64_t staff = static_cast<int64_t>(state.Programmers.size()) +
                        static_cast<int64_t>(state.Designers.size()) +
                        static_cast<int64_t>(state.Testers.size());
  return Clamp32(state.tuning.TechCash + staff * state.tuning.Maintenance);
}

int32_t WeeklyWages(const GameState& state) {
  int64_t wages = 0;
  for (const auto* staff : {&state.Programmers, &state.Designers, &state.Testers})
    for (const StaffMember& member : *staff) wages += member.Pay;
  return Clamp32(wages);
}

// Example: 32760 + 10 is clamped to 32767.
int16_t NextMaxTech(int16_t maxTech, int16_t techSpeed) {
  return Clamp16(static_cast<int64_t>(maxTech) + techSpeed);
}

TurnResult EndOfTurn(GameState& state, Frontend& frontend) {
  // A turn that is already running returns before anything in the state is touched.
  if (state.session.turnRunning) return TurnResult::kNotStarted;
  TurnGuard guard(state);
  // The week's rules see kbx.ini and the name files as they stand at its start.
  UpdateContent(state, frontend);

  // What the player booked since the last turn belongs to the week that is ending.
  if (state.session.recordHistory) CloseWeek(state);
  AdvanceCalendar(state);
  frontend.ShowDate(DateText(state.curDate));
  frontend.Repaint();

  PayWages(state, frontend);
  DevelopmentStep(state);
  StageScan(state, frontend);
  RivalRelease(state, frontend);
  ExhibitionCheck(state, frontend);

  frontend.BeginWait();
  frontend.Repaint();
  Sales(state);
  frontend.EndWait();

  AddPrg(state);

  const int32_t cost = RunningCosts(state);
  // On bankruptcy the cost is not spent, and the magazine, MaxTech and Hall of Fame steps are
  // skipped.
  if (state.CurCash < cost) {
    frontend.Message("You are bankrupt. Game over.", kProgramTitle, Icon::kNone);
    if (state.session.recordHistory) RecordWeek(state);  // the firm's last week
    return TurnResult::kBankrupt;
  }
  Spend(state, &BudgetTable::OtherLosses, cost);

  // The column was started when the month began and is shown in its last week.
  if (state.curDate.Week == 4) frontend.ShowMagazine(state.session.MagazineText);
  state.MaxTech = NextMaxTech(state.MaxTech, state.tuning.TechSpeed);
  frontend.ShowCash(CashText(state.CurCash));
  if (IsHallOfFameWeek(state)) HallOfFame(state, frontend);
  if (state.session.recordHistory) RecordWeek(state);
  return TurnResult::kContinue;
}

}  // namespace kbx
