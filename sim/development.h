// The weekly work on the player's projects: staff add points and bugs, projects change stage,
// and a project whose beta-testing has run out is released onto the market.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/frontend.h"
#include "core/game_state.h"

namespace kbx {

// Points at which a project is ready for announcement: Int(needed × announcement share).
int32_t PrgAnnounceCap(const GameState& state, const Project& project);
int32_t DesAnnounceCap(const GameState& state, const Project& project);

// Programmers, then designers, then testers work on their projects for one week. What each
// member did is kept in lastWeekWork.
void DevelopmentStep(GameState& state);

// Weeks of beta-testing from the player's reply: the leading number rounded; no number, a
// cancelled box or a negative number give 0, and a number beyond the field stops at 32767.
int16_t BetaWeeksFromReply(const std::optional<std::string>& reply);

// Walks the projects in index order and moves each to its next stage when it is due: ready
// for announcement, into beta-testing (asking for the weeks and the testers), or finished.
void StageScan(GameState& state, Frontend& frontend);

// The quality class of a released game whose project bought `quality` percent: quality / 100
// + KQual, rounded (halves to even).
int16_t QualityClass(const GameState& state, int32_t quality);

// Appends the finished project to the market and returns its index in Games; 0 when the
// market is full and nothing was added.
int16_t ReleaseProject(GameState& state, int16_t project);

}  // namespace kbx
