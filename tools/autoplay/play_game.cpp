/*
 * Plays one game without a window. It builds a fresh GameState from the options, reads the content
 * and checks the tuning of the chosen skill section, and refuses to play if any problem is found.
 * It then starts a new game through a command issuer, which journals every command when a journal
 * path is given. Each week the strategy issues its moves and an end-week command follows, until
 * bankruptcy, the first week of the Hall of Fame year, or the week limit. The market's games are
 * then tallied into the result, the last week is closed, and the history (and optionally the whole
 * state) is handed back.
 */
#include "tools/autoplay/play_game.h"

#include <memory>
#include <stdexcept>
#include <system_error>

#include "core/history.h"
#include "core/numbers.h"
#include "core/tuning.h"
#include "files/content_file.h"
#include "files/game_folder.h"
#include "files/tuning_check.h"
#include "files/tuning_file.h"
#include "sim/commands.h"
#include "sim/journaling.h"
#include "tools/autoplay/auto_frontend.h"
#include "tools/autoplay/strategy.h"

namespace kbx::autoplay {

PlayResult PlayGame(const PlayOptions& options, GameState* finalState) {
  std::unique_ptr<Strategy> strategy = MakeStrategy(options.strategy);
  // MakeStrategy gives nullptr both for an unknown name and for a malformed suffix such as
  // "greedy:weeks=3".
  if (!strategy) throw std::invalid_argument("unknown strategy " + options.strategy);

  auto state = std::make_unique<GameState>();
  state->session.folder = options.folder;
  state->session.dataFolder = options.dataFolder;
  state->rng.Seed(options.seed);
  state->session.skillOverride = options.skill;
  state->session.writeHallOfFame = false;
  // A kbx.ini the game refuses is an error, named with its keys: a refused game is no result.
  RenewContent(state->session);
  const std::string skill = SkillSection(*state);
  const std::vector<std::string> problems = CheckTuning(ReadTuning(IniPath(*state), skill), skill);
  if (!problems.empty()) {
    std::string message = TuningMessage(problems);
    // Searching again from `at` is enough, because the "\n" left there cannot begin another
    // "\r\n".
    for (size_t at = message.find("\r\n"); at != std::string::npos; at = message.find("\r\n", at))
      message.replace(at, 2, "\n");
    throw std::runtime_error(message);
  }
  AutoFrontend frontend(*state, *strategy);
  std::unique_ptr<CommandIssuer> issuer;
  if (options.journal.empty()) {
    issuer = std::make_unique<CommandIssuer>(*state, frontend);
  } else {
    // The journal asked for replaces a file of that name (a game would keep it aside).
    std::error_code ignored;
    std::filesystem::remove(options.journal, ignored);
    issuer = std::make_unique<Journaling>(
        *state, frontend, [&](const GameState&) { return options.journal; }, options.program);
  }
  CommandIssuer& commands = *issuer;
  if (!commands.Issue(NewGameCommand{options.skill, options.seed}).done)
    throw std::runtime_error("the game could not be started");
  // The journal writer's failure is looked at only once the new-game command has gone through it.
  if (const auto* journaling = dynamic_cast<const Journaling*>(issuer.get());
      journaling && journaling->Writer().Failed())
    throw std::runtime_error(options.journal.string() + ": " + journaling->Writer().Error());

  PlayResult result;
  result.seed = options.seed;
  result.contentProblems = state->session.content.problems;
  const int hofYear = static_cast<int>(Int(state->session.content.Current().hofYear));
  // A year is 48 weeks, so the default 20 years allows at most 960 turns.
  const int lastWeek = options.years * 48;
  while (result.weeks < lastWeek) {
    strategy->PlayWeek(commands);
    const TurnResult turn = commands.Issue(EndWeekCommand{}).turn;
    ++result.weeks;
    if (turn == TurnResult::kBankrupt) {
      result.bankrupt = true;
      break;
    }
    const CurDate& d = state->curDate;
    // Reaching week 1 of January in the Hall of Fame year ends the game at that turn.
    if (d.Year == hofYear && d.Month == 1 && d.Week == 1) {
      result.reachedHallOfFame = true;
      break;
    }
  }

  result.end = state->curDate;
  result.cash = state->CurCash;
  for (int g = 1; g <= state->GameCount(); ++g) {
    const MarketGame& game = state->Games[g];
    // A rating outside 1 to 5 (for example 0) counts in neither star array, but the player's
    // unrated games still count in `released` and the takings.
    const bool rated = game.Rating >= 1 && game.Rating <= 5;
    if (rated) ++result.allStars[game.Rating - 1];
    // A Developer of 0 marks the player's own games.
    if (game.Developer != 0) continue;
    if (rated) ++result.ownStars[game.Rating - 1];
    result.ownTakings += game.Takings;
    ++result.released;
    // With >=, the later of two games with equal takings wins, and bestStars takes that game's
    // rating, which may be 0.
    if (game.Takings >= result.bestTakings) {
      result.bestTakings = game.Takings;
      result.bestStars = game.Rating;
    }
  }
  // The last week ends here: nothing more is booked in it.
  CloseWeek(*state);
  result.history = state->session.history;
  if (finalState != nullptr) *finalState = std::move(*state);
  return result;
}

}  // namespace kbx::autoplay
