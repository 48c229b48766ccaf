#include "ui/qt_frontend.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/calendar.h"
#include "market/review.h"
#include "sim/selection.h"
#include "ui/close_question.h"
#include "ui/form_style.h"
#include "ui/magazine_form.h"
#include "ui/main_form.h"
#include "ui/publisher_form.h"
#include "ui/select_form.h"
#include "ui/table_form.h"
#include "ui/wait_form.h"
#include "views/bug_lines.h"
#include "views/magazine_verdicts.h"
#include "views/offer_lines.h"
#include "views/project_view.h"
#include "views/staff_week.h"

namespace kbx::ui {

namespace {

// Message boxes grow with their text; beyond this many lines the text scrolls instead.
constexpr int kMaxBoxLines = 25;
constexpr qsizetype kMaxBoxChars = 2500;

QString PlainText(std::string_view text) {
  QString shown = Q(text);
  shown.replace("\r\n", "\n");
  shown.replace('\r', '\n');
  return shown;
}

// Cancelling the beta-testing question means no testing at all: asked before it is taken.
constexpr char kReleaseUntested[] =
    "Without beta-testing the game is released this week with all its bugs. Release it now?";

// A panel of its own under the beta-testing question, the prompt left as it is: the bugs now,
// the free testers and the bugs expected at release for the weeks typed, kept up to date as
// the player types.
void AddBetaTestingPanel(QInputDialog& dialog, const GameState& state, std::string_view prompt) {
  const int16_t project = BetaTestingProject(state, prompt);
  if (project == 0) return;
  dialog.sizeHint();  // the box lays itself out when first measured
  auto* layout = qobject_cast<QVBoxLayout*>(dialog.layout());
  if (layout == nullptr) return;
  auto* panel = new QLabel(&dialog);
  panel->setObjectName("lblBetaBugs");
  panel->setTextFormat(Qt::PlainText);
  panel->setWordWrap(true);
  panel->setFrameShape(QFrame::Box);
  panel->setMargin(4);
  // Room for the panel's three lines, even once one of them wraps.
  panel->setMinimumHeight(panel->fontMetrics().lineSpacing() * 4 + 2 * panel->margin() +
                          2 * panel->frameWidth());
  const auto show = [panel, &state, project](const QString& reply) {
    panel->setText(Q(BetaTestingPanel(state, project, reply.toStdString())));
  };
  show(dialog.textValue());
  QObject::connect(&dialog, &QInputDialog::textValueChanged, panel, show);
  // Above the buttons, below the reply box.
  layout->insertWidget(std::max(0, layout->count() - 1), panel);
}

QString Title(std::string_view title) { return Q(title.empty() ? kProgramTitle : title); }

QMessageBox::Icon BoxIcon(Icon icon) {
  switch (icon) {
    case Icon::kInformation:
      return QMessageBox::Information;
    case Icon::kWarning:
      return QMessageBox::Warning;
    case Icon::kQuestion:
      return QMessageBox::Question;
    case Icon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

// A long text in a window of its own that scrolls, with an OK button.
void ShowScrollingText(QWidget* parent, const QString& title, const QString& text) {
  QDialog dialog(parent);
  dialog.setObjectName("LongMessage");
  dialog.setWindowTitle(title);
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(&dialog);
  auto* view = new QPlainTextEdit(text, &dialog);
  view->setObjectName("Text1");
  view->setReadOnly(true);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(view);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  buttons->button(QDialogButtonBox::Ok)->setFocus();
  dialog.resize(560, 420);
  dialog.exec();
}

}  // namespace

bool NeedsScrollingWindow(std::string_view text) {
  const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
  return lines > kMaxBoxLines || static_cast<qsizetype>(text.size()) > kMaxBoxChars;
}

QtFrontend::QtFrontend(GameState& state) : state_(state) {}

QtFrontend::~QtFrontend() = default;

void QtFrontend::SetMainWindow(MainForm* window) { main_ = window; }

QWidget* QtFrontend::DialogParent() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (main_ && main_->isVisible()) return main_;
  return nullptr;
}

void QtFrontend::Message(std::string_view text, std::string_view title, Icon icon) {
  if (NeedsScrollingWindow(text)) {
    ShowScrollingText(DialogParent(), Title(title), PlainText(text));
    return;
  }
  QMessageBox box(BoxIcon(icon), Title(title), PlainText(text), QMessageBox::Ok, DialogParent());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool QtFrontend::Confirm(Ask, std::string_view text, std::string_view title, Buttons buttons) {
  const bool yesNo = buttons == Buttons::kYesNo;
  QMessageBox box(
      yesNo ? QMessageBox::Question : QMessageBox::NoIcon, Title(title), PlainText(text),
      yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok | QMessageBox::Cancel,
      DialogParent());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
  box.setEscapeButton(yesNo ? QMessageBox::No : QMessageBox::Cancel);
  const int answer = box.exec();
  return answer == QMessageBox::Yes || answer == QMessageBox::Ok;
}

std::optional<std::string> QtFrontend::AskText(Ask kind, std::string_view prompt,
                                               std::string_view title, std::string_view reply) {
  QInputDialog dialog(DialogParent());
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(Title(title));
  dialog.setLabelText(PlainText(prompt));
  for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  dialog.setTextValue(Q(reply));
  if (kind == Ask::kBetaWeeks) AddBetaTestingPanel(dialog, state_, prompt);
  while (dialog.exec() != QDialog::Accepted)
    if (kind != Ask::kBetaWeeks || ConfirmClosing(DialogParent(), Title(title), kReleaseUntested))
      return std::nullopt;
  return dialog.textValue().toStdString();
}

std::vector<int> QtFrontend::ChooseRows(Ask kind, std::string_view caption,
                                        const std::vector<std::string>& rows) {
  // The list gives no rows unless the player pressed its OK.
  // A team is chosen knowing what each member did last week.
  // The mark of a member who was on the project moves to his note, where it has room.
  std::vector<std::string> shown = rows;
  std::vector<std::string> notes;
  if (const int mode = SelectionModeOf(kind); mode != 0)
    for (size_t i = 0; i < shown.size(); ++i) {
      const bool wasOn = TakeWasOnProjectMark(shown[i]);
      notes.push_back((wasOn ? "was on this project; " : "") + LastWeekText(state_, mode, i));
    }
  SelectForm form(state_, Q(caption), shown, DialogParent(), notes);
  form.SetCloseQuestion(CloseQuestion(kind));
  // OK that leaves a project without its team or tester, or shows no game, asks as closing
  // does; only a free tester can join a game in testing.
  if (kind == Ask::kTesters)
    form.SetOkQuestion(NoTesterQuestion(), FreeRows(state_, kSelectTesters));
  else
    form.SetOkQuestion(OkQuestion(kind));
  form.exec();
  return form.ChosenRows();
}

void QtFrontend::ShowTable(const Table& table) {
  TableForm form(table, DialogParent());
  form.exec();
}

bool QtFrontend::Offer(const OfferTerms& terms) {
  if (refused_.project != terms.project || !SameDate(refused_.week, state_.curDate))
    refused_ = RefusedOffers{terms.project, state_.curDate, {}};
  const OfferWorth worth = WorthOfOffer(state_, terms);
  PublisherForm form(state_, terms, DialogParent(),
                     OfferLines(terms, ForecastOffer(state_, terms), worth,
                                PublishersStillToAsk(state_, terms), refused_.offers));
  const bool agreed = form.exec() == QDialog::Accepted;
  if (agreed)
    refused_ = RefusedOffers{};
  else
    refused_.offers.push_back(SeenOffer{terms, worth});
  return agreed;
}

void QtFrontend::ShowMagazine(std::string_view text) {
  MagazineForm form(Q(MagazineTitle(state_.session.content.Current())), DialogParent());
  form.SetText(text);
  form.SetVerdicts(MagazineVerdicts(text, state_.FirmName));
  form.exec();
}

void QtFrontend::ShowDate(std::string_view text) {
  if (main_) main_->SetDateLabel(Q(text));
}

void QtFrontend::ShowCash(std::string_view text) {
  if (main_) main_->SetCashLabel(Q(text));
}

void QtFrontend::ShowCaption(std::string_view text) {
  if (main_) main_->setWindowTitle(Q(text));
}

void QtFrontend::BeginWait() {
  if (waitDepth_++ > 0) return;
  if (!wait_) wait_ = std::make_unique<WaitForm>();
  wait_->ShowOver(main_);
}

void QtFrontend::EndWait() {
  if (waitDepth_ == 0 || --waitDepth_ > 0) return;
  if (wait_) wait_->hide();
}

void QtFrontend::Repaint() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace kbx::ui
