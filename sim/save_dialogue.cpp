/*
 * Runs the save and load commands with the player: a confirmation, a wait box around the file
 * work, then any warning. Saving writes the game, and only then the history and the career
 * identity, showing at most one message for the earliest failure. Loading reports a failure, or on
 * success any note LoadGame returned.
 */
#include "sim/save_dialogue.h"

#include <string>

#include "files/career_file.h"
#include "files/history_file.h"
#include "files/saved_game.h"

namespace kbx {

bool AskAndSave(const GameState& state, Frontend& frontend) {
  if (!frontend.Confirm(Ask::kSave, "Are you sure? This action replaces your previous save!",
                        "Saving...", Buttons::kOkCancel))
    return false;
  frontend.BeginWait();
  // Repainting right after BeginWait lets the wait box appear before the blocking file work
  // starts.
  frontend.Repaint();
  std::string error;
  const bool saved = SaveGame(state, &error);
  // The firm's history goes beside the save, right after it; the save stands either way.
  std::string historyError;
  // Short-circuits, so no history is written when the game itself was not saved.
  const bool historyKept = saved && SaveHistory(state, &historyError);
  // So is the career's identity, by which a career loaded back keeps one Hall of Fame place.
  std::string careerError;
  const bool careerKept = saved && SaveCareer(state, &careerError);
  frontend.EndWait();
  if (!saved) frontend.Message("The game was not saved.\r\n" + error, "Error!", Icon::kWarning);
  if (saved && !historyKept)
    frontend.Message(std::string(kHistoryNotKept) + "\r\n" + historyError, "Saving...",
                     Icon::kWarning);
  // A career failure is reported only when the history was kept, so after a history failure the
  // career error goes unshown.
  if (saved && historyKept && !careerKept)
    frontend.Message(std::string(kCareerNotKept) + "\r\n" + careerError, "Saving...",
                     Icon::kWarning);
  // Reflects only the game save; a failure of the history or the career does not make it false.
  return saved;
}

bool AskAndLoad(GameState& state, Frontend& frontend) {
  if (!frontend.Confirm(Ask::kLoad, "Are you sure?", "Load game...", Buttons::kOkCancel))
    return false;
  frontend.BeginWait();
  frontend.Repaint();
  std::string error;
  std::string note;
  const bool loaded = LoadGame(state, &error, &note);
  frontend.EndWait();
  if (!loaded)
    frontend.Message("The saved game was not loaded; the game goes on as it was.\r\n" + error,
                     "Error!", Icon::kWarning);
  if (loaded && !note.empty()) frontend.Message(note, "Load game...", Icon::kWarning);
  return loaded;
}

}  // namespace kbx
