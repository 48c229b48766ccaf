/*
 * Drives the Qt budget dialog over a GameState's BudgetTable by clicking labels found by object
 * name. Label1 to Label3 choose the week, month or year column for the eight value labels, and
 * only the chosen period label takes the chosen background. Label11 closes the dialog as accepted,
 * and every new form opens on the week view. The last test hires through HireCandidate so that the
 * wage reaches the budget by the game's own path.
 */
#include "ui/budget_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "sim/hiring.h"
#include "tests/support/scripted_frontend.h"

namespace kbx::ui {
namespace {

// Object names of the eight value labels in report order, top to bottom; each caption's name is
// "Caption" plus one of these, such as "CaptionWg".
const char* const kValueNames[8] = {"Sl", "Ad", "Tr", "Pd", "Wg", "Ol", "TE", "TP"};
// The background of the period label being shown; the other two take kNotChosen.
const QColor kChosen(192, 255, 255);
const QColor kNotChosen(255, 192, 192);

// Each test gets a fresh default GameState, whose budget is all zeros, and a scripted frontend for
// the form.
class BudgetFormTest : public ::testing::Test {
 protected:
  // findChild returns null for an unknown name, and the helpers below use the result without
  // checking it.
  static QLabel* Label(const QWidget& form, const char* name) {
    return form.findChild<QLabel*>(name);
  }

  static QColor Background(const QWidget& form, const char* name) {
    return Label(form, name)->palette().color(QPalette::Window);
  }

  // The eight values as shown, top to bottom.
  static std::vector<QString> Values(const QWidget& form) {
    std::vector<QString> values;
    for (const char* name : kValueNames) values.push_back(Label(form, name)->text());
    return values;
  }

