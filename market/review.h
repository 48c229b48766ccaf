// The magazine review of a game that has just come onto the market.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_state.h"

namespace kbx {

// Reviews Games[game]: the reviewer whose tastes the game pleases most writes it, gives the
// game its stars (Rating), moves the publisher's reputation by RepMod and appends an article
// to MagazineText, its phrases drawn from the media section of kbx.ini as the content in force
// has it.
void Review(GameState& state, int16_t game);

// How well Games[game] pleases reviewer r (1..10): the sum of the weights of the tests passed.
int16_t ReviewerScore(const GameState& state, int16_t game, int r);

// The stars for a best reviewer score: Int(5 x best / (T + 1)) + 1, T the highest score.
int16_t ReviewStars(const Tuning& tuning, int16_t best);

// Fills the "%g", "%p" and "%d" of `phrases` with the game's, the publisher's and the
// developer's names in one pass, so a name that holds such marks stays as it was typed.
std::string FillPlaceholders(std::string_view phrases, std::string_view game,
                             std::string_view publisher, std::string_view developer);

// The magazine's title when kbx.ini names none: a magazine of the game's own.
inline constexpr std::string_view kDefaultMagazineTitle = "The Floppy Quill";

// The magazine's title: key Magazine of kbx.ini's text section, the default when the key is
// missing or blank.
std::string MagazineTitle(const Content& content);

// The title, CR LF, month name, "-", year, CR LF: the head of a month's magazine column, which
// the reviews of the month follow.
std::string MagazineHeader(const GameState& state, const CurDate& date);

}  // namespace kbx
