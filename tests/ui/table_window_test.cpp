// The table window: the lists the game shows as tables read as the player expects, every
// text as it stands, and a message never turns into a table by what its text holds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/table.h"
#include "ui/qt_frontend.h"

namespace kbx {
namespace {

// Runs `look` on the next modal window as soon as it shows, then closes it.
class NextWindow {
 public:
  // The timer checks every 5 ms and fires inside the modal window's own event loop. Once a visible
  // modal window is found, the timer stops, so look runs only once.
  explicit NextWindow(std::function<void(QWidget*)> look) : look_(std::move(look)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* window = QApplication::activeModalWidget();
      if (window == nullptr || !window->isVisible()) return;
      timer_.stop();
      className = window->metaObject()->className();
      // Handles pending events first, so the layout and scroll bars have settled before look
      // measures them.
      QApplication::processEvents();
      look_(window);
      // Closing ends the modal loop, which lets ShowTable or Message return to the test.
      window->close();
    });
    timer_.start(5);
  }

  // Stays empty if no modal window appeared.
  QString className;

 private:
  std::function<void(QWidget*)> look_;
  QTimer timer_;
};

// Builds a table with one marked-up row, then rows 2 to rows. For example, Ranking(3) gives three
// rows and Ranking(500) gives 500. The title is plain text, while the heading and the first cell
// hold markup. The Takings column is right-aligned.
Table Ranking(int rows) {
  Table table{"Top 10", "<i>This week</i>", {{"Game"}, {"Takings", Align::kRight}}, {}};
  table.rows.push_back({"<b>Hit</b>", "900"});
  for (int r = 2; r <= rows; ++r) table.rows.push_back({"Game " + std::to_string(r), "25"});
  return table;
}

class TableWindowTest : public ::testing::Test {
 protected:
  GameState state;
  // Declared after state, so the frontend is built on a state that already exists.
  ui::QtFrontend frontend{state};
};

TEST_F(TableWindowTest, ShowsHeaderAndCellsAsPlainTextInColumnsThatFit) {
  QString title, heading;
  Qt::TextFormat headingFormat = Qt::AutoText;
  std::vector<QString> headers, cells;
  Qt::Alignment takingsAlignment;
  // wraps and scrolls start opposite to the expected values, so the test fails if the look never
  // runs.
  bool wraps = true, scrolls = true, cut = false;
  NextWindow watcher([&](QWidget* window) {
    title = window->windowTitle();
    const auto* label = window->findChild<QLabel*>("Heading");
    ASSERT_NE(label, nullptr);
    heading = label->text();
    headingFormat = label->textFormat();
    const auto* view = window->findChild<QTableWidget*>("Table1");
    ASSERT_NE(view, nullptr);
    wraps = view->wordWrap();
    scrolls = view->horizontalScrollBar()->isVisible() || view->verticalScrollBar()->isVisible();
    for (int c = 0; c < view->columnCount(); ++c)
      headers.push_back(view->horizontalHeaderItem(c)->text());
    // Only the horizontal bits are kept, so any vertical alignment does not affect the comparison.
    takingsAlignment = Qt::Alignment(view->item(0, 1)->textAlignment()) & Qt::AlignHorizontal_Mask;
    const QFontMetrics metrics(view->font());
    for (int r = 0; r < view->rowCount(); ++r)
      for (int c = 0; c < view->columnCount(); ++c) {
        cells.push_back(view->item(r, c)->text());
        // Each column is as wide as its widest cell, taken literally.
        cut = cut || view->columnWidth(c) < metrics.horizontalAdvance(view->item(r, c)->text());
      }
  });
  // Blocks in the modal loop until the watcher closes the window. The values are compared only
  // after that.
  frontend.ShowTable(Ranking(3));
  EXPECT_EQ(watcher.className, "kbx::ui::TableForm");
  EXPECT_EQ(title, "Top 10");
  EXPECT_EQ(heading, "<i>This week</i>");
  // Plain text format is why the heading's markup shows literally.
  EXPECT_EQ(headingFormat, Qt::PlainText);
  EXPECT_EQ(headers, (std::vector<QString>{"Game", "Takings"}));
  EXPECT_EQ(cells, (std::vector<QString>{"<b>Hit</b>", "900", "Game 2", "25", "Game 3", "25"}));
  EXPECT_EQ(takingsAlignment, Qt::AlignRight);
  EXPECT_FALSE(wraps);
  EXPECT_FALSE(scrolls) << "a short table shows whole";
  EXPECT_FALSE(cut);
}

TEST_F(TableWindowTest, ATableTallerThanTheScreenScrollsInsideIt) {
  QSize size, screen;
  int rows = 0;
  bool scrolls = false, top = false;
  NextWindow watcher([&](QWidget* window) {
    // The frame geometry includes the window frame, so the whole window must fit the screen's
    // available area.
    size = window->frameGeometry().size();
    screen = window->screen()->availableGeometry().size();
    const auto* view = window->findChild<QTableWidget*>("Table1");
    rows = view->rowCount();
    scrolls = view->verticalScrollBar()->isVisible();
    top = view->verticalScrollBar()->value() == 0;
  });
  frontend.ShowTable(Ranking(500));
  EXPECT_EQ(rows, 500);
  EXPECT_TRUE(scrolls);
  EXPECT_TRUE(top) << "the list opens at its first row";
  EXPECT_LE(size.height(), screen.height());
  EXPECT_LE(size.width(), screen.width());
}

TEST_F(TableWindowTest, AMessageWithBlanksInItStaysAMessage) {
  // Runs of blanks and CR/LF line breaks must still produce a message box, not a table.
  for (const char* text : {"Your game A   B is out!", "Line one\r\nLine   two"}) {
    QString shown;
    NextWindow watcher([&](QWidget* window) {
      if (auto* box = qobject_cast<QMessageBox*>(window)) shown = box->text();
    });
    frontend.Message(text, "New Game!", Icon::kNone);
    EXPECT_EQ(watcher.className, "QMessageBox") << text;
    EXPECT_TRUE(shown.contains("   ")) << text;
  }
}

}  // namespace
}  // namespace kbx