  GameState state_;
  test::ScriptedFrontend frontend_;
};

TEST_F(BudgetFormTest, EachPeriodLabelShowsItsOwnTotalsAndTakesTheChosenColour) {
  // Every row and period holds its own number, so a value from the wrong row or period shows.
  BudgetEntry BudgetTable::*rows[8] = {
      &BudgetTable::SalesIncome,       &BudgetTable::Advances,   &BudgetTable::TotalRevenue,
      &BudgetTable::ProjectDeveloping, &BudgetTable::Wages,      &BudgetTable::OtherLosses,
      &BudgetTable::TotalExpenditure,  &BudgetTable::TotalProfit};
  // Each row and period gets a distinct value: row i shows i+1 for the week, -10(i+1) for the
  // month and 1000000(i+1) for the year. For example, Wages (i = 4) gives 5, -50 and 5000000, so a
  // swapped row or period, or a lost sign, changes the text.
  for (int i = 0; i < 8; ++i) {
    (state_.Budget.*rows[i]).Week = i + 1;
    (state_.Budget.*rows[i]).Month = -(10 * (i + 1));
    (state_.Budget.*rows[i]).Year = 1000000 * (i + 1);
  }
  BudgetForm form(state_, frontend_);
  form.show();

  const std::vector<QString> week = {"1", "2", "3", "4", "5", "6", "7", "8"};
  const std::vector<QString> month = {"-10", "-20", "-30", "-40", "-50", "-60", "-70", "-80"};
  const std::vector<QString> year = {"1000000", "2000000", "3000000", "4000000",
                                     "5000000", "6000000", "7000000", "8000000"};
  EXPECT_EQ(Values(form), week);

  struct Step {
    const char* click;
    const std::vector<QString>* values;
  } steps[] = {{"Label2", &month}, {"Label3", &year}, {"Label1", &week}, {"Label3", &year}};
  for (const Step& step : steps) {
    QTest::mouseClick(Label(form, step.click), Qt::LeftButton);
    EXPECT_EQ(Values(form), *step.values) << step.click;
    for (const char* period : {"Label1", "Label2", "Label3"}) {
      // After every click, only the label just clicked has the chosen colour.
      EXPECT_EQ(Background(form, period), std::string(period) == step.click ? kChosen : kNotChosen)
          << "after " << step.click << ", " << period;
    }
  }
}

TEST_F(BudgetFormTest, OpensOnTheWeekViewWithItsCaptionsInOrder) {
  BudgetForm form(state_, frontend_);
  EXPECT_EQ(form.windowTitle(), "Budget");
  EXPECT_EQ(form.palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_EQ(Label(form, "Label1")->text(), "This Week");
  EXPECT_EQ(Label(form, "Label2")->text(), "This Month");
  EXPECT_EQ(Label(form, "Label3")->text(), "This Year");
  EXPECT_EQ(Label(form, "Label11")->text(), "Ok");
  EXPECT_EQ(Background(form, "Label1"), kChosen);
  EXPECT_EQ(Background(form, "Label2"), kNotChosen);
  EXPECT_EQ(Background(form, "Label3"), kNotChosen);
  // With the default all-zero budget, every value shows as "0".
  EXPECT_EQ(Values(form), std::vector<QString>(8, "0"));

  // Captions stand left of their values, rows top to bottom in the report's order, with the
  // lines after the revenue block and above the total profit.
  form.show();
  const char* captions[8] = {"Sales:", "Advances:",     "Total Revenue:",     "Project developing:",
                             "Wages:", "Other losses:", "Total Expenditure:", "Total Profit:"};
  // Starting below any real y lets the first row pass; each later row must lie strictly below the
  // one before it.
  int lastTop = -1;
  for (int i = 0; i < 8; ++i) {
    const QLabel* value = Label(form, kValueNames[i]);
    const QLabel* caption = Label(form, (std::string("Caption") + kValueNames[i]).c_str());
    ASSERT_NE(caption, nullptr) << kValueNames[i];
    EXPECT_EQ(caption->text(), captions[i]);
    EXPECT_EQ(caption->y(), value->y());
    EXPECT_LT(caption->x(), value->x());
    EXPECT_GT(value->y(), lastTop);
    EXPECT_EQ(value->palette().color(QPalette::Window), QColor(192, 255, 192));
    lastTop = value->y();
  }
  // The separator lines are found by name and must fall between the revenue block and project
  // developing, and between total expenditure and total profit.
  const int revenueLine = form.findChild<QWidget*>("LineRevenue")->y();
  EXPECT_GT(revenueLine, Label(form, "Tr")->y());
  EXPECT_LT(revenueLine, Label(form, "Pd")->y());
  const int profitLine = form.findChild<QWidget*>("LineProfit")->y();
  EXPECT_GT(profitLine, Label(form, "TE")->y());
  EXPECT_LT(profitLine, Label(form, "TP")->y());
}

TEST_F(BudgetFormTest, OkClosesAndTheNextOpeningIsOnTheWeekView) {
  // Week, month and year values of -1, -2 and -3 tell the views apart.
  state_.Budget.Wages = {-1, -2, -3};
  {
    BudgetForm form(state_, frontend_);
    form.show();
    QTest::mouseClick(Label(form, "Label3"), Qt::LeftButton);
    ASSERT_EQ(Label(form, "Wg")->text(), "-3");
    QTest::mouseClick(Label(form, "Label11"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
  }
  // The first form is destroyed at the brace, yet this one opens on the week (-1) and not on the
  // year that was shown when the last one closed.
  BudgetForm again(state_, frontend_);
  EXPECT_EQ(Label(again, "Wg")->text(), "-1");
  EXPECT_EQ(Background(again, "Label1"), kChosen);
  EXPECT_EQ(Background(again, "Label3"), kNotChosen);
}

TEST_F(BudgetFormTest, OneHireOfThreeHundredShowsInWagesAndBothTotalsInEveryView) {
  // One hire costing 300 must show as -300 in Wages, Total Expenditure and Total Profit in all
  // three periods, with every revenue row left at 0.
  state_.CurCash = 1000;
  state_.PrgCandidates[1] = {"Ann Lee", 50, 300, 40};
  ASSERT_EQ(HireCandidate(state_, StaffKind::kProgrammer, 1), HireResult::kHired);

  BudgetForm form(state_, frontend_);
  form.show();
  const std::vector<QString> expected = {"0", "0", "0", "0", "-300", "0", "-300", "-300"};
  // The periods are clicked in turn, and the same eight values must appear in each of them.
  for (const char* period : {"Label1", "Label2", "Label3"}) {
    QTest::mouseClick(Label(form, period), Qt::LeftButton);
    EXPECT_EQ(Values(form), expected) << period;
  }
}

}  // namespace
}  // namespace kbx::ui
