/*
 * Checks the hiring dialog against a state whose three candidate pools the fixture fills.
 * Candidate i asks 300*i as a fee and 20*i a week, so list row r shows pool entry r+1. Choosing a
 * row fills that column's terms, skill and weekly-yield labels. Its picture button then hires him
 * if he is free and affordable, or else reports through the scripted frontend's recorded messages.
 * Other tests pin the terms labels to their twips places and check that the dialog closes by its
 * default button or Enter.
 */
#include "ui/hire_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "sim/selection.h"
#include "tests/support/builders.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"
#include "ui/picture_button.h"
#include "ui/twips.h"
#include "views/hire_yield.h"

namespace kbx {
namespace {

class HireFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets a fresh empty folder and 1000 in cash.
    state.session.folder = folder.path();  // no kbx.ini: the pictures show their names
    state.CurCash = 1000;
    // Entries are set from index 1 to kCandidateCount, so row 1 of List1 is Prg2, asking 600 and
    // 40 a week.
    Candidate* pools[] = {state.PrgCandidates, state.DesCandidates, state.QACandidates};
    const char* prefixes[] = {"Prg", "Des", "QA"};
    for (int n = 0; n < 3; ++n)
      for (int i = 1; i <= kCandidateCount; ++i)
        pools[n][i] = {std::string(prefixes[n]) + std::to_string(i), 50,
                       static_cast<int16_t>(300 * i), static_cast<int16_t>(20 * i)};
  }

  template <typename T>
  T* Find(const char* name) {
    T* child = form->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  // Clicks the row's centre in viewport coordinates, so selection goes through the list's own
  // mouse handling.
  static void ClickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }

  test::TempFolder folder;
  GameState state;
  test::ScriptedFrontend frontend;
  std::unique_ptr<ui::HireForm> form;
};

TEST_F(HireFormTest, AChosenCandidateShowsTheSkillsHisMoneyAllows) {
  state.tuning.PrgAPay = 10;
  state.tuning.PrgPay = 1;
  form = std::make_unique<ui::HireForm>(state, frontend);
  form->show();
  auto* skill = Find<QLabel>("lblSkill1");
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->text(), "");
  // 600 and 40 a week for a skill of 50: the fee allows above 40, the wage below 82.
  ClickRow(Find<QListWidget>("List1"), 1);
  EXPECT_EQ(skill->text().toStdString(), "skill about 41 to 81");
  // The skill label must start at or below the bottom edge of the Close button.
  EXPECT_GE(skill->geometry().top(), Find<QPushButton>("Command4")->geometry().bottom());
}

TEST_F(HireFormTest, ChoosingAndHiringThroughThePictures) {
  form = std::make_unique<ui::HireForm>(state, frontend);
  form->show();
  auto* list1 = Find<QListWidget>("List1");
  auto* list2 = Find<QListWidget>("List2");
  auto* image1 = Find<ui::PictureButton>("Image1");
  auto* image2 = Find<ui::PictureButton>("Image2");
  auto* terms = Find<QLabel>("lblPrgPay");
  ASSERT_TRUE(list1 && list2 && image1 && image2 && terms);
  EXPECT_EQ(form->windowTitle(), "Hire staff. You have 1000$.");
  EXPECT_EQ(list1->count(), 5);
  EXPECT_EQ(Find<QListWidget>("List3")->item(4)->text(), "QA5");
  EXPECT_EQ(image1->toolTip(), "Hire this programmer");

  // No row chosen: the picture does nothing, not even a message.
  QTest::mouseClick(image1, Qt::LeftButton);
  EXPECT_TRUE(frontend.messages.empty());
  EXPECT_TRUE(state.Programmers.empty());

  // Row 2 is Prg3: 3*300 is 900 and 3*20 is 60.
  ClickRow(list1, 2);
  EXPECT_EQ(terms->text(), "900+60/wk");
  ClickRow(list1, 1);
  EXPECT_EQ(terms->text(), "600+40/wk");

  QTest::mouseClick(image1, Qt::LeftButton);
  ASSERT_EQ(test::StaffLines(state.Programmers), std::vector<std::string>{"Prg2/40/0/50"});
  // 1000 minus Prg2's fee of 600.
  EXPECT_EQ(state.CurCash, 400);
  // A hired candidate's row keeps its place but gains a leading asterisk.
  EXPECT_EQ(list1->item(1)->text(), "*Prg2");
  EXPECT_TRUE(list1->selectedItems().isEmpty());
  EXPECT_EQ(form->windowTitle(), "Hire staff. You have 400$.");
  EXPECT_EQ(terms->text(), "600+40/wk");  // the terms stay until another row is chosen

  // The lists were rebuilt without a choice: a second click does nothing.
  QTest::mouseClick(image1, Qt::LeftButton);
  EXPECT_TRUE(frontend.messages.empty());
  EXPECT_EQ(state.Programmers.size(), 1u);

  // Row 1 is Prg2 again, already hired, which gives the first message.
  ClickRow(list1, 1);
  QTest::mouseClick(image1, Qt::LeftButton);
  ClickRow(list2, 1);  // 600 with 400 in cash
  // Emitting the signal directly triggers the hire without a mouse click. Des2 asks 600 against
  // 400 in cash, which gives the second message.
  emit image2->clicked();
  ASSERT_EQ(frontend.messages.size(), 2u);
  EXPECT_EQ(frontend.messages[0].text, "Already hired!");
  EXPECT_EQ(frontend.messages[1].text, "You cannot hire him");
  for (const test::ShownMessage& message : frontend.messages) {
    EXPECT_EQ(message.title, "Error!");
    EXPECT_EQ(message.icon, Icon::kWarning);
  }
  EXPECT_EQ(state.CurCash, 400);
  EXPECT_TRUE(state.Designers.empty());
  EXPECT_EQ(list2->item(1)->text(), "Des2");

  // Enter closes the dialog, wherever the focus is.
  list1->setFocus();
  // Return reaches the default Close button even from the list, and the dialog accepts.
  QTest::keyClick(list1, Qt::Key_Return);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->result(), QDialog::Accepted);
}

