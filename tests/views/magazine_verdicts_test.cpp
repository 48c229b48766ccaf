#include "views/magazine_verdicts.h"

#include <gtest/gtest.h>

namespace kbx {
namespace {

TEST(MagazineVerdicts, EveryGamesStarsTheFirmsFirst) {
  const std::string column =
      "The Floppy Quill\r\nMarch-1981\r\n"
      "\r\nPong\r\n(Pixel/Lodestone)\r\nGenre:Arcade\r\nRating:***\r\nFun.\r\nAnn\r\n\r\n"
      "\r\nFort Command\r\n(Acme/Big Pub)\r\nGenre:War\r\nRating:****\r\nGreat.\r\nBo\r\n\r\n"
      "\r\nMaze/2\r\n(Pixel/Lodestone)\r\nGenre:Puzzle\r\nRating:\r\nBad.\r\nCy\r\n\r\n";
  EXPECT_EQ(MagazineVerdicts(column, "Acme"),
            "Your games: Fort Command ****. Others: Pong ***, Maze/2 no stars.");
  EXPECT_EQ(MagazineVerdicts(column, "Nobody"),
            "Ratings: Pong ***, Fort Command ****, Maze/2 no stars.");
  EXPECT_EQ(MagazineVerdicts("The Floppy Quill\r\nMarch-1981\r\n", "Acme"), "");
  // A line that only looks like a rating, without its review around it, is no verdict.
  EXPECT_EQ(MagazineVerdicts("Rating:*\r\nx\r\ny\r\nRating:**\r\n", "Acme"), "");
}

}  // namespace
}  // namespace kbx
