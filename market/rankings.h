// The market's lists: the top-ten rankings and the list of the player's own games, each a
// table whose cells are the pieces of the list's lines.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/frontend.h"
#include "core/game_state.h"
#include "core/table.h"

namespace kbx {

// Title of every ranking's window.
inline constexpr std::string_view kTop10Title = "Top 10";
// Title and empty-list message of the player's games.
inline constexpr std::string_view kGamesInformationTitle = "Games information";
inline constexpr std::string_view kNoGamesMessage = "You have no games!";

// "Top 10 All": every game by takings.
Table Top10(const GameState& state);
// "Top 10 Not Bought Up": the games with copies left, by takings.
Table Top10NBU(const GameState& state);
// "Top 10 Best Sales": the games that sold last week, by copies sold.
Table Top10BS(const GameState& state);
// The games of publisher `publisher` (1..10), by takings.
Table Top10Publisher(const GameState& state, int16_t publisher);
// Shows a ranking; a ranking where no game has a place shows nothing at all.
void ShowRanking(const Table& ranking, Frontend& frontend);

// "Information": the player's games in the order they came out, with what each has earned the
// firm. No rows when the player has no games on the market.
Table GamesInformation(const GameState& state);
// The "Information" command: the player's games in a table titled "Games information", or
// "You have no games!" when there are none.
void ShowGamesInformation(const GameState& state, Frontend& frontend);

// The names of a game's firms; empty for an index the tables do not hold.
std::string_view DeveloperName(const GameState& state, int16_t developer);
std::string_view PublisherName(const GameState& state, int16_t publisher);

}  // namespace kbx
