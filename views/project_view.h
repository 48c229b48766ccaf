// What the projects window shows: the list of unreleased projects and the details of the chosen
// one, and the choice of a project's programming and design teams.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/frontend.h"
#include "core/game_state.h"
#include "sim/commands.h"
#include "sim/selection.h"

namespace kbx {

// The list rows: the names of the projects not yet released, in index order.
std::vector<std::string> ProjectRows(const GameState& state);

// The project that list row `row` (0-based) names; 0 when there is no such row.
int16_t ProjectOfRow(const GameState& state, int row);

// "Not ready for announcement", "In progress", "Ready for announcement" or "Testing".
std::string StageText(int16_t stage);

// The stage as the project window shows it: StageText, and for a game in testing the weeks
// until its release as the player counts them, "Testing, release in 4 weeks": the game goes
// onto the market in the turn that many presses of "Next week" from now.
std::string StageLine(const Project& project);

// The publisher under contract, or "None".
std::string PublisherText(const GameState& state, const Project& project);

// "60%": the quality bought at creation.
std::string QualityText(const Project& project);

// The technology as a percentage of the present maximum, rounded: "75%". It falls as the
// maximum grows.
std::string TechText(const GameState& state, const Project& project);

// "Action: 60%, Strategy: 30% Logic: 10%. (Squad command)".
std::string GenreText(const Project& project);

// A progress bar: the filled part of the box (0 to 1) and the tooltip percentage. Nothing
// needed counts as done: a full bar and 100%.
struct Progress {
  double fraction = 0;
  int percent = 0;
};
Progress ProgressOf(int32_t done, int32_t needed);

// The selection list's caption for a team (kSelectProgrammers or kSelectDesigners): "Choose
// programmers..." or "Choose designers...".
std::string TeamCaption(int mode);

// Takes every member of the team (mode 1 programmers, 2 designers) off `project`; everyone
// keeps his place in the staff.
void ReleaseTeam(GameState& state, int mode, int16_t project);

// The mark of a member who worked on the project until its team list opened.
inline constexpr char kWasOnProject[] = " (was on this project)";

// Takes kWasOnProject off the end of a team list's row; true when it was there.
bool TakeWasOnProjectMark(std::string& row);

// Whether each member of the staff of `mode` (1 programmers, 2 designers) works on `project`.
std::vector<bool> TeamMembers(const GameState& state, int mode, int16_t project);

// Select Programmers / Select Designers: releases the project's team and lets the player choose
// the new one in the selection list, its former members marked. With no project chosen (0) the
// chosen members leave their projects. A project in testing or released keeps its team, and a
// project the game does not have has none; nothing happens and false comes back.
bool SelectTeam(GameState& state, Frontend& frontend, int mode, int16_t project);
// The same, the freeing of the team and the choice issued as commands to `commands`; the list
// is shown through `frontend`.
bool SelectTeam(CommandIssuer& commands, Frontend& frontend, int mode, int16_t project);

}  // namespace kbx
