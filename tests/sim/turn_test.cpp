/*
 * Checks the weekly turn, EndOfTurn, and the steps it runs: the calendar roll with its budget and
 * magazine resets, wages and firing, running costs and bankruptcy, the technology ceiling, the
 * Hall of Fame and the order in which windows open. Most tests start from SimState and a
 * ScriptedFrontend that records dates, cash, messages and magazines. The Hall of Fame tests
 * instead read a small kbx.ini written to a temporary folder through SimStateIn. FillBudget and
 * ExpectBudget treat the eight budget rows alike, so a test can see which columns a step cleared.
 */
#include "sim/turn.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sim/new_game.h"
#include "tests/sim/sim_test_state.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

using test::Hire;
using test::NamesOf;
using test::ScriptedFrontend;
using test::SimState;
using test::SimStateIn;

// Sets week, month and year of all eight rows to one value, so any column a step clears stands out
// as 0.
void FillBudget(BudgetTable& budget, int32_t value) {
  for (BudgetEntry* row :
       {&budget.TotalProfit, &budget.TotalRevenue, &budget.TotalExpenditure, &budget.SalesIncome,
        &budget.Advances, &budget.Wages, &budget.OtherLosses, &budget.ProjectDeveloping})
    *row = BudgetEntry{value, value, value};
}

// Every row must hold the same week, month and year values.
void ExpectBudget(const BudgetTable& budget, int32_t week, int32_t month, int32_t year) {
  for (const BudgetEntry* row :
       {&budget.TotalProfit, &budget.TotalRevenue, &budget.TotalExpenditure, &budget.SalesIncome,
        &budget.Advances, &budget.Wages, &budget.OtherLosses, &budget.ProjectDeveloping}) {
    EXPECT_EQ(row->Week, week);
    EXPECT_EQ(row->Month, month);
    EXPECT_EQ(row->Year, year);
  }
}

TEST(Calendar, RollsOverWeeksMonthsAndYears) {
  struct Case {
    CurDate from, to;
    bool monthCleared, yearCleared;
    std::string magazine;  // "" when the column must be kept
  } cases[] = {
      {{1, 1980, 3}, {1, 1980, 4}, false, false, ""},
      {{1, 1980, 4}, {2, 1980, 1}, true, false, "The Floppy Quill\r\nFebruary-1980\r\n"},
      {{12, 1980, 4}, {1, 1981, 1}, true, true, "The Floppy Quill\r\nJanuary-1981\r\n"},
      {{12, 32767, 4}, {1, 32767, 1}, true, true, "The Floppy Quill\r\nJanuary-32767\r\n"},
  };
  // Week 4 ends a month here: it rolls to week 1 of the next month, clears the month column and
  // writes a new magazine heading. December week 4 also clears the year. At year 32767 the year
  // stays at 32767 instead of going past it.
  for (const Case& c : cases) {
    GameState state = SimState();
    state.curDate = c.from;
    state.session.MagazineText = "old column";
    FillBudget(state.Budget, 7);
    AdvanceCalendar(state);
    EXPECT_EQ(state.curDate.Week, c.to.Week);
    EXPECT_EQ(state.curDate.Month, c.to.Month);
    EXPECT_EQ(state.curDate.Year, c.to.Year);
    // The week column is cleared on every roll.
    ExpectBudget(state.Budget, 0, c.monthCleared ? 0 : 7, c.yearCleared ? 0 : 7);
    EXPECT_EQ(state.session.MagazineText, c.magazine.empty() ? "old column" : c.magazine);
  }
}

TEST(Turn, FirstTurnShowsTheSecondWeekAndTheCash) {
  GameState state = SimState();
  state.CurCash = 12500;
  ScriptedFrontend frontend;
  EXPECT_EQ(EndOfTurn(state, frontend), TurnResult::kContinue);
  // One turn from week 1 of January 1980 is shown as the 8th, seven days on.
  EXPECT_EQ(frontend.date, "8-January-1980");
  EXPECT_EQ(frontend.cash, "12500$");
  // One wait box is opened per turn.
  EXPECT_EQ(frontend.waits, 1);
  // The turn flag is down again once EndOfTurn returns.
  EXPECT_FALSE(state.session.turnRunning);
}

TEST(Turn, MagazineIsShownOnlyInTheFourthWeek) {
  GameState state = SimState();
  ScriptedFrontend frontend;
  std::vector<int> weeksShown;
  // Eight turns from week 1 reach week 4 twice, in January and February. The magazine must appear
  // on exactly those two turns.
  for (int turn = 0; turn < 8; ++turn) {
    const size_t before = frontend.magazines.size();
    EndOfTurn(state, frontend);
    if (frontend.magazines.size() > before) weeksShown.push_back(state.curDate.Week);
  }
  EXPECT_EQ(weeksShown, (std::vector<int>{4, 4}));
  EXPECT_EQ(frontend.magazines.back(), "The Floppy Quill\r\nFebruary-1980\r\n");
}

