#include "ui/table_form.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/form_style.h"

namespace kbx::ui {

namespace {

Qt::Alignment CellAlignment(Align align) {
  return Qt::AlignVCenter | (align == Align::kRight ? Qt::AlignRight : Qt::AlignLeft);
}

// The look of the table: a blank's width more on either side of every cell's and header's
// text, so a number that ends its column never runs into the word that starts the next, and
// each header stays in line with its column.
class WiderMargins : public QProxyStyle {
 public:
  WiderMargins(int padding, QObject* owner)
      : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), padding_(padding) {
    setParent(owner);
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_FocusFrameHMargin || metric == PM_HeaderMargin ? base + padding_ : base;
  }

 private:
  int padding_;
};

// The size that shows the whole table without scroll bars.
QSize WholeTable(const QTableWidget* view) {
  int width = 2 * view->frameWidth();
  for (int c = 0; c < view->columnCount(); ++c) width += view->columnWidth(c);
  int height = 2 * view->frameWidth() + view->horizontalHeader()->sizeHint().height();
  for (int r = 0; r < view->rowCount(); ++r) height += view->rowHeight(r);
  return {width, height};
}

}  // namespace

TableForm::TableForm(const Table& table, QWidget* parent) : QDialog(parent) {
  setObjectName("TableForm");
  setWindowTitle(Q(table.title));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);

  if (!table.heading.empty()) {
    auto* heading = new QLabel(this);
    heading->setObjectName("Heading");
    heading->setTextFormat(Qt::PlainText);
    heading->setText(Q(table.heading));
    layout->addWidget(heading);
  }

  const int columns = static_cast<int>(table.columns.size());
  auto* view = new QTableWidget(static_cast<int>(table.rows.size()), columns, this);
  view->setObjectName("Table1");
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setWordWrap(false);
  view->setTextElideMode(Qt::ElideNone);
  view->setShowGrid(false);
  view->setAlternatingRowColors(true);
  auto* look = new WiderMargins(view->fontMetrics().horizontalAdvance(QLatin1Char(' ')), this);
  view->setStyle(look);
  view->horizontalHeader()->setStyle(look);
  view->verticalHeader()->hide();
  view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  view->horizontalHeader()->setHighlightSections(false);
  view->horizontalHeader()->setSectionsClickable(false);
  // A table item's text is never read as markup, so a name like "<b>Hit</b>" shows as typed.
  for (int c = 0; c < columns; ++c) {
    auto* header = new QTableWidgetItem(Q(table.columns[c].header));
    header->setTextAlignment(CellAlignment(table.columns[c].align));
    view->setHorizontalHeaderItem(c, header);
  }
  for (int r = 0; r < view->rowCount(); ++r) {
    const std::vector<std::string>& cells = table.rows[static_cast<size_t>(r)];
    for (int c = 0; c < columns && c < static_cast<int>(cells.size()); ++c) {
      auto* item = new QTableWidgetItem(Q(cells[static_cast<size_t>(c)]));
      item->setTextAlignment(CellAlignment(table.columns[c].align));
      view->setItem(r, c, item);
    }
  }
  view->resizeColumnsToContents();
  view->resizeRowsToContents();
  const QSize whole = WholeTable(view);
  view->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(view, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setDefault(true);
  ok->setFocus();

  // The window takes the size of the whole table; only a table larger than the screen
  // scrolls, and then its bars get room of their own.
  const QScreen* screen = parent != nullptr ? parent->screen() : this->screen();
  const QSize room = screen->availableGeometry().size() * 9 / 10;
  const QMargins margins = layout->contentsMargins();
  const QSize around(margins.left() + margins.right(),
                     sizeHint().height() - view->sizeHint().height());
  QSize shown = whole;
  if (shown.width() + around.width() > room.width())
    shown.rheight() += view->horizontalScrollBar()->sizeHint().height();
  if (shown.height() + around.height() > room.height())
    shown.rwidth() += view->verticalScrollBar()->sizeHint().width();
  view->setMinimumSize(shown.boundedTo(room - around).expandedTo(QSize(0, 0)));
  resize(sizeHint().boundedTo(room));
  view->setMinimumSize(0, 0);
}

}  // namespace kbx::ui