// A candidate's terms are numbers: shown whole, never cut short, at the desktop's font and a
// large one, in the labels' own places and sizes.
TEST_F(HireFormTest, TermsShowWhole) {
  const QFont desktop = QApplication::font();
  // 0.0 keeps the desktop font; 12.0 switches the whole application to a 12-point copy.
  for (const double points : {0.0, 12.0}) {
    if (points > 0) {
      QFont large = desktop;
      large.setPointSizeF(points);
      QApplication::setFont(large);
    }
    // 32767 is the largest int16_t, the widest terms the fields can hold.
    const struct { int16_t fee, pay; } cases[] = {{1618, 186}, {2999, 449}, {32767, 32767}};
    for (const auto& c : cases) {
      for (Candidate* pool : {state.PrgCandidates, state.DesCandidates, state.QACandidates}) {
        // pool[1] is row 0 of each list, the row the loop below clicks.
        pool[1].HireFee = c.fee;
        pool[1].Pay = c.pay;
      }
      form = std::make_unique<ui::HireForm>(state, frontend);
      form->show();
      const struct {
        const char* list;
        const char* label;
        QRect place;
      } columns[] = {{"List1", "lblPrgPay", ui::TwipsRect(1320, 120, 1215, 255)},
                     {"List2", "lblDesPay", ui::TwipsRect(4200, 120, 1215, 255)},
                     {"List3", "lblQAPay", ui::TwipsRect(6960, 120, 1335, 255)}};
      for (const auto& column : columns) {
        ClickRow(Find<QListWidget>(column.list), 0);
        auto* terms = Find<QLabel>(column.label);
        const QString whole = QString("%1+%2/wk").arg(c.fee).arg(c.pay);
        SCOPED_TRACE((whole + " in " + column.label).toStdString());
        EXPECT_EQ(terms->text(), whole);
        // The whole string, measured in the label's own font, must fit inside its contents
        // rectangle.
        EXPECT_LE(QFontMetrics(terms->font()).horizontalAdvance(whole),
                  terms->contentsRect().width());
        EXPECT_EQ(terms->geometry(), column.place);
        // What the shipped data can ask is shown in the forms' own font.
        if (c.fee <= 2999) {
          EXPECT_EQ(terms->font(), form->font());
        }
      }
    }
  }
  // Restores the application font so that later tests see the desktop's.
  QApplication::setFont(desktop);
}

TEST_F(HireFormTest, TheCloseButtonClosesTheDialog) {
  form = std::make_unique<ui::HireForm>(state, frontend);
  form->show();
  auto* close = Find<QPushButton>("Command4");
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(close->isDefault());
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
}

// A chosen candidate shows what he would cost and do a week, and the lists' refill clears it.
TEST_F(HireFormTest, AChosenCandidateShowsHisWeeklyCostAndWork) {
  state.tuning.QAAPay = 6;
  state.tuning.QAPay = 1;
  state.tuning.Maintenance = 15;
  form = std::make_unique<ui::HireForm>(state, frontend);
  form->show();
  auto* yield = Find<QLabel>("lblYield3");
  ASSERT_NE(yield, nullptr);
  EXPECT_EQ(yield->text(), "");
  ClickRow(Find<QListWidget>("List3"), 0);
  QStringList lines;
  // The expected text comes from the same yield functions for QACandidates[1], row 0 of List3, one
  // line per entry.
  for (const std::string& line : HireYieldLines(
           YieldOfCandidate(state.tuning, kSelectTesters, state.QACandidates[1]), kSelectTesters))
    lines << QString::fromStdString(line);
  EXPECT_EQ(yield->text(), lines.join('\n'));
  EXPECT_TRUE(yield->text().startsWith("35$ a week")) << yield->text().toStdString();
  // QA1 costs 300 of the 1000, so the hire goes through, and the refilled lists leave the yield
  // label empty.
  QTest::mouseClick(Find<ui::PictureButton>("Image3"), Qt::LeftButton);
  EXPECT_EQ(yield->text(), "");
}

}  // namespace
}  // namespace kbx
