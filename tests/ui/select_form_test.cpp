/*
 * Tests the window that lets the player pick names from a list. The fixture builds the form on
 * demand, then finds its list and OK picture button by object name. Row clicks are simulated on
 * the list's viewport. A click toggles a row in or out. The form reports chosen rows only after
 * OK, sorted by row number. Closing it, pressing Escape or pressing Enter leaves nothing chosen. A
 * second constructor adds a notes column that scrolls in step with the names.
 */
#include "ui/select_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QTest>

#include "tests/support/temp_folder.h"
#include "ui/picture_button.h"

namespace kbx {
namespace {

class SelectFormTest : public ::testing::Test {
 protected:
  // Runs before every test, so the form's game state already uses the fixture's temporary folder
  // when Open builds it.
  void SetUp() override { state.session.folder = folder.path(); }

  // Open can run twice in one test: the reset of the unique_ptr destroys the previous form, and
  // list and ok are looked up again on the new one.
  void Open() {
    form = std::make_unique<ui::SelectForm>(
        state, "Choose programmers...",
        std::vector<std::string>{"Ann Lee", "Bob Roe (Occupied)", "Cy Dee", "Di Vo"});
    form->show();
    // Both lookups rely on the object names "List1" and "Image1". If either widget is renamed, the
    // lookup gives null and the assert below fails.
    list = form->findChild<QListWidget*>("List1");
    ok = form->findChild<ui::PictureButton*>("Image1");
    ASSERT_TRUE(list && ok);
  }

  // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
  // list widget. The row must be on screen.
  void ClickRow(int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }

  // Members are destroyed in reverse order, so the form goes first, then the state it was built
  // on, then the folder.
  test::TempFolder folder;
  GameState state;
  std::unique_ptr<ui::SelectForm> form;
  // Both pointers are owned by the form and point into it. They are only valid until Open replaces
  // it.
  QListWidget* list = nullptr;
  ui::PictureButton* ok = nullptr;
};

TEST_F(SelectFormTest, ClicksToggleRowsAndOkReturnsThemInOrder) {
  Open();
  EXPECT_EQ(form->windowTitle(), "Choose programmers...");
  EXPECT_EQ(list->item(1)->text(), "Bob Roe (Occupied)");
  // Each click toggles a row. Trace: 3 on, 1 on, 0 on, 1 off, which leaves rows 0 and 3.
  ClickRow(3);
  ClickRow(1);
  ClickRow(0);
  ClickRow(1);                              // a second click takes the row back
  EXPECT_TRUE(form->ChosenRows().empty());  // nothing counts before OK

  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  // The result is sorted by row, not by click order: {0, 3}, not {3, 0}.
  EXPECT_EQ(form->ChosenRows(), (std::vector<int>{0, 3}));
}

// Seen: the only game of the exhibition list looked chosen when the list took the focus, and
// OK then skipped the exhibition. The current row that is not chosen keeps the list's plain
// background; a chosen row is filled.
TEST_F(SelectFormTest, OnlyAChosenRowLooksChosen) {
  Open();
  list->setFocus();
  ClickRow(2);
  // NoUpdate moves the current row without selecting it. The list now has a current row that is
  // not chosen.
  list->setCurrentRow(0, QItemSelectionModel::NoUpdate);  // the keyboard's row, not chosen
  QApplication::processEvents();
  ASSERT_FALSE(list->item(0)->isSelected());
  const QImage shot = list->viewport()->grab().toImage();
  const auto fill = [&](int row) {
    const QRect r = list->visualItemRect(list->item(row));
    // The sample is 4 pixels in from the right edge of the row, where no text is drawn, so it
    // reads the row's background fill.
    return shot.pixelColor(r.right() - 4, r.center().y());  // right of the text
  };
  const QColor plain = list->viewport()->palette().color(QPalette::Base);
  EXPECT_EQ(fill(0), plain);
  EXPECT_EQ(fill(1), plain);
  EXPECT_NE(fill(2), plain);
}

TEST_F(SelectFormTest, NotesStandBesideTheirRowsAndScrollWithThem) {
  std::vector<std::string> rows;
  std::vector<std::string> notes;
  for (int i = 0; i < 40; ++i) {
    rows.push_back("Member " + std::to_string(i));
    notes.push_back(std::to_string(i) + " points");
  }
  ui::SelectForm noted(state, "Choose programmers...", rows, nullptr, notes);
  noted.show();
  auto* names = noted.findChild<QListWidget*>("List1");
  auto* column = noted.findChild<QListWidget*>("lstLastWeek");
  ASSERT_TRUE(names && column);
  // The window must reach past the names list by at least the notes column's width, so the notes
  // sit beside the names.
  EXPECT_GT(noted.width(), names->geometry().right() + column->width());
  ASSERT_EQ(column->count(), 40);
  names->scrollToBottom();
  QApplication::processEvents();
  // The last visible row is read 5 pixels above the viewport's bottom edge. If the notes column
  // shows the same row there, both lists have scrolled together.
  const int bottom = names->indexAt(QPoint(5, names->viewport()->height() - 5)).row();
  EXPECT_EQ(column->indexAt(QPoint(5, column->viewport()->height() - 5)).row(), bottom);
  EXPECT_EQ(column->item(bottom)->text().toStdString(), std::to_string(bottom) + " points");
  // A click on a note chooses nobody: only the names are chosen.
  QTest::mouseClick(column->viewport(), Qt::LeftButton, {},
                    column->visualItemRect(column->item(bottom)).center());
  EXPECT_TRUE(names->selectedItems().isEmpty());
}

TEST_F(SelectFormTest, OkWithNothingChosenChoosesNobody) {
  Open();
  // The signal is emitted directly, without a mouse click, to test the empty choice on its own.
  emit ok->clicked();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(form->ChosenRows().empty());
}

TEST_F(SelectFormTest, ClosingTheWindowChoosesNobody) {
  Open();
  ClickRow(2);
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(form->ChosenRows().empty());

  // The second Open builds a fresh form, so the Escape case starts with nothing chosen.
  Open();
  ClickRow(2);
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(form->ChosenRows().empty());
}

TEST_F(SelectFormTest, EnterIsNotOk) {
  Open();
  ClickRow(2);
  // Return and keypad Enter go to both the list and the form itself. Neither may act as OK.
  for (QWidget* target : {static_cast<QWidget*>(list), static_cast<QWidget*>(form.get())}) {
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
  }
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(form->ChosenRows().empty());
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(form->ChosenRows(), std::vector<int>{2});
}

}  // namespace
}  // namespace kbx
