#include "core/genre.h"

#include <gtest/gtest.h>

namespace kbx {
namespace {

// Shares are computed in single precision from whole-number genre values, as a new project
// computes them: 4, 1, 0 gives an Action share of 0.800000011920929, which counts as above 0.8.
TEST(GenreName, LabelsOfGenreMixes) {
  struct Case {
    int action, strategy, logic;
    const char* expected;
  } cases[] = {
      {1, 0, 0, "Shooter"},       {4, 1, 0, "Shooter"},    {0, 0, 1, "Puzzle"},
      {0, 1, 0, "Wargame"},       {7, 0, 3, "Arcade"},     {7, 3, 0, "Squad command"},
      {7, 2, 1, "Simulator"},     {4, 0, 6, "Action RPG"}, {0, 4, 6, "Classic RPG"},
      {2, 1, 7, "Adventure"},     {0, 6, 4, "TBS"},        {4, 6, 0, "RTS"},
      {2, 6, 2, "Tactics"},       {1, 0, 1, "Mix"},        {1, 1, 1, "Mix"},
      {6, 3, 1, "Squad command"}, {0, 0, 0, "Mix"},
  };
  for (const Case& c : cases) {
    const float sum = static_cast<float>(c.action + c.strategy + c.logic);
    const auto share = [sum](int value) { return sum == 0 ? 0.0f : value / sum; };
    EXPECT_EQ(GenreName(share(c.action), share(c.strategy), share(c.logic)), c.expected)
        << c.action << "/" << c.strategy << "/" << c.logic;
  }
}

TEST(GenreName, ComparesTheWidenedSingleWithTheDoubleConstants) {
  // 0.3f and 0.8f lie just above 0.3 and 0.8; exactly one half is not above 0.5.
  EXPECT_EQ(GenreName(0.5f, 0.2f, 0.3f), "Mix");
  EXPECT_EQ(GenreName(0.8f, 0.0f, 0.2f), "Shooter");
  EXPECT_EQ(GenreName(0.79999995f, 0.20000005f, 0.0f), "Simulator");
}

}  // namespace
}  // namespace kbx
