/*
 * Checks how the rankings turn the market's games into tables of text cells, and how the show
 * commands hand those tables to a frontend. The fixture names the player's firm as developer 0, a
 * rival as developer 3 and every publisher, with publisher 2 called Gamma. Add appends a shooter
 * by the player, published by Gamma. The tests read back the rows, headers, column alignment and
 * order, and a scripted frontend records what the show commands display.
 */
#include "market/rankings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/builders.h"
#include "tests/support/scripted_frontend.h"

namespace kbx {
namespace {

class RankingsTest : public testing::Test {
 protected:
  RankingsTest() {
    s.Developers[0] = "Beta";
    s.Developers[3] = "Rival";
    // Publishers are numbered from 1 to kPublisherCount. Each gets the name PubN so a row can
    // print it.
    for (int p = 1; p <= kPublisherCount; ++p) s.Publishers[p].Name = "Pub" + std::to_string(p);
    s.Publishers[2].Name = "Gamma";
  }

  // A shooter by the player's firm, published by Gamma, unless the test says otherwise.
  MarketGame& Add(std::string name, int32_t takings, int32_t circulation = 12) {
    s.Games.push_back(test::GameBuilder(std::move(name))
                          .Developer(0)
                          .Publisher(2)
                          .Genres(0.9f, 0.05f, 0.05f)
                          .Takings(takings)
                          .Circulation(circulation)
                          .ProfitShare(0.5f)
                          .Rating(3));
    // Returns the new game so a test can change one field in the same statement, as in
    // Add("Alpha", 900).WeekSales = 7.
    return s.Games.back();
  }

