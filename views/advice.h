// The one most useful sentence of the week for the main window, picked by a small table of
// rules from plain figures. It draws no random number and changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace kbx {

// The firm's own game in stock, with the shares of buyers whose price and quality tests it
// passes.
struct StockGameShares {
  std::string name;
  std::optional<double> priceShare;    // nullopt: not known
  std::optional<double> qualityShare;  // nullopt: not known
};

// Programmers and designers who make no points this week, and why.
struct IdleTeam {
  std::string project;  // empty: they have no project
  int programmers = 0;
  int designers = 0;
  bool waitsForContract = false;  // their part is done until the project is signed
};

// A project whose development ends soon with no free tester to beta-test it.
struct TesterNeeded {
  std::string project;
  int32_t weeks = 0;  // turns until its development ends
};

struct AdviceFacts {
  bool cashSafe = true;                      // the income covers the weekly costs
  int32_t cashWeeks = 0;                     // when not safe: the weeks the cash lasts
  std::optional<int32_t> weeksToExhibition;  // nullopt: no exhibition has a date
  std::string exhibitionName;
  std::vector<std::string> projectsWithNobody;  // in development or under contract, no staff
  std::vector<std::string> readyGames;          // ready for announcement, waiting
  std::vector<StockGameShares> stock;           // the firm's newest game, while it is in stock
  std::vector<IdleTeam> idle;                   // those with no project first
  std::vector<TesterNeeded> testerNeeded;
  bool projectUnderWay = false;  // a project in development, ready or under contract
  bool anyStaff = false;
};

// The rules, most urgent first.
enum class AdviceKind {
  kNothing,
  kProjectWithNobody,
  kIdleStaff,             // programmers or designers make nothing this week
  kNoTesterSoon,          // development ends soon and no tester is free
  kCashBeforeExhibition,  // the cash runs out before the next exhibition (or soon)
  kReadyGameWaits,        // a finished game waits months for an exhibition
  kStockFailsQuality,     // the newest game passes almost no buyer's quality test
  kStockFailsPrice,       // ... or price test
  kNoProject,             // nothing is being made: the firm only pays
};

struct Advice {
  AdviceKind kind = AdviceKind::kNothing;
  std::string text;
};

// Below this share of buyers a test counts as passing almost nobody.
inline constexpr double kAlmostNoBuyers = 0.05;
// A ready game waits "months" when the next exhibition is more than this many weeks away.
inline constexpr int32_t kLongWait = 4;
// Without an exhibition date, the cash is short when it lasts fewer weeks than this.
inline constexpr int32_t kShortCash = 8;
// A project whose development ends within this many weeks needs its tester now.
inline constexpr int32_t kTesterWarningWeeks = 6;

// The first rule of the table that applies, in the order of AdviceKind.
Advice PickAdvice(const AdviceFacts& facts);

// The figures from the game as it stands, worked out afresh each time, so a remark goes as soon
// as its cause does. The shares of the newest game in stock are worked out exactly from the
// buyers' price and quality tests; an older game is no longer the player's concern.
AdviceFacts AdviceFactsOf(const GameState& state);

}  // namespace kbx
