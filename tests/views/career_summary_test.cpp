#include "views/career_summary.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/builders.h"

namespace kbx {
namespace {

// A career in its Hall of Fame week: three years of history with their year totals, the
// firm's games beside a rival's, and a Hall of Fame in which it holds place 2.
class CareerSummaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Content content;
    content.skill = "<EASY>";
    content.hofYear = 1983;
    HallOfFameList easy{"<EASY>", {}}, normal{"<NORMAL>", {}}, hard{"<HARD>", {}};
    for (int i = 1; i <= 10; ++i) {
      easy.places.push_back(
          {i == 2 ? "Ann/Acme" : "H" + std::to_string(i), std::to_string((11 - i) * 100000), ""});
      normal.places.emplace_back();  // a list kbx.ini lacks
      hard.places.push_back(i == 1 ? HallOfFameEntry{"Zed/Zoom", "1234567", ""}
                                   : HallOfFameEntry{});
    }
    content.hallOfFame = {easy, normal, hard};
    test::UseContent(state_, std::move(content));
    state_.PlayerName = "Ann";
    state_.FirmName = "Acme";
    state_.curDate = CurDate{1, 1983, 1};
    state_.CurCash = 900000;
    // Profits of the year so far, week after week: 1980 ends on 5000, 1981 on 42000, 1982 on
    // 17000; the current year's first week has more than any, but is no year yet.
    const struct {
      CurDate date;
      int32_t yearProfit;
    } weeks[] = {{{1, 1980, 1}, -300},   {{12, 1980, 4}, 5000},  {{1, 1981, 1}, 100},
                 {{6, 1981, 2}, 50000},  {{12, 1981, 4}, 42000}, {{12, 1982, 3}, 16000},
                 {{12, 1982, 4}, 17000}, {{1, 1983, 1}, 90000}};
    for (const auto& w : weeks) {
      HistoryWeek week;
      week.date = w.date;
      week.budget.TotalProfit.Year = w.yearProfit;
      state_.session.history.weeks.push_back(week);
    }
    auto release = [this](const char* name, int16_t developer, int32_t price, int32_t takings) {
      MarketGame g;
      g.Name = name;
      g.Developer = developer;
      g.Price = price;
      g.Takings = takings;
      state_.Games.push_back(g);
    };
    release("Gem", 0, 30, 30 * 1200);
    release("Rival hit", 3, 20, 20 * 90000);
    release("Star", 0, 25, 25 * 4000);
    release("Dud", 0, 40, 0);
  }

  GameState state_;
};

TEST_F(CareerSummaryTest, TheFiguresComeFromTheGameItsHistoryAndTheHallOfFame) {
  const CareerSummary summary = CareerSummaryOf(state_);
  EXPECT_EQ(summary.difficulty, "Easy");
  EXPECT_EQ(summary.yearsPlayed, 3);
  EXPECT_EQ(summary.gamesReleased, 3);
  EXPECT_EQ(summary.bestGame, "Star");
  EXPECT_EQ(summary.bestGameCopies, 4000);
  ASSERT_TRUE(summary.bestYear);
  EXPECT_EQ(*summary.bestYear, 1981);  // the year's last week counts, not its best week
  EXPECT_EQ(summary.bestYearProfit, 42000);
  EXPECT_EQ(summary.cash, 900000);
  EXPECT_EQ(summary.place, 2);

  const Table table = CareerSummaryTable(summary, state_.FirmName);
  ASSERT_EQ(table.rows.size(), 7u);
  EXPECT_EQ(table.rows[3][1], "Star: 4,000 copies, 100,000$ taken");
  EXPECT_EQ(table.rows[4][1], "1981: 42,000$ profit");
  EXPECT_EQ(table.rows[5][1], "900,000$");
  EXPECT_EQ(table.rows[6][1], "2 of 10");
}

TEST_F(CareerSummaryTest, ACareerWithoutGamesOrHistoryOrPlaceSaysSo) {
  state_.Games.resize(1);
  state_.session.history = History{};
  state_.PlayerName = "Bo";
  const Table table = CareerSummaryTable(CareerSummaryOf(state_), state_.FirmName);
  EXPECT_EQ(table.rows[2][1], "0");
  EXPECT_EQ(table.rows[3][1], "none released");
  EXPECT_EQ(table.rows[4][1], "not known");
  EXPECT_EQ(table.rows[6][1], "none: the cash beat no place");
}

TEST_F(CareerSummaryTest, TheHallOfFameListsEveryDifficultyWithSeparatorsAndMarksTheCareer) {
  const Table table = HallOfFameLists(state_);
  ASSERT_EQ(table.rows.size(), 30u);
  EXPECT_EQ(table.rows[0], (std::vector<std::string>{"Easy", "1.", "H1", "1,000,000$"}));
  EXPECT_EQ(table.rows[1][2], "Ann/Acme  (this career)");
  EXPECT_EQ(table.rows[10][0], "Normal");
  EXPECT_EQ(table.rows[10][2], "");  // an empty list shows its ten places
  EXPECT_EQ(table.rows[20], (std::vector<std::string>{"Hard", "1.", "Zed/Zoom", "1,234,567$"}));
}

}  // namespace
}  // namespace kbx
