/*
 * Tests the staff window, which pages through programmers, designers and quality assurance in one
 * list, shows the chosen member's pay and project, and fires members. SetUp names projects 1 and 2
 * and gives each staff line a pay in its second field and a project number in its third. It then
 * opens the form and keeps its list, its two labels and its four picture buttons. Notes reads the
 * lstLastWeek column that stands beside the list; the form fills that column from
 * state.session.lastWeekWork when it is built.
 */
#include "ui/pers_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "tests/support/builders.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"
#include "ui/picture_button.h"

namespace kbx {
namespace {

class PersFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.session.folder = folder.path();
    // Three entries make project numbers 1 and 2 real; a member on 0 shows "None".
    state.Projects.resize(3);
    state.Projects[1].Name = "Space Lords";
    state.Projects[2].Name = "Bug Hunt";
    state.Projects[2].Stage = kStageTesting;
    state.Programmers = test::StaffList({"Ann Lee/57/0/83", "Bob Roe/60/2/40", "Cy Dee/45/1/70"});
    state.Designers = test::StaffList({"Di Vo/50/1/60"});
    form = std::make_unique<ui::PersForm>(state, frontend);
    form->show();
    list = form->findChild<QListWidget*>("List1");
    pay = form->findChild<QLabel*>("lblPay");
    project = form->findChild<QLabel*>("lblProj");
    // Image1 turns to the next page, Image2 to the previous one, Image3 fires and Image4 is OK.
    for (int i = 0; i < 4; ++i)
      images[i] = form->findChild<ui::PictureButton*>(QString("Image%1").arg(i + 1));
  }

  void ClickRow(int row) {
    // Rows are not widgets, so the click goes to the viewport at the centre of the row's
    // rectangle.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }
  void Click(int image) { QTest::mouseClick(images[image - 1], Qt::LeftButton); }

  QStringList Rows() const {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
  }

  test::TempFolder folder;
  GameState state;
  test::ScriptedFrontend frontend;
  std::unique_ptr<ui::PersForm> form;
  QListWidget* list = nullptr;
  QLabel* pay = nullptr;
  QLabel* project = nullptr;
  ui::PictureButton* images[4] = {};
};

// When the column is missing, an empty list comes back and the comparison fails without a null
// dereference.
QStringList Notes(const ui::PersForm& form) {
  QStringList notes;
  const auto* column = form.findChild<QListWidget*>("lstLastWeek");
  for (int i = 0; column != nullptr && i < column->count(); ++i) notes << column->item(i)->text();
  return notes;
}

TEST_F(PersFormTest, EachRowShowsBesideItWhatThatMemberDidLastWeek) {
  // Nothing played since the window opened: not known.
  EXPECT_EQ(Notes(*form), (QStringList{"not known", "not known", "not known"}));
  const auto* column = form->findChild<QListWidget*>("lstLastWeek");
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->geometry().top(), list->geometry().top());
  EXPECT_EQ(column->geometry().height(), list->geometry().height());
  EXPECT_EQ(column->focusPolicy(), Qt::NoFocus);

  // A week played: Bob worked on project 2, Cy on project 1; Ann was hired since.
  LastWeekWork work;
  // Cy's zero bugs leave the bugs part out of his note, and Ann has no entry, so she reads "hired
  // since".
  work.programmers = {{test::StaffFrom("Bob Roe/60/2/40"), 48, 2, 0},
                      {test::StaffFrom("Cy Dee/45/1/70"), 31, 0, 0}};
  state.session.lastWeekWork = work;
  // A new form is built so that it reads the lastWeekWork just stored.
  auto fresh = std::make_unique<ui::PersForm>(state, frontend);
  const QStringList notes = Notes(*fresh);
  ASSERT_EQ(notes.size(), 3);
  EXPECT_EQ(notes[0], "hired since");
  EXPECT_EQ(notes[1], "48 points, 2 bugs made");
  EXPECT_EQ(notes[2], "31 points");
}

TEST_F(PersFormTest, PagesTurnBothWaysAndEmptyTheLabels) {
  ASSERT_TRUE(list && pay && project && images[0] && images[1] && images[2] && images[3]);
  EXPECT_EQ(form->windowTitle(), "Programmers");
  EXPECT_EQ(Rows(), (QStringList{"Ann Lee", "Bob Roe", "Cy Dee"}));

  // Bob's line gives the pay 60 from its second field, and its third field, 2, names "Bug Hunt".
  ClickRow(1);
  EXPECT_EQ(pay->text(), "60");
  EXPECT_EQ(project->text(), "Bug Hunt");  // a project in testing still shows its name
  ClickRow(0);
  EXPECT_EQ(project->text(), "None");

  Click(1);  // ">"
  EXPECT_EQ(form->windowTitle(), "Designers");
  EXPECT_EQ(Rows(), QStringList{"Di Vo"});
  // A new page has no chosen row, so both labels are cleared.
  EXPECT_EQ(pay->text(), "");
  EXPECT_EQ(project->text(), "");
  Click(1);
  EXPECT_EQ(form->windowTitle(), "Quality Assurance");
  EXPECT_EQ(list->count(), 0);
  Click(3);  // firing on an empty page does nothing
  Click(1);
  EXPECT_EQ(form->windowTitle(), "Programmers");
  Click(2);  // "<" from programmers goes to testers
  EXPECT_EQ(form->windowTitle(), "Quality Assurance");
  Click(2);
  EXPECT_EQ(form->windowTitle(), "Designers");
  // Paging, and firing on an empty page, left both staff lists as they were.
  EXPECT_EQ(state.Programmers.size(), 3u);
  EXPECT_EQ(state.Designers.size(), 1u);
}

TEST_F(PersFormTest, FireRemovesTheChosenMemberAtOnce) {
  ASSERT_TRUE(list && images[2]);
  // The cash is set so that the test can show that firing costs nothing.
  const int32_t cash = state.CurCash = 777;
  Click(3);  // nobody chosen: nothing happens
  EXPECT_EQ(state.Programmers.size(), 3u);

  ClickRow(1);
  ASSERT_EQ(pay->text(), "60");
  // Bob leaves state and the list at once, the labels clear, and the frontend is never asked to
  // confirm.
  Click(3);
  EXPECT_EQ(test::StaffLines(state.Programmers),
            (std::vector<std::string>{"Ann Lee/57/0/83", "Cy Dee/45/1/70"}));
  EXPECT_EQ(Rows(), (QStringList{"Ann Lee", "Cy Dee"}));
  EXPECT_EQ(pay->text(), "");
  EXPECT_EQ(project->text(), "");
  EXPECT_EQ(state.CurCash, cash);
  EXPECT_TRUE(frontend.log.empty());  // no confirmation

  // Firing the only designer leaves an empty page.
  Click(1);
  ClickRow(0);
  Click(3);
  EXPECT_TRUE(state.Designers.empty());
  EXPECT_EQ(list->count(), 0);
}

TEST_F(PersFormTest, OkAndEnterClose) {
  ASSERT_TRUE(images[3]);
  Click(4);
  EXPECT_FALSE(form->isVisible());

  form->show();
  // Return on the focused list closes the window as accepted, as Image4 does.
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->result(), QDialog::Accepted);
}

}  // namespace
}  // namespace kbx
