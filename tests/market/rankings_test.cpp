#include "market/rankings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_frontend.h"

namespace kbx {
namespace {

class RankingsTest : public testing::Test {
 protected:
  RankingsTest() {
    s.Developers[0] = "Beta";
    s.Developers[3] = "Rival";
    for (int p = 1; p <= kPublisherCount; ++p) s.Publishers[p].Name = "Pub" + std::to_string(p);
    s.Publishers[2].Name = "Gamma";
  }

  // A shooter by the player's firm, published by Gamma, unless the test says otherwise.
  MarketGame& Add(std::string name, int32_t takings, int32_t circulation = 12) {
    MarketGame g;
    g.Name = std::move(name);
    g.Developer = 0;
    g.Publisher = 2;
    g.Action = 0.9f;
    g.Strategy = 0.05f;
    g.Logic = 0.05f;
    g.Takings = takings;
    g.Circulation = circulation;
    g.ProfitShare = 0.5f;
    g.Rating = 3;
    s.Games.push_back(g);
    return s.Games.back();
  }

  GameState s;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

std::string Names(const std::string& text) {
  std::string names;
  for (const std::string& line : Lines(text)) names += line.substr(0, line.find('(')) + " ";
  return names;
}

TEST_F(RankingsTest, LinesReadAsThePlayerSeesThem) {
  Add("Alpha", 900).WeekSales = 7;
  Add("Omega", 25, 0).Rating = 0;
  s.Games[2].Developer = 3;
  s.Games[2].Publisher = 5;
  s.Games[2].WeekSales = 2;
  EXPECT_EQ(Top10(s),
            "Alpha(Beta/Gamma)- 900 Crc:12 (Shooter) ***\r\n"
            "Omega(Rival/Pub5)- 25 SOLD (Shooter) ");
  EXPECT_EQ(Top10BS(s), "Alpha(Beta/Gamma)- 7 (Shooter) ***\r\nOmega(Rival/Pub5)- 2 (Shooter) ");
  EXPECT_EQ(Top10Publisher(s, 5), "Omega(Rival/Pub5)- 25 SOLD (Shooter) ");
  EXPECT_EQ(GamesInformation(s), "Alpha(Gamma) - 450 Crc:12 (Shooter) ***");
}

TEST_F(RankingsTest, EqualKeysPutTheLaterGameFirst) {
  Add("One", 500);
  Add("Two", 900);
  Add("Three", 500);
  EXPECT_EQ(Names(Top10(s)), "Two Three One ");
  for (int k = 1; k <= 3; ++k) s.Games[k].WeekSales = 4;
  EXPECT_EQ(Names(Top10BS(s)), "Three Two One ");
}

TEST_F(RankingsTest, EachRankingFiltersItsGames) {
  Add("Sold", 5000, 0).WeekSales = 3;
  Add("Other", 100).Publisher = 7;
  Add("Quiet", 200);
  EXPECT_EQ(Names(Top10(s)), "Sold Quiet Other ");
  EXPECT_EQ(Names(Top10NBU(s)), "Quiet Other ");
  EXPECT_EQ(Names(Top10BS(s)), "Sold ");
  EXPECT_EQ(Names(Top10Publisher(s, 7)), "Other ");
  EXPECT_EQ(Top10Publisher(s, 9), "");
}

TEST_F(RankingsTest, NothingToShowGivesEmptyTexts) {
  EXPECT_EQ(Top10(s), "");
  EXPECT_EQ(Top10NBU(s), "");
  EXPECT_EQ(Top10BS(s), "");
  EXPECT_EQ(Top10Publisher(s, 1), "");
  EXPECT_EQ(GamesInformation(s), "");
  Add("Rival game", 300).Developer = 3;  // none of the player's, none sold last week
  EXPECT_EQ(GamesInformation(s), "");
  EXPECT_EQ(Top10BS(s), "");
}

TEST_F(RankingsTest, AllSoldOut) {
  for (int k = 1; k <= 4; ++k) Add("G" + std::to_string(k), 100 * k, 0);
  EXPECT_EQ(Top10NBU(s), "");
  const std::vector<std::string> lines = Lines(Top10(s));
  ASSERT_EQ(lines.size(), 4u);
  for (const std::string& line : lines) EXPECT_NE(line.find(" SOLD ("), std::string::npos) << line;
}

TEST_F(RankingsTest, AtMostTenLines) {
  for (int k = 1; k <= 15; ++k) Add("G" + std::to_string(k), 10 * k).WeekSales = k;
  EXPECT_EQ(Names(Top10(s)), "G15 G14 G13 G12 G11 G10 G9 G8 G7 G6 ");
  EXPECT_EQ(Lines(Top10NBU(s)).size(), 10u);
  EXPECT_EQ(Lines(Top10BS(s)).size(), 10u);
  EXPECT_EQ(Lines(Top10Publisher(s, 2)).size(), 10u);
  EXPECT_EQ(Lines(GamesInformation(s)).size(), 15u);  // the player's list is not a ranking
}

TEST_F(RankingsTest, InformationListsThePlayersGamesInOrder) {
  Add("First", 25);  // 25 x 0.5 = 12.5: halves go to the even neighbour
  Add("Theirs", 999).Developer = 3;
  Add("Second", 27, 0).ProfitShare = 0.25f;  // 6.75
  EXPECT_EQ(GamesInformation(s),
            "First(Gamma) - 12 Crc:12 (Shooter) ***\r\nSecond(Gamma) - 7 SOLD (Shooter) ***");
}

TEST_F(RankingsTest, TheInformationCommandShowsTheListOrSaysThereIsNone) {
  test::ScriptedFrontend ui;
  Add("Rival game", 300).Developer = 3;
  ShowGamesInformation(s, ui);
  Add("Mine", 40);
  ShowGamesInformation(s, ui);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "You have no games!");
  EXPECT_EQ(ui.messages[0].title, kProgramTitle);
  EXPECT_EQ(ui.messages[0].icon, Icon::kInformation);
  EXPECT_EQ(ui.messages[1].text, GamesInformation(s));
  EXPECT_EQ(ui.messages[1].title, "Games information");
  EXPECT_EQ(ui.messages[1].icon, Icon::kNone);
}

TEST_F(RankingsTest, UnknownFirmsShowNoName) {
  MarketGame& g = Add("Stray", 10);
  g.Developer = 42;
  g.Publisher = -3;
  EXPECT_EQ(Top10(s), "Stray(/)- 10 Crc:12 (Shooter) ***");
}

}  // namespace
}  // namespace kbx