TEST(Wages, FiresWhoeverTheCashLeftCannotPay) {
  struct Case {
    const char* name;
    int32_t cash;
    std::vector<int16_t> pays;  // programmers A, B, C, ...
    std::vector<std::string> kept;
    int32_t cashAfter;
  } cases[] = {
      {"cash equal to pay is enough, later members fired", 100, {60, 40, 1, 0}, {"A", "B", "D"}, 0},
      {"two in a row fired, the next still examined", 50, {60, 70, 50}, {"C"}, 0},
      {"everyone paid", 500, {100, 200}, {"A", "B"}, 200},
  };
  // Members are paid in order from the cash that remains, and anyone whose pay exceeds it is fired
  // while the next is still tried. In the first case 100 − 60 = 40, then 40 − 40 = 0, then C's 1
  // exceeds 0 and C is fired, and D's 0 is paid.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state = SimState();
    state.CurCash = c.cash;
    for (size_t i = 0; i < c.pays.size(); ++i)
      Hire(state.Programmers, std::string(1, static_cast<char>('A' + i)), c.pays[i]);
    ScriptedFrontend frontend;
    PayWages(state, frontend);
    EXPECT_EQ(NamesOf(state.Programmers), c.kept);
    EXPECT_EQ(state.CurCash, c.cashAfter);
    // Wages are booked as a negative change, the same amount in the week's wages, the month's
    // expenditure and the year's profit.
    EXPECT_EQ(state.Budget.Wages.Week, c.cashAfter - c.cash);
    EXPECT_EQ(state.Budget.TotalExpenditure.Month, c.cashAfter - c.cash);
    EXPECT_EQ(state.Budget.TotalProfit.Year, c.cashAfter - c.cash);
    // One "Fired!" warning is expected per member let go.
    EXPECT_EQ(frontend.messages.size(), c.pays.size() - c.kept.size());
    for (const test::ShownMessage& m : frontend.messages) {
      EXPECT_EQ(m.title, "Fired!");
      EXPECT_EQ(m.icon, Icon::kWarning);
    }
  }
}

TEST(Wages, PaysProgrammersThenDesignersThenTesters) {
  GameState state = SimState();
  state.CurCash = 10;
  Hire(state.Testers, "Tess", 10);
  Hire(state.Designers, "Dora", 10);
  Hire(state.Programmers, "Paul", 10);
  ScriptedFrontend frontend;
  // Cash 10 pays Paul first, since programmers come before designers and testers whatever the
  // hiring order. Nothing is left for Dora or Tess.
  PayWages(state, frontend);
  EXPECT_EQ(NamesOf(state.Programmers), std::vector<std::string>{"Paul"});
  ASSERT_EQ(frontend.messages.size(), 2u);
  EXPECT_EQ(frontend.messages[0].text, "Designer Dora fired - not enough cash!");
  EXPECT_EQ(frontend.messages[1].text, "Quality Assurant Tess fired - not enough cash!");
}

TEST(Turn, FiredProgrammerDoesNoWork) {
  GameState state = SimState();
  const int16_t p = test::AddProject(state, "Gem", kStageDeveloping);
  Hire(state.Programmers, "Paul", 10, 100, p);
  ScriptedFrontend frontend;
  // No cash is set, so Paul's pay of 10 cannot be met. He is fired before development runs, and
  // PrgDone stays 0.
  EndOfTurn(state, frontend);
  EXPECT_TRUE(state.Programmers.empty());
  EXPECT_EQ(state.Projects[p].PrgDone, 0);
}

