// The player's commands: every change a player makes outside the weekly turn, as a plain value,
// and the one function that carries a command out through the game's rules. The windows and the
// automatic players issue commands, so a career can be written down and played again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/frontend.h"
#include "core/game_state.h"
#include "files/journal_file.h"
#include "sim/hiring.h"
#include "sim/new_project.h"
#include "sim/turn.h"

namespace kbx {

// Hires candidate `candidate` (1 to kCandidateCount) of `kind`.
struct HireCommand {
  StaffKind kind = StaffKind::kProgrammer;
  int candidate = 0;
};

// Fires member `member` (1-based) of the staff of `kind`.
struct FireCommand {
  StaffKind kind = StaffKind::kProgrammer;
  int member = 0;
};

// OK of the new-project window with the boxes as the player left them.
struct StartProjectCommand {
  NewProjectInput input;
};

// The rows of the staff list chosen for `project` (0: none) in a staff mode (1 to 3).
struct ChooseTeamCommand {
  int mode = 0;
  int16_t project = 0;
  std::vector<int> rows;
};

// The end of the week: the weekly turn.
struct EndWeekCommand {};

// Save and Load as the main window offers them; the confirmation is asked through Frontend.
struct SaveCommand {};
struct LoadCommand {};

// A new game of difficulty `skill` ("<EASY>" …; empty: the one in kbx.ini) from `seed`. The
// player's and the firm's names are asked through Frontend, as at every new game.
struct NewGameCommand {
  std::string skill;
  uint64_t seed = 0;
};

using Command = std::variant<HireCommand, FireCommand, StartProjectCommand, ChooseTeamCommand,
                             EndWeekCommand, SaveCommand, LoadCommand, NewGameCommand>;

// What became of a command. `done` is false when the rules refused it or the player declined
// (nothing changed then, except that a declined save or load was asked).
struct CommandOutcome {
  bool done = false;
  HireResult hire = HireResult::kNoRow;     // a hire
  int16_t project = 0;                      // a started project
  std::string refusal;                      // why a project or a team was refused
  TurnResult turn = TurnResult::kContinue;  // the end of a week
};

// Fires member `member` (1-based) of `kind`: he leaves the staff, the others keep their order.
// No money moves. False when there is no such member.
bool FireMember(GameState& state, StaffKind kind, int member);

// Carries `command` out on `state`, talking to the player through `frontend`.
CommandOutcome CarryOut(GameState& state, Frontend& frontend, const Command& command);

// Where the windows and the automatic players issue their commands, for one game and the
// Frontend that talks to its player. This one carries every command out; a journal writes
// each down on the way as well.
class CommandIssuer {
 public:
  CommandIssuer(GameState& state, Frontend& frontend) : state_(state), frontend_(frontend) {}
  virtual ~CommandIssuer() = default;
  CommandIssuer(const CommandIssuer&) = delete;
  CommandIssuer& operator=(const CommandIssuer&) = delete;

  GameState& State() { return state_; }
  const GameState& State() const { return state_; }
  // The Frontend through which the game's rules ask the player.
  virtual Frontend& Asker() { return frontend_; }
  virtual CommandOutcome Issue(const Command& command) {
    return CarryOut(state_, Asker(), command);
  }
  // The player confirmed that he quits: the career ends here.
  virtual void Quit() {}

 private:
  GameState& state_;
  Frontend& frontend_;
};

// A command as one line of readable text (no line break), and back. Numbers are written
// without the player's locale, and a fraction is written so that it reads back exactly.
std::string CommandLine(const Command& command);
std::optional<Command> ParseCommandLine(std::string_view line);

}  // namespace kbx
