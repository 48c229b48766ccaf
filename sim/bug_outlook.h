// The bugs a project will carry, worked out before they are made: those its programmers will
// still make until development ends, and those its testers will remove in the weeks of
// beta-testing. Each member's week is played as the development step plays it, with his
// average points and bugs in place of the chance, on a copy: nothing of the game changes and
// no number of its chance is drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/game_state.h"

namespace kbx {

// Estimates that would take longer than this many weeks are not made.
inline constexpr int32_t kLongestBugEstimate = 52 * 100;

// The skills of the staff (kSelectProgrammers, kSelectDesigners or kSelectTesters) who work on
// `project`, or of those who work on none when `project` is 0, in the staff's order.
std::vector<int16_t> TeamSkills(const GameState& state, int mode, int16_t project);

// The bugs `project` will hold when its development ends, with `programmers` (their skills)
// on it every week from now on and a contract signed as soon as it is ready. Its bugs as they
// are once development has ended. nullopt when programming is left and nobody does it, or it
// would take longer than kLongestBugEstimate weeks.
std::optional<double> BugsWhenDeveloped(const GameState& state, const Project& project,
                                        const std::vector<int16_t>& programmers);

// The bugs left after `weeks` weeks of testing by `testers` (their skills), starting from
// `bugs`; never below 0.
double BugsAfterTesting(const Tuning& tuning, double bugs, const std::vector<int16_t>& testers,
                        int32_t weeks);

// The weeks the testers work when the player types `typed` weeks of beta-testing: the turns
// from the next one to the one that releases the game, typed + 1; none when typed is 0 (the
// game is released in the same turn, untested).
int32_t TestingWeeksFor(int16_t typed);

// The testing the help recommends. A game under test sells nothing, so it is tested until the
// bugs expected at release keep nine in ten of the buyers and reviewers who weigh bugs from
// meeting one (BugsWanted), and never for more than kLongestRecommendedTesting weeks typed.
inline constexpr double kBugFactorWanted = 0.9;
inline constexpr int16_t kLongestRecommendedTesting = 8;

// The bugs a released game may carry and still keep kBugFactorWanted of those who weigh bugs;
// infinite when bugs cost nothing (BugsMod or SBugs not above 0).
double BugsWanted(const Tuning& tuning);

// The weeks to type so that `bugs` come down to BugsWanted with `testers` (their skills): 0
// when they already do or nobody tests, kLongestRecommendedTesting at most.
int16_t RecommendedTestingWeeks(const Tuning& tuning, double bugs,
                                const std::vector<int16_t>& testers);

}  // namespace kbx