  GameState s;
};

using Rows = std::vector<std::vector<std::string>>;

std::vector<std::string> Headers(const Table& table) {
  std::vector<std::string> headers;
  for (const TableColumn& column : table.columns) headers.push_back(column.header);
  return headers;
}

// The games' names, the first cell of every row.
std::string Names(const Table& table) {
  std::string names;
  // at(0) checks the index. Each name is followed by a blank, so three games give "A B C ".
  for (const std::vector<std::string>& row : table.rows) names += row.at(0) + " ";
  return names;
}

TEST_F(RankingsTest, EachCellHoldsOnePieceOfTheLine) {
  Add("Alpha", 900).WeekSales = 7;
  Add("Omega", 25, 0).Rating = 0;
  // Games keeps an empty slot 0, so the second Add sits at index 2.
  s.Games[2].Developer = 3;
  s.Games[2].Publisher = 5;
  s.Games[2].WeekSales = 2;
  // The line "Alpha(Beta/Gamma)- 900 Crc:12 (Shooter) ***" in its pieces; the blanks between
  // them are the gaps between the columns.
  EXPECT_EQ(Top10(s).rows, (Rows{{"Alpha", "(Beta/Gamma)-", "900", "Crc:12", "(Shooter)", "***"},
                                 {"Omega", "(Rival/Pub5)-", "25", "SOLD", "(Shooter)", ""}}));
  // Top10BS shows last week's sales in place of takings and copies left, so its rows have five
  // cells.
  EXPECT_EQ(Top10BS(s).rows, (Rows{{"Alpha", "(Beta/Gamma)-", "7", "(Shooter)", "***"},
                                   {"Omega", "(Rival/Pub5)-", "2", "(Shooter)", ""}}));
  EXPECT_EQ(Top10Publisher(s, 5).rows,
            (Rows{{"Omega", "(Rival/Pub5)-", "25", "SOLD", "(Shooter)", ""}}));
  // GamesInformation keeps only developer 0's games, so Omega is left out. It shows the earnings,
  // 900 x 0.5 = 450, with the publisher alone in brackets.
  EXPECT_EQ(GamesInformation(s).rows,
            (Rows{{"Alpha", "(Gamma) -", "450", "Crc:12", "(Shooter)", "***"}}));
}

TEST_F(RankingsTest, HeadersNameEveryColumnAndNumbersAlignRight) {
  Add("Alpha", 900).WeekSales = 7;
  // Top10, Top10NBU and Top10Publisher share these six headers.
  const std::vector<std::string> takings = {
      "Game", "Developer/Publisher", "Takings", "Copies left", "Genre", "Stars"};
  struct Case {
    Table table;
    std::string title;
    std::vector<std::string> headers;
  } cases[] = {
      {Top10(s), "Top 10", takings},
      {Top10NBU(s), "Top 10", takings},
      {Top10Publisher(s, 2), "Top 10", takings},
      {Top10BS(s), "Top 10", {"Game", "Developer/Publisher", "Sold last week", "Genre", "Stars"}},
      {GamesInformation(s),
       "Games information",
       {"Game", "Publisher", "Earned", "Copies left", "Genre", "Stars"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.table.title, c.title);
    EXPECT_EQ(Headers(c.table), c.headers) << c.title;
    ASSERT_EQ(c.table.rows.size(), 1u) << c.title;
    ASSERT_EQ(c.table.rows[0].size(), c.table.columns.size()) << c.title;
    for (size_t i = 0; i < c.table.columns.size(); ++i) {
      // A cell holding any digit counts as a number. "Crc:12" therefore makes Copies left
      // right-aligned, while "(Shooter)" and "***" stay left.
      const bool number = c.table.rows[0][i].find_first_of("0123456789") != std::string::npos;
      EXPECT_EQ(c.table.columns[i].align, number ? Align::kRight : Align::kLeft)
          << c.title << ": " << c.headers[i];
    }
  }
}

TEST_F(RankingsTest, EqualKeysPutTheLaterGameFirst) {
  Add("One", 500);
  Add("Two", 900);
  Add("Three", 500);
  // Two leads with 900. One and Three tie on 500, and Three, added later, comes first.
  EXPECT_EQ(Names(Top10(s)), "Two Three One ");
  for (int k = 1; k <= 3; ++k) s.Games[k].WeekSales = 4;
  // With equal week sales, the order is the reverse of the order of addition.
  EXPECT_EQ(Names(Top10BS(s)), "Three Two One ");
}

TEST_F(RankingsTest, EachRankingFiltersItsGames) {
  Add("Sold", 5000, 0).WeekSales = 3;
  Add("Other", 100).Publisher = 7;
  Add("Quiet", 200);
  EXPECT_EQ(Names(Top10(s)), "Sold Quiet Other ");
  // Top10NBU drops Sold, whose circulation is 0. Top10BS keeps only Sold, the one game with week
  // sales.
  EXPECT_EQ(Names(Top10NBU(s)), "Quiet Other ");
  EXPECT_EQ(Names(Top10BS(s)), "Sold ");
  EXPECT_EQ(Names(Top10Publisher(s, 7)), "Other ");
  EXPECT_TRUE(Top10Publisher(s, 9).rows.empty());
}

TEST_F(RankingsTest, NothingToShowGivesNoRows) {
  EXPECT_TRUE(Top10(s).rows.empty());
  EXPECT_TRUE(Top10NBU(s).rows.empty());
  EXPECT_TRUE(Top10BS(s).rows.empty());
  EXPECT_TRUE(Top10Publisher(s, 1).rows.empty());
  EXPECT_TRUE(GamesInformation(s).rows.empty());
  Add("Rival game", 300).Developer = 3;  // none of the player's, none sold last week
  // The rival's game is not the player's, so the information list stays empty.
  EXPECT_TRUE(GamesInformation(s).rows.empty());
  EXPECT_TRUE(Top10BS(s).rows.empty());
}

TEST_F(RankingsTest, ARankingWithNoGameShowsNothingAtAll) {
  test::ScriptedFrontend ui;
  ShowRanking(Top10BS(s), ui);  // no copies sold last week
  // An empty ranking reaches the frontend neither as a table nor as a message.
  EXPECT_TRUE(ui.log.empty());
  Add("Alpha", 900);
  ShowRanking(Top10(s), ui);
  ASSERT_EQ(ui.tables.size(), 1u);
  EXPECT_EQ(ui.tables[0].title, "Top 10");
  EXPECT_EQ(Names(ui.tables[0]), "Alpha ");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RankingsTest, AllSoldOut) {
  for (int k = 1; k <= 4; ++k) Add("G" + std::to_string(k), 100 * k, 0);
  // With every game sold out, Top10NBU is empty, while Top10 still lists all four with SOLD in
  // column 3.
  EXPECT_TRUE(Top10NBU(s).rows.empty());
  const Rows rows = Top10(s).rows;
  ASSERT_EQ(rows.size(), 4u);
  for (const std::vector<std::string>& row : rows) EXPECT_EQ(row[3], "SOLD") << row[0];
}

TEST_F(RankingsTest, AtMostTenRows) {
  for (int k = 1; k <= 15; ++k) Add("G" + std::to_string(k), 10 * k).WeekSales = k;
  // Takings of 10 x k put G15 first, and only ten of the fifteen remain.
  EXPECT_EQ(Names(Top10(s)), "G15 G14 G13 G12 G11 G10 G9 G8 G7 G6 ");
  EXPECT_EQ(Top10NBU(s).rows.size(), 10u);
  EXPECT_EQ(Top10BS(s).rows.size(), 10u);
  EXPECT_EQ(Top10Publisher(s, 2).rows.size(), 10u);
  EXPECT_EQ(GamesInformation(s).rows.size(), 15u);  // the player's list is not a ranking
}

TEST_F(RankingsTest, InformationListsThePlayersGamesInOrder) {
  Add("First", 25);  // 25 x 0.5 = 12.5: halves go to the even neighbour
  Add("Theirs", 999).Developer = 3;
  Add("Second", 27, 0).ProfitShare = 0.25f;  // 6.75
  EXPECT_EQ(GamesInformation(s).rows,
            (Rows{{"First", "(Gamma) -", "12", "Crc:12", "(Shooter)", "***"},
                  {"Second", "(Gamma) -", "7", "SOLD", "(Shooter)", "***"}}));
}

TEST_F(RankingsTest, TheInformationCommandShowsTheListOrSaysThereIsNone) {
  test::ScriptedFrontend ui;
  Add("Rival game", 300).Developer = 3;
  // With only a rival's game, this call shows the message instead of a table. The second call,
  // after Mine is added, shows the table.
  ShowGamesInformation(s, ui);
  Add("Mine", 40);
  ShowGamesInformation(s, ui);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "You have no games!");
  EXPECT_EQ(ui.messages[0].title, kProgramTitle);
  EXPECT_EQ(ui.messages[0].icon, Icon::kInformation);
  ASSERT_EQ(ui.tables.size(), 1u);
  EXPECT_EQ(ui.tables[0].title, "Games information");
  EXPECT_EQ(ui.tables[0].rows, GamesInformation(s).rows);
  // Both displays are recorded in call order: the message under the program title, then the table.
  EXPECT_EQ(ui.MessageTitles(), (std::vector<std::string>{"kbx", "Games information"}));
}

TEST_F(RankingsTest, UnknownFirmsShowNoName) {
  MarketGame& g = Add("Stray", 10);
  g.Developer = 42;
  g.Publisher = -3;
  // Developer 42 and publisher -3 have no name, so nothing prints on either side of the slash.
  EXPECT_EQ(Top10(s).rows[0][1], "(/)-");
}

}  // namespace
}  // namespace kbx
