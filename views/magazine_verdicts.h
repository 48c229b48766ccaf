// The verdicts of the month's magazine column in one line, shown above the column so the
// player sees every game's stars, his own first, without scrolling through the reviews.
#pragma once

#include <string>
#include <string_view>

namespace kbx {

// "Your games: Fort Command ****. Others: Pong ***, Maze **." from the column's reviews (each a
// name, a "(developer/publisher)" line, a genre line and a "Rating:" line of stars). Empty when
// the column holds no review.
std::string MagazineVerdicts(std::string_view column, std::string_view firm);

}  // namespace kbx
