/*
 * Builds the staff dialog, which lists one kind of staff at a time by page_ and shows beside it a
 * column of what each listed member did last week. ShowPers refills the list and rebuilds that
 * column whenever the page turns or someone is fired, and picking a row shows that member's wage
 * and project. Firing goes through commands_, which by default is an issuer wired to a frontend
 * that asks nothing.
 */
#include "ui/pers_form.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include "core/null_frontend.h"
#include "sim/commands.h"
#include "sim/selection.h"
#include "ui/form_style.h"
#include "ui/picture_button.h"
#include "ui/twips.h"
#include "views/staff_pages.h"
#include "views/staff_week.h"

namespace kbx::ui {

namespace {
// The width of the last-week column, added to the window's width in the constructor.
constexpr int kNoteWidth = 2400;
}  // namespace

PersForm::PersForm(GameState& state, Frontend& /*frontend*/, QWidget* parent)
    : QDialog(parent), state_(state), page_(kFirstStaffPage) {
  setObjectName("PersForm");
  // The window, grown to the right by the column of last week's work.
  MakeRedDialog(this, 4905 + kNoteWidth + 105, 2265, QStringLiteral("Staff"));

  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  list_->setGeometry(TwipsRect(120, 120, 2295, 2010));
  // Single selection, since wage, project and firing each act on the first selected row only.
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(list_, &QListWidget::itemSelectionChanged, this, &PersForm::ShowMember);

  AddLabel(this, "Label1", QStringLiteral("Wages:"), 2520, 120, 855, 255);
  pay_ = AddValueLabel(this, "lblPay", 3480, 120, 1335, 255);
  AddLabel(this, "Label3", QStringLiteral("Cur.Project:"), 2520, 480, 855, 255);
  project_ = AddValueLabel(this, "lblProj", 3480, 480, 1335, 255);

  auto* next = new PictureButton(this, "Image1", QStringLiteral(">"), 3720, 840, 1095, 375);
  next->LoadPicture(state_, "BStRight");
  auto* previous = new PictureButton(this, "Image2", QStringLiteral("<"), 2520, 840, 1095, 375);
  previous->LoadPicture(state_, "BStLeft");
  auto* fire = new PictureButton(this, "Image3", QStringLiteral("Fire"), 2520, 1320, 2295, 375);
  fire->LoadPicture(state_, "BStFire");
  auto* ok = new PictureButton(this, "Image4", QStringLiteral("OK"), 2520, 1800, 2295, 375);
  ok->LoadPicture(state_, "BStOK");

  connect(next, &PictureButton::clicked, this, [this] { TurnPage(NextStaffPage(page_)); });
  connect(previous, &PictureButton::clicked, this, [this] { TurnPage(PreviousStaffPage(page_)); });
  connect(fire, &PictureButton::clicked, this, &PersForm::Fire);
  connect(ok, &PictureButton::clicked, this, &QDialog::accept);

  // The first page is filled at once; wage and project stay empty until a row is picked.
  ShowPers();
}

void PersForm::keyPressEvent(QKeyEvent* event) {
  // Both the main Return key and the keypad's Enter key close the dialog as OK.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void PersForm::ShowPers() {
  list_->clear();
  const StaffKind kind = StaffPageKind(page_);
  const std::vector<std::string> names = StaffNames(state_, kind);
  FillList(list_, names);
  std::vector<std::string> notes;
  // One note per name, in list order, so row i of the column matches row i of the list.
  for (size_t i = 0; i < names.size(); ++i)
    notes.push_back(LastWeekText(state_, SelectionModeOf(kind), i));
  // The old column is deleted before a new one is made, so turning pages does not stack columns;
  // on the first fill the pointer is null and the delete does nothing.
  delete lastWeek_;
  lastWeek_ = AddNoteColumn(list_, "lstLastWeek", kNoteWidth, notes, kLastWeekTip);
  // The column stands right of the window's own controls, not beside the list.
  lastWeek_->move(Twips(4905), lastWeek_->y());
  setWindowTitle(Q(StaffPageCaption(page_)));
}

void PersForm::ShowMember() {
  const QList<QListWidgetItem*> items = list_->selectedItems();
  if (items.isEmpty()) return;
  // List rows count from 0, but the staff texts take members counted from 1: the top row is member
  // 1.
  const int k = list_->row(items.first()) + 1;
  SetFittedText(pay_, Q(StaffWageText(state_, StaffPageKind(page_), k)));
  SetFittedText(project_, Q(StaffProjectText(state_, StaffPageKind(page_), k)));
}

void PersForm::TurnPage(int page) {
  // The labels describe a member of the old page, so they are emptied before the page changes.
  pay_->clear();
  project_->clear();
  page_ = page;
  ShowPers();
}

void PersForm::Fire() {
  const QList<QListWidgetItem*> items = list_->selectedItems();
  if (items.isEmpty()) return;
  pay_->clear();
  project_->clear();
  // The member number is taken from the selection before ShowPers clears the list.
  commands_->Issue(FireCommand{StaffPageKind(page_), list_->row(items.first()) + 1});
  // The list is rebuilt after the command, so it shows the staff as the command left them.
  ShowPers();
}

}  // namespace kbx::ui