TEST(RunningCosts, BankruptcyOnlyWhenTheCashFallsShort) {
  struct Case {
    int32_t cash;
    TurnResult result;
  } cases[] = {{130, TurnResult::kContinue}, {129, TurnResult::kBankrupt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    GameState state = SimState();
    state.curDate.Week = 3;  // the turn reaches week 4: a magazine would follow the costs
    // Costs are TechCash plus Maintenance for each of the three staff, 100 + 3 × 10 = 130. Cash of
    // 130 just covers them; 129 is one short.
    state.tuning.TechCash = 100;
    state.tuning.Maintenance = 10;
    state.tuning.TechSpeed = 5;
    Hire(state.Programmers, "Paul", 0);
    Hire(state.Designers, "Dora", 0);
    Hire(state.Testers, "Tess", 0);
    state.CurCash = c.cash;
    ScriptedFrontend frontend;
    EXPECT_EQ(EndOfTurn(state, frontend), c.result);
    EXPECT_FALSE(state.session.turnRunning);
    if (c.result == TurnResult::kContinue) {
      EXPECT_EQ(state.CurCash, 0);
      EXPECT_EQ(state.Budget.OtherLosses.Week, -130);
      // TechSpeed 5 lifts the ceiling from 100 to 105 when the turn completes.
      EXPECT_EQ(state.MaxTech, 105);
      EXPECT_EQ(frontend.magazines.size(), 1u);
      EXPECT_EQ(frontend.cash, "0$");
    } else {
      ASSERT_EQ(frontend.messages.size(), 1u);
      EXPECT_EQ(frontend.messages[0].text, "You are bankrupt. Game over.");
      EXPECT_EQ(frontend.messages[0].title, kProgramTitle);
      // On bankruptcy the turn stops at the costs: cash is left as it was, technology does not
      // advance, and neither the magazine nor the cash display follows.
      EXPECT_EQ(state.CurCash, 129);
      EXPECT_EQ(state.MaxTech, 100);
      EXPECT_TRUE(frontend.magazines.empty());
      EXPECT_EQ(frontend.cash, "");
    }
  }
}

TEST(RunningCosts, WithoutStaffOnlyTheFixedCost) {
  GameState state = SimState();
  state.tuning.TechCash = 100;
  state.tuning.Maintenance = 50;
  state.CurCash = 1000;
  ScriptedFrontend frontend;
  // With no staff, the costs are only TechCash; Maintenance adds nothing.
  EXPECT_EQ(RunningCosts(state), 100);
  EndOfTurn(state, frontend);
  EXPECT_EQ(state.CurCash, 900);
  EXPECT_EQ(state.Budget.OtherLosses.Week, -100);
}

TEST(Turn, TechnologyCeilingStopsAtTheEdge) {
  GameState state = SimState();
  state.MaxTech = 32760;
  state.tuning.TechSpeed = 10;
  ScriptedFrontend frontend;
  EndOfTurn(state, frontend);
  // 32760 + 10 would pass 32767, so the ceiling is clamped there.
  EXPECT_EQ(state.MaxTech, 32767);
}

TEST(Turn, NeverStartsInsideARunningTurn) {
  GameState state = SimState();
  state.session.turnRunning = true;
  ScriptedFrontend frontend;
  EXPECT_EQ(EndOfTurn(state, frontend), TurnResult::kNotStarted);
  EXPECT_EQ(state.curDate.Week, 1);

  // A command that arrives while the turn lets the window repaint starts nothing.
  struct Reentrant : ScriptedFrontend {
    GameState* state = nullptr;
    std::vector<TurnResult> inner;
    // Calling EndOfTurn from inside Repaint mimics a command arriving while the window repaints.
    // Each such inner call must be refused.
    void Repaint() override { inner.push_back(EndOfTurn(*state, *this)); }
  } reentrant;
  state.session.turnRunning = false;
  reentrant.state = &state;
  EXPECT_EQ(EndOfTurn(state, reentrant), TurnResult::kContinue);
  // Repaint runs twice during the one turn and both inner calls return kNotStarted, so only one
  // week passes.
  EXPECT_EQ(reentrant.inner,
            (std::vector<TurnResult>{TurnResult::kNotStarted, TurnResult::kNotStarted}));
  EXPECT_EQ(state.curDate.Week, 2);
  EXPECT_FALSE(state.session.turnRunning);
}

TEST(Turn, HallOfFameInTheFirstWeekOfItsYear) {
  struct Case {
    CurDate before;
    bool shown;
  } cases[] = {{{12, 1980, 4}, true}, {{12, 1979, 4}, false}, {{1, 1981, 1}, false}};
  for (const Case& c : cases) {
    test::TempFolder folder;
    folder.WriteLines("kbx.ini", {"<LOAD>", "Skill=<NORMAL>", "HOFYear=1981", "<NORMAL>",
                                  "HOF1N=Old/Firm", "HOF1M=5"});
    GameState state = SimStateIn(folder.path());
    state.curDate = c.before;
    state.CurCash = 10;
    ScriptedFrontend frontend;
    EXPECT_EQ(EndOfTurn(state, frontend), TurnResult::kContinue);
    const std::vector<std::string> titles = frontend.MessageTitles();
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Hall Of Fame"), c.shown ? 1 : 0);
  }
}

TEST(Turn, WindowsOpenInTheOrderOfTheSteps) {
  test::TempFolder folder;
  folder.WriteLines("kbx.ini", {"<LOAD>", "Skill=<NORMAL>", "HOFYear=1981", "<NORMAL>"});
  GameState state = SimStateIn(folder.path());
  state.curDate = CurDate{12, 1980, 4};
  // Exhibition 2 falls in week 1 of January, which this turn reaches from December week 4.
  state.Expos[2].Month = 1;
  state.Expos[2].Week = 1;
  state.tuning.NGFreq = 1;
  // Cash 5 is below Paul's pay of 10, so he is fired first.
  state.CurCash = 5;
  Hire(state.Programmers, "Paul", 10);
  // Gem needs 0 programming and 0 design points, so this turn reports its progress and the
  // exhibition can offer it.
  test::AddProject(state, "Gem", kStageDeveloping, 0, 0);
  ScriptedFrontend frontend;
  EndOfTurn(state, frontend);
  // The expected order is the firing, the development progress, the rival release forced by NGFreq
  // 1, the kProgramTitle message, and last the Hall of Fame.
  EXPECT_EQ(frontend.MessageTitles(),
            (std::vector<std::string>{"Fired!", "Progress", "New Game!", std::string(kProgramTitle),
                                      "Hall Of Fame"}));
  // The exhibition found the game ready for announcement and offered it.
  ASSERT_EQ(frontend.askedRows.size(), 1u);
  EXPECT_EQ(frontend.askedRows[0].rows, std::vector<std::string>{"Gem"});
}

}  // namespace
}  // namespace kbx
