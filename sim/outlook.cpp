#include "sim/outlook.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/budget.h"
#include "core/calendar.h"
#include "core/numbers.h"
#include "market/estimates.h"
#include "sim/development.h"
#include "sim/new_project.h"
#include "sim/turn.h"

namespace kbx {

namespace {

constexpr int kWeeksAYear = 48;
constexpr int kIncomeWeeks = 4;

// Whole weeks of work left at `pace` points a week; nullopt when work is left and nobody does
// it.
std::optional<int32_t> WeeksOfWork(int64_t left, double pace) {
  if (left <= 0) return 0;
  if (!(pace > 0)) return std::nullopt;
  const double weeks = std::ceil(static_cast<double>(left) / pace);
  if (weeks > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(weeks);
}

std::optional<int32_t> LongerOf(std::optional<int32_t> a, std::optional<int32_t> b) {
  if (!a || !b) return std::nullopt;
  return std::max(*a, *b);
}

// Turns from now until the one that finishes beta-testing of `betaWeeks` weeks begun in the
// turn `start` turns from now: a count above 0 runs down one a turn and the project is
// released in the turn that finds it at 0; with 0 it is released in the same turn.
int64_t ReleaseTurn(int64_t start, int16_t betaWeeks) {
  return betaWeeks > 0 ? start + betaWeeks + 1 : start;
}

}  // namespace

CurDate DateAfter(const CurDate& date, int32_t weeks) {
  const int64_t n = WeekNumber(date) + weeks;
  const int64_t year = n >= 0 ? n / kWeeksAYear : -((-n + kWeeksAYear - 1) / kWeeksAYear);
  const int64_t inYear = n - year * kWeeksAYear;
  CurDate after;
  after.Year = Clamp16(year);
  after.Month = static_cast<int16_t>(inYear / 4 + 1);
  after.Week = static_cast<int16_t>(inYear % 4 + 1);
  return after;
}

std::optional<NextExhibition> FindNextExhibition(const GameState& state, int32_t minWeeks) {
  minWeeks = std::max(minWeeks, 1);
  const int64_t now = WeekNumber(state.curDate);
  std::optional<NextExhibition> next;
  for (int e = 1; e <= kExpoCount; ++e) {
    const Expo& expo = state.Expos[e];
    if (expo.Month < 1 || expo.Month > 12 || expo.Week < 1 || expo.Week > 4) continue;
    const CurDate thisYear{expo.Month, state.curDate.Year, expo.Week};
    int64_t away = WeekNumber(thisYear) - now;
    if (away < minWeeks) away += ((minWeeks - away + kWeeksAYear - 1) / kWeeksAYear) * kWeeksAYear;
    if (away > std::numeric_limits<int32_t>::max()) continue;
    if (next && away >= next->weeksAway) continue;  // the earlier of two, the first of equals
    NextExhibition found;
    found.expo = e;
    found.name = expo.Name;
    found.weeksAway = static_cast<int32_t>(away);
    found.date = DateAfter(state.curDate, found.weeksAway);
    found.nextYear = found.date.Year != state.curDate.Year;
    next = found;
  }
  return next;
}

CashRunway EstimateRunway(const GameState& state) {
  CashRunway runway;
  runway.weeklyCosts = AddMoney(WeeklyWages(state), RunningCosts(state));

  // The weeks played up to now, newest first; without any, this week's budget.
  int64_t income = 0;
  for (auto week = state.session.history.weeks.rbegin();
       week != state.session.history.weeks.rend() && runway.incomeWeeks < kIncomeWeeks; ++week) {
    if (WeekNumber(week->date) > WeekNumber(state.curDate)) continue;
    income += week->budget.SalesIncome.Week;
    ++runway.incomeWeeks;
  }
  if (runway.incomeWeeks == 0 && state.Budget.SalesIncome.Week != 0) {
    income = state.Budget.SalesIncome.Week;
    runway.incomeWeeks = 1;
  }
  if (runway.incomeWeeks > 0)
    runway.averageIncome = static_cast<double>(income) / runway.incomeWeeks;

  const double burn = runway.weeklyCosts - runway.averageIncome;
  runway.safe = !(burn > 0);
  if (!runway.safe && state.CurCash > 0)
    runway.weeks = static_cast<int32_t>(std::floor(state.CurCash / burn));
  return runway;
}

QualityMark FindQualityMark(const GameState& state, double money) {
  // A quality that passes every buyer's quality test.
  const auto passes = [&state](int32_t quality) {
    return QualityPassShare(QualityClass(state, quality)) >= 1.0;
  };
  QualityMark mark;
  mark.reached = passes(QualityPercent(state, money));
  for (int32_t q = 0; q <= 99 && !mark.quality; ++q)
    if (passes(q)) mark.quality = q;
  if (!mark.quality) return mark;
  // The percent bought never falls as the money grows; the least money is found by halving.
  int64_t low = 0;
  int64_t high = std::numeric_limits<int32_t>::max();
  if (QualityPercent(state, static_cast<double>(high)) < *mark.quality) return mark;
  while (low < high) {
    const int64_t middle = low + (high - low) / 2;
    if (QualityPercent(state, static_cast<double>(middle)) >= *mark.quality)
      high = middle;
    else
      low = middle + 1;
  }
  mark.money = static_cast<int32_t>(low);
  return mark;
}

TeamPace PaceOf(const GameState& state, int16_t project) {
  TeamPace pace;
  auto add = [&](const std::vector<StaffMember>& staff, double& points) {
    for (const StaffMember& member : staff) {
      if (project == 0 || member.Project == project) points += member.Skill;
    }
  };
  add(state.Programmers, pace.programming);
  add(state.Designers, pace.design);
  return pace;
}

std::optional<ReleaseEstimate> EstimateRelease(const GameState& state, const Project& project,
                                               const TeamPace& pace, int16_t betaWeeks) {
  betaWeeks = std::max<int16_t>(betaWeeks, 0);
  const int64_t prgCap = PrgAnnounceCap(state, project);
  const int64_t desCap = DesAnnounceCap(state, project);
  ReleaseEstimate estimate;
  int64_t turn = 0;  // the turn, from now, that moves the project to beta-testing
  switch (project.Stage) {
    case kStageDeveloping:
    case kStageReady: {
      std::optional<int32_t> ready = 0;
      if (project.Stage == kStageDeveloping) {
        ready = LongerOf(WeeksOfWork(prgCap - project.PrgDone, pace.programming),
                         WeeksOfWork(desCap - project.DesDone, pace.design));
        if (!ready) return std::nullopt;
      }
      // The turn's stage scan marks it ready, and the exhibition check of the same turn may
      // show it.
      estimate.exhibition = FindNextExhibition(state, *ready);
      if (!estimate.exhibition) return std::nullopt;
      const std::optional<int32_t> rest =
          LongerOf(WeeksOfWork(project.PrgNeeded - prgCap, pace.programming),
                   WeeksOfWork(project.DesNeeded - desCap, pace.design));
      if (!rest) return std::nullopt;
      // Signed at the exhibition, after that turn's stage scan: the next scan is the earliest
      // that starts the testing.
      turn = static_cast<int64_t>(estimate.exhibition->weeksAway) + std::max(*rest, 1);
      break;
    }
    case kStageContract: {
      const std::optional<int32_t> rest =
          LongerOf(WeeksOfWork(project.PrgNeeded - project.PrgDone, pace.programming),
                   WeeksOfWork(project.DesNeeded - project.DesDone, pace.design));
      if (!rest) return std::nullopt;
      turn = std::max(*rest, 1);
      break;
    }
    case kStageTesting:
      // The count left runs down one a turn from the next turn on; the turn that finds it at 0
      // releases the game.
      estimate.weeks = project.BetaWeeks > 0 ? project.BetaWeeks + 1 : 1;
      estimate.date = DateAfter(state.curDate, estimate.weeks);
      return estimate;
    default:
      return std::nullopt;
  }
  const int64_t release = ReleaseTurn(turn, betaWeeks);
  if (release > std::numeric_limits<int32_t>::max()) return std::nullopt;
  estimate.weeks = static_cast<int32_t>(release);
  estimate.date = DateAfter(state.curDate, estimate.weeks);
  return estimate;
}

int16_t MaxTechForSalesIn(const GameState& state, int32_t weeks) {
  int16_t maxTech = state.MaxTech;
  for (int32_t grown = 1; grown < weeks; ++grown) {
    const int16_t next = NextMaxTech(maxTech, state.tuning.TechSpeed);
    if (next == maxTech) break;  // it stands still (no growth, or the edge of its field)
    maxTech = next;
  }
  return maxTech;
}

}  // namespace kbx
