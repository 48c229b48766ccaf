// Designing a new project: the genre shares, the rules of the new-project window's boxes, the
// points the project will need, and the creation of the project itself.
//
// Every box of the new-project window has a rule that runs on each change of its text. A rule
// may put a new text into its box, and that new text runs the rule again; the functions below
// return the text at which the box finally comes to rest (nullopt when the text already rests),
// so a window sets the text once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"

namespace kbx {

// The genre mix of a design; the three shares add up to 1. A new design is pure action.
struct GenreShares {
  float Action = 1;
  float Strategy = 0;
  float Logic = 0;
};

// Everything the player has chosen in the new-project window.
struct NewProjectInput {
  GenreShares shares;
  double quality = 0;  // money spent on quality: the value of the quality box
  double tech = 0;     // technology percentage: the value of the technology box
  std::string name;
  bool compatible = false;  // "Make engine compartible with future projects"
};

// The points a design will need.
struct ProjectPoints {
  int32_t Prg = 0;
  int32_t Des = 0;
};

// The initial texts of the boxes.
inline constexpr std::string_view kInitialAction = "1";
inline constexpr std::string_view kInitialStrategy = "0";
inline constexpr std::string_view kInitialLogic = "0";
inline constexpr std::string_view kInitialQuality = "0";

// The longest text a number box takes; longer numbers mean nothing to the game.
inline constexpr int kNumberBoxLength = 12;

// The refusal when the quality money is more than the cash.
inline constexpr std::string_view kCannotAffordQuality = "You can't afford this Quality!";
inline constexpr std::string_view kNewProjectErrorTitle = "ERROR!";

// Genre box (Action, Strategy or Logic): a negative value turns into "0".
std::optional<std::string> GenreBoxRest(std::string_view text);

// Quality box: a negative value turns into "0", one above the cash into the cash. When the cash
// itself is negative the box rests at 0.
std::optional<std::string> QualityBoxRest(std::string_view text, int32_t cash);

// Technology box: a value above 100 loses its last digit (150 becomes 15, 1000 becomes 100)
// until it is at most 100; a value below `t0` is raised to `t0`. When `t0` itself is above 100
// the box rests at `t0`.
std::optional<std::string> TechBoxRest(std::string_view text, int t0);

// The lowest technology percentage a new project may choose: the firm's own technology as a
// whole percentage of the present maximum.
int TechMinimum(const GameState& state);

// The shares of the three genre values. When they add up to 0 there is no mix and nullopt
// comes back (the window keeps its previous shares).
std::optional<GenreShares> ComputeShares(double action, double strategy, double logic);

// The quality percentage that `quality` money buys: Int(100 × (1 − QualExp ^ (−quality / 5000))).
int32_t QualityPercent(const GameState& state, double quality);
// As the quality label shows it: "50%".
std::string QualityLabel(const GameState& state, double quality);

// Programming and design points of a design. The engine-compatibility option doubles the
// technology bonus.
ProjectPoints CalcPoints(const GameState& state, const NewProjectInput& input);

// A project name as stored: typed text stays on one line, so line breaks are removed.
std::string ProjectName(std::string_view typed);

// What became of OK: the new project's index, or the refusal to show (nothing changed).
struct NewProjectResult {
  int16_t project = 0;
  std::string refusal;
};

// Why `input` cannot be a project, whatever the cash: shares that are not a mix adding up to 1,
// negative quality money, a technology outside the range its box rests in. Empty when it can.
// The window's boxes never send such input; the rule refuses it all the same.
std::string NewProjectInputRefusal(const GameState& state, const NewProjectInput& input);

// OK of the new-project window: charges the quality money to ProjectDeveloping and appends a
// project in stage 0 with the designed fields. Refuses when the quality money is more than the
// cash, when the input is refused (above) or when the project table is full.
NewProjectResult CreateProject(GameState& state, const NewProjectInput& input);

}  // namespace kbx
