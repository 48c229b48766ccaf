// An automatic player: what it does between two turns, and how it answers the questions the
// turn asks (beta-testing weeks, testers, games for an exhibition, publishers' offers).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/frontend.h"
#include "core/game_state.h"
#include "sim/commands.h"

namespace kbx::autoplay {

class Strategy {
 public:
  virtual ~Strategy() = default;

  virtual std::string_view Name() const = 0;
  // The player's moves before the week ends: hiring, new projects, teams, issued as commands.
  virtual void PlayWeek(CommandIssuer& commands) = 0;
  // The same moves carried out on `state` straight away.
  void PlayWeek(GameState& state);
  // Weeks of beta-testing for a project that has just been finished; `prompt` is the
  // question as the window asks it, which names the project.
  virtual int BetaWeeks(const GameState& state, std::string_view prompt) const = 0;
  // Whether to sign an offer.
  virtual bool Accept(const GameState& state, const OfferTerms& terms) const = 0;
};

// The weeks of beta-testing steady types for every game, whatever its bugs.
inline constexpr int kSteadyTestingWeeks = 3;
inline constexpr int kMaxTypedTestingWeeks = 100;

// Never hires, never starts a project.
std::unique_ptr<Strategy> MakeIdle();
// A small team, one project at a time, moderate quality, shows every ready game, signs the
// first offer whose advance is not negative, a few weeks of testing by a tester of its own
// (without `testing`: no tester and no weeks of testing).
// `weeks`: the weeks of beta-testing it types for every game.
std::unique_ptr<Strategy> MakeSteady(bool testing = true, int weeks = kSteadyTestingWeeks);
// Grows the team and runs projects side by side whenever the cash allows: two teams, moved
// on from a game as soon as it waits for a publisher, hired while 26 weeks of outgoings stay
// in the cash; a tester for every two teams and two weeks of testing (none without `testing`).
std::unique_ptr<Strategy> MakeGreedy(bool testing = true);
// Decides only from what the windows show a player: hires by the skills a candidate's money
// allows while the cash runway lasts, spends just the buyers' quality mark, and refuses
// an offer the forecast sees sell nothing at a price few buyers pay.
std::unique_ptr<Strategy> MakePlanner(bool testing = true);

// A strategy's name followed by this plays it without testing its games: "steady:no-testing".
inline constexpr std::string_view kWithoutTesting = ":no-testing";
// Steady's name followed by this and a number types that many weeks of beta-testing for every
// game: "steady:weeks=12".
inline constexpr std::string_view kTestingWeeks = ":weeks=";

// The strategy of that name, or nullptr.
std::unique_ptr<Strategy> MakeStrategy(std::string_view name);
// The names MakeStrategy knows, for --help.
std::vector<std::string> StrategyNames();

}  // namespace kbx::autoplay
