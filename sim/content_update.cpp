/*
 * Both entry points reread the content and then warn about each reading problem the player has not
 * yet been told of. Only the ending sentence of the warning differs between them.
 */
#include "sim/content_update.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "files/content_file.h"
#include "files/game_folder.h"

namespace kbx {

namespace {

void TellProblems(ContentHolder& holder, Frontend& frontend, std::string_view outcome) {
  for (const std::string& problem : holder.problems)
    if (std::find(holder.told.begin(), holder.told.end(), problem) == holder.told.end())
      frontend.Message(problem + "\r\n" + std::string(outcome), kIniFile, Icon::kWarning);
  // The told list is replaced by the current problems, not added to. A problem that clears drops
  // out of it, so if it returns it no longer matches and is warned of again.
  holder.told = holder.problems;
}

}  // namespace

void UpdateContent(GameState& state, Frontend& frontend) {
  RefreshContent(state.session);
  TellProblems(state.session.content, frontend,
               "Until it is mended the game goes on with what it read before.");
}

void ReadNewGameContent(GameState& state, Frontend& frontend) {
  RenewContent(state.session);
  TellProblems(state.session.content, frontend, "Until it is mended the game goes on without it.");
}

}  // namespace kbx
