/*
 * Tests how publishers make offers at an exhibition: the offer chance of a ready project, asking
 * publishers in turn, drawing an offer's terms from the random stream, accepting an offer, and the
 * check that announces an exhibition and lets the player pick games. A ScriptedFrontend stores
 * each offer shown in offered and answers from its offers queue, refusing once the queue is empty,
 * so the tests check who was asked, about which game, and when asking stops.
 */
#include "sim/expo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/sim/sim_test_state.h"
#include "tests/support/scripted_frontend.h"

namespace kbx {
namespace {

using test::AddProject;
using test::ScriptedFrontend;
using test::SimState;

// A state where a clean game of quality 0 has an offer chance of exactly 1.
GameState SureOfferState() {
  // The first OfferChance case shows that with KQual and KTech at 0, a project with no bugs and
  // quality 0 gets exactly 1, so every publisher asked makes an offer.
  GameState state = SimState();
  state.tuning.KQual = 0;
  state.tuning.KTech = 0;
  return state;
}

// Lists the publisher of each offer shown, in the order the frontend saw them.
std::vector<int> PublishersAsked(const ScriptedFrontend& frontend) {
  std::vector<int> asked;
  for (const OfferTerms& t : frontend.offered) asked.push_back(t.publisher);
  return asked;
}

// The second case splits as 1, plus 0.3 for quality 30, plus KQual 0.25, plus 0.25 for technology
// 50 of MaxTech 100 at KTech 0.5; the third halves that last term by doubling MaxTech. 100 bugs at
// 0.01 give exp(-1) for an otherwise bare project, and the fifth case stops at the floor of 0.01.
TEST(OfferChance, WeighsBugsQualityAndTechnology) {
  struct Case {
    int32_t bugs;
    float bugsMod;
    int32_t quality;
    float kQual;
    int32_t tech;
    int16_t maxTech;
    float kTech;
    double expected;
  } cases[] = {
      {0, 0.01f, 0, 0, 0, 100, 0, 1.0},
      {0, 0.01f, 30, 0.25f, 50, 100, 0.5f, 1.0 + 0.3 + 0.25 + 0.25},
      {0, 0.01f, 0, 0, 50, 200, 0.5f, 1.125},  // a year later the same game is less modern
      {100, 0.01f, 0, 0, 0, 100, 0, std::exp(-100 * static_cast<double>(0.01f))},
      {100000, 0.5f, 0, -3, 0, 100, 0, 0.01},  // never below 0.01
      {0, 0.01f, 0, 0, 50, 0, 0.5f, 1.0},      // no ceiling: no technology term
  };
  for (const Case& c : cases) {
    GameState state = SimState();
    state.tuning.BugsMod = c.bugsMod;
    state.tuning.KQual = c.kQual;
    state.tuning.KTech = c.kTech;
    state.MaxTech = c.maxTech;
    const int16_t p = AddProject(state, "Gem", kStageReady);
    state.Projects[p].Bugs = c.bugs;
    state.Projects[p].Quality = c.quality;
    state.Projects[p].Tech = c.tech;
    EXPECT_NEAR(OfferChance(state, p), c.expected, 1e-6) << c.bugs << " " << c.tech;
  }
}

// No offers are queued, so each offer is refused and all ten publishers are asked, 1 to 10; the
// project stays ready and no money comes in.
TEST(AskPublishers, SureChanceBringsEveryPublisherInTurnWhenRefused) {
  GameState state = SureOfferState();
  const int16_t p = AddProject(state, "Gem", kStageReady);
  ScriptedFrontend frontend;
  EXPECT_FALSE(AskPublishers(state, frontend, p));
  EXPECT_EQ(PublishersAsked(frontend), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(state.Projects[p].Stage, kStageReady);
  EXPECT_EQ(state.CurCash, 0);
}

// The third offer is taken, so publishers 4 to 10 are never asked; the session keeps the accepted
// publisher and project.
TEST(AskPublishers, AcceptingTheThirdOfferStopsTheAsking) {
  GameState state = SureOfferState();
  const int16_t p = AddProject(state, "Gem", kStageReady);
  ScriptedFrontend frontend;
  frontend.offers = {false, false, true};
  EXPECT_TRUE(AskPublishers(state, frontend, p));
  EXPECT_EQ(PublishersAsked(frontend), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(state.Projects[p].Stage, kStageContract);
  EXPECT_EQ(state.Projects[p].Publisher, 3);
  EXPECT_EQ(state.session.OfferPublisher, 3);
  EXPECT_EQ(state.session.OfferProject, p);
}

// A KQual of -5 pushes the chance to its floor of 0.01; 500 exhibitions of ten publishers make
// 5000 asks, about 50 offers, and the bounds allow for chance.
TEST(AskPublishers, LowestChanceStillBringsAnOfferNowAndThen) {
  GameState state = SimState(11);
  state.tuning.KQual = -5;
  const int16_t p = AddProject(state, "Gem", kStageReady);
  ScriptedFrontend frontend;
  for (int expo = 0; expo < 500; ++expo) AskPublishers(state, frontend, p);
  // 5000 publishers asked with a chance of 0.01 each.
  EXPECT_GT(frontend.offered.size(), 25u);
  EXPECT_LT(frontend.offered.size(), 80u);
}

TEST(DrawOfferTerms, DrawsAdvancePriceShareAndCirculationInThatOrder) {
  GameState state = SimState(21);
  state.Publishers[4].Money = 30000;
  const int16_t p = AddProject(state, "Gem", kStageReady);
  // A copy of the generator replays the same draws, so the terms can be rebuilt here: advance,
  // price, share, circulation, in that order.
  Random copy = state.rng;
  const OfferTerms terms = DrawOfferTerms(state, 4, p);

  const double advance = copy.R(), price = copy.R();
  const float share = copy.RF();
  const double circulation = copy.R();
  // With 30000 money the advance is half of it times a draw, at most 15000, and the circulation
  // one and a half times it; the price lies between 10 and 50.
  EXPECT_EQ(terms.advanceFee, std::lround(30000 * 0.5 * advance));
  EXPECT_EQ(terms.price, std::lround(10 + 40 * price));
  EXPECT_EQ(terms.share, share);
  EXPECT_EQ(terms.circulation, std::lround(1.5 * 30000 * circulation));
  EXPECT_EQ(terms.publisher, 4);
  EXPECT_EQ(terms.project, p);
  EXPECT_EQ(terms.publisherName, "Pub4");
  EXPECT_EQ(terms.gameName, "Gem");
}

TEST(AcceptOffer, PaysTheAdvanceAndPutsTheGameUnderContract) {
  GameState state = SimState();
  state.CurCash = 1000;
  state.tuning.PubAdvFee = 0.5f;
  state.tuning.PubCrc = 1.5f;
  state.Publishers[3].Money = 20000;
  const int16_t p = AddProject(state, "Gem", kStageReady);
  OfferTerms terms{3, p, "Pub3", "Gem", 3000, 42, 0.375f, 10000};
  ScriptedFrontend frontend;
  AcceptOffer(state, frontend, terms);

  const Project& project = state.Projects[p];
  EXPECT_EQ(project.Stage, kStageContract);
  EXPECT_EQ(project.Publisher, 3);
  EXPECT_EQ(project.Price, 42);
  EXPECT_FLOAT_EQ(project.ProfitShare, 0.375f);
  EXPECT_EQ(project.Circulation, 10000);
  // The advance of 3000 is added to the 1000 cash and booked as advance, revenue and profit for
  // the week, month and year, but not as expenditure.
  EXPECT_EQ(state.CurCash, 4000);
  EXPECT_EQ(frontend.cash, "4000$");
  for (const BudgetEntry* row :
       {&state.Budget.Advances, &state.Budget.TotalRevenue, &state.Budget.TotalProfit}) {
    EXPECT_EQ(row->Week, 3000);
    EXPECT_EQ(row->Month, 3000);
    EXPECT_EQ(row->Year, 3000);
  }
  EXPECT_EQ(state.Budget.TotalExpenditure.Week, 0);
  // The advance, then the copies: 20000 − 3000 − 10000 / (0.5 + 1.5).
  EXPECT_EQ(state.Publishers[3].Money, 12000);
}

// In the first case the publisher pays the advance of -500 and -3000 for the copies, going from
// -4000 to -500, while the firm's cash drops from 100 to -400. The other cases push past the int32
// edges and must stop there.
TEST(AcceptOffer, MoneyStopsAtTheEdgesOfItsField) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    const char* name;
    int32_t publisherMoney, cash, fee, circulation;
    int32_t publisherAfter, cashAfter;
  } cases[] = {
      {"a publisher in debt offers a negative advance", -4000, 100, -500, -6000, -500, -400},
      {"publisher's money at its lower edge", kMin + 10, 0, 100, 4000, kMin, 100},
      {"publisher's money at its upper edge", kMax - 10, 0, -100, -4000, kMax, -100},
      {"the firm's cash at its upper edge", 0, kMax - 5, 100, 0, -100, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state = SimState();
    state.CurCash = c.cash;
    state.Publishers[1].Money = c.publisherMoney;
    const int16_t p = AddProject(state, "Gem", kStageReady);
    ScriptedFrontend frontend;
    AcceptOffer(state, frontend, OfferTerms{1, p, "Pub1", "Gem", c.fee, 20, 0.5f, c.circulation});
    EXPECT_EQ(state.Publishers[1].Money, c.publisherAfter);
    EXPECT_EQ(state.CurCash, c.cashAfter);
    EXPECT_EQ(state.Budget.Advances.Week, c.fee);
  }
}

// The date matches only Fair, so it alone is announced; Elsewhere differs in its last field. With
// no project ready, a second message says so and no games are offered for choice.
TEST(ExhibitionCheck, WithoutReadyGamesTheExhibitionPasses) {
  GameState state = SimState();
  state.curDate = CurDate{6, 1981, 3};
  state.Expos[4] = Expo{"Fair", 6, 0, 3};
  state.Expos[1] = Expo{"Elsewhere", 6, 0, 2};
  AddProject(state, "Gem", kStageDeveloping);
  ScriptedFrontend frontend;
  ExhibitionCheck(state, frontend);
  ASSERT_EQ(frontend.messages.size(), 2u);
  EXPECT_EQ(frontend.messages[0].text,
            "It is Fair today! You have a unique chance to make contracts with publishers! "
            "Select ready to announcement games to show them on this exposition!");
  EXPECT_EQ(frontend.messages[0].title, kProgramTitle);
  EXPECT_EQ(frontend.messages[1].text, "You haven't any games that ready for announcement");
  EXPECT_TRUE(frontend.askedRows.empty());
}

// Both rows are chosen; Alpha signs with publisher 1 at once, and Beta, refused by publisher 1,
// signs with publisher 2.
TEST(ExhibitionCheck, ChosenGamesAreAskedAboutOneAfterTheOther) {
  GameState state = SureOfferState();
  state.curDate = CurDate{6, 1981, 3};
  state.Expos[2] = Expo{"Fair", 6, 0, 3};
  AddProject(state, "Alpha", kStageReady);
  AddProject(state, "Beta", kStageReady);
  ScriptedFrontend frontend;
  frontend.choices.push_back({0, 1});
  frontend.offers = {true, false, true};
  ExhibitionCheck(state, frontend);
  ASSERT_EQ(frontend.askedRows.size(), 1u);
  EXPECT_EQ(frontend.askedRows[0].kind, Ask::kExpoGames);
  EXPECT_EQ(frontend.askedRows[0].caption, "Select games");
  EXPECT_EQ(frontend.askedRows[0].rows, (std::vector<std::string>{"Alpha", "Beta"}));
  ASSERT_EQ(frontend.offered.size(), 3u);
  EXPECT_EQ(frontend.offered[0].gameName, "Alpha");
  EXPECT_EQ(frontend.offered[1].gameName, "Beta");
  EXPECT_EQ(frontend.offered[2].gameName, "Beta");
  EXPECT_EQ(state.Projects[1].Publisher, 1);
  EXPECT_EQ(state.Projects[2].Publisher, 2);
  EXPECT_EQ(state.Projects[2].Stage, kStageContract);
}

// Rows index the ready games First, Second and Third, skipping Busy. Rows are handled from the
// lowest, so First goes first; after it signs, row 2 still means Third, and with the offers queue
// spent every publisher refuses Third.
TEST(ShowSelectedGames, RowsStayOnTheirGamesAfterAnEarlierGameIsSigned) {
  GameState state = SureOfferState();
  AddProject(state, "First", kStageReady);
  AddProject(state, "Busy", kStageDeveloping);
  AddProject(state, "Second", kStageReady);
  AddProject(state, "Third", kStageReady);
  ScriptedFrontend frontend;
  frontend.offers = {true};
  ShowSelectedGames(state, frontend, {2, 0});
  std::vector<std::string> games;
  for (const OfferTerms& t : frontend.offered) games.push_back(t.gameName);
  // First signs with publisher 1; then every publisher is asked about Third.
  ASSERT_EQ(games.size(), 11u);
  EXPECT_EQ(games[0], "First");
  for (size_t i = 1; i < games.size(); ++i) EXPECT_EQ(games[i], "Third");
  EXPECT_EQ(state.Projects[3].Stage, kStageReady);
}

}  // namespace
}  // namespace kbx
