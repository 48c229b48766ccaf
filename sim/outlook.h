// What is coming for the firm, worked out from the game as it stands without changing it: the
// next exhibition, how long the cash lasts, the quality at which every buyer's quality test
// passes, and the week a project would be released at its team's present pace.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/game_state.h"

namespace kbx {

struct NextExhibition {
  int expo = 0;  // index in Expos
  std::string name;
  CurDate date;
  int32_t weeksAway = 0;  // turns until the one that holds it (1 = the next turn)
  bool nextYear = false;  // none is left this year: it is next year's (or a later one's)
};

// The first exhibition that a turn at least `minWeeks` turns from now holds (at least 1: the
// current week's exhibition is over). nullopt when no exhibition has a month and week.
std::optional<NextExhibition> FindNextExhibition(const GameState& state, int32_t minWeeks = 1);

// The weeks the cash lasts at this week's costs.
struct CashRunway {
  int32_t weeklyCosts = 0;   // the wages of today's staff and the running costs
  double averageIncome = 0;  // the average weekly sales income of the weeks below
  int incomeWeeks = 0;       // of how many of the last four weeks (0 at a new game)
  bool safe = false;         // the income covers the costs
  int32_t weeks = 0;         // when not safe: the whole weeks the cash pays for (0 when none)
};

// Costs and income as the turn books them: WeeklyWages and RunningCosts against the sales
// income of the last four weeks played (an advance is paid once and already in the cash, so
// it does not count as income that comes again).
CashRunway EstimateRunway(const GameState& state);

// The quality a new project needs so that its released game passes every buyer's quality test
// (its quality class is 1 or more; with 0 it passes none).
struct QualityMark {
  std::optional<int32_t> quality;  // the lowest quality percent that does; nullopt: none does
  std::optional<int32_t> money;    // the least quality money that buys it; nullopt: none does
  bool reached = false;            // `money` set in the window buys a class of 1 or more
};
QualityMark FindQualityMark(const GameState& state, double money);

// The points a team adds in a week, on average: each member adds Skill × F, and F averages 1.
struct TeamPace {
  double programming = 0;
  double design = 0;
};

// The pace of the programmers and designers on `project`, or of the whole staff when
// `project` is 0.
TeamPace PaceOf(const GameState& state, int16_t project);

// When a project would be released at `pace`, if it is shown at the first exhibition after it
// is ready for announcement, signed there, and beta-tested for `betaWeeks`.
struct ReleaseEstimate {
  std::optional<NextExhibition> exhibition;  // where it is signed; none when already signed
  int32_t weeks = 0;                         // turns until the one that releases it
  CurDate date;
};
// nullopt when the project is already released, no exhibition has a date, or work is left
// that nobody does.
std::optional<ReleaseEstimate> EstimateRelease(const GameState& state, const Project& project,
                                               const TeamPace& pace, int16_t betaWeeks);

// The technology ceiling that the buyers of the turn `weeks` turns from now meet: it grows at
// the end of every turn, after the week's sales (0 and 1 give today's ceiling).
int16_t MaxTechForSalesIn(const GameState& state, int32_t weeks);

// The date `weeks` weeks after `date`.
CurDate DateAfter(const CurDate& date, int32_t weeks);

}  // namespace kbx
