/*
 * Builds the selection dialog: a multi-selection list, an optional note column beside it, and an
 * OK picture. Ok records the selected rows and accepts. Before closing, it asks okQuestion_ when
 * no chosen row is among okRows_. Esc or the title bar go through reject, which asks question_
 * first. The question texts come from the free functions keyed by Ask kind, and OkQuestion reuses
 * CloseQuestion's text.
 */
#include "ui/select_form.h"

#include <QListWidget>
#include <algorithm>

#include "ui/close_question.h"
#include "ui/form_style.h"
#include "ui/picture_button.h"
#include "ui/twips.h"

namespace kbx::ui {

namespace {
constexpr int kNoteWidth = 2400;

}  // namespace

SelectForm::SelectForm(const GameState& state, const QString& caption,
                       const std::vector<std::string>& rows, QWidget* parent,
                       const std::vector<std::string>& notes)
    : QDialog(parent) {
  setObjectName("SelectForm");
  const bool noted = !notes.empty();
  // The base width of 3030 twips grows by the note column plus a 105-twip gap, only when notes are
  // given.
  MakeRedDialog(this, 3030 + (noted ? kNoteWidth + 105 : 0), 4230, caption);

  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  list_->setGeometry(TwipsRect(120, 0, 2775, 3570));
  // Each click toggles its row.
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  list_->viewport()->setCursor(GameCursor());
  FillList(list_, rows);
  if (noted) AddNoteColumn(list_, "lstLastWeek", kNoteWidth, notes, kLastWeekTip);

  auto* ok = new PictureButton(this, "Image1", QStringLiteral("OK"), 120, 3720, 2775, 375);
  ok->LoadPicture(state, "BSelOK");
  connect(ok, &PictureButton::clicked, this, &SelectForm::Ok);
}

QString CloseQuestion(Ask kind) {
  switch (kind) {
    case Ask::kExpoGames:
      return "Closing this list shows none of your games at this exhibition, and no publisher "
             "makes an offer before the next one. Skip this exhibition?";
    case Ask::kProgrammers:
      return "Closing this list puts no programmer on the project: nobody programs it until you "
             "choose its programmers in the projects window. Leave it without programmers?";
    case Ask::kDesigners:
      return "Closing this list puts no designer on the project: nobody designs it until you "
             "choose its designers in the projects window. Leave it without designers?";
    case Ask::kTesters:
      return "Closing this list puts no tester on the game: nobody removes its bugs while it is "
             "beta-tested, and no tester can join it later. Test it without testers?";
    default:
      return QString();
  }
}

QString OkQuestion(Ask kind) {
  QString question = CloseQuestion(kind);
  // Kinds with no close question give an empty string here too, so their OK never asks.
  question.replace("Closing this list",
                   kind == Ask::kExpoGames ? "Choosing no game" : "Choosing nobody");
  return question;
}

QString NoTesterQuestion() {
  return "Nobody will test this game: no free tester is chosen, and an occupied tester cannot "
         "join it. It keeps all its bugs through its weeks of testing and is released with "
         "them. Release it untested?";
}

void SelectForm::reject() {
  // An empty question closes at once; a declined question leaves the window open.
  if (question_.isEmpty() || ConfirmClosing(this, windowTitle(), question_)) QDialog::reject();
}

void SelectForm::Ok() {
  std::vector<int> chosen;
  for (const QListWidgetItem* item : list_->selectedItems()) chosen.push_back(list_->row(item));
  // Sorting makes ChosenRows ascending whatever order the items were selected in.
  std::sort(chosen.begin(), chosen.end());
  // With okRows_ {2,5}, choosing {1,2} counts and {1} does not. Without okRows_, any chosen row
  // counts, so only an empty choice asks.
  const bool counts = std::any_of(chosen.begin(), chosen.end(), [this](int row) {
    return !okRows_ || std::find(okRows_->begin(), okRows_->end(), row) != okRows_->end();
  });
  // Declining returns with the selection kept, so the player can choose again.
  if (!counts && !okQuestion_.isEmpty() && !ConfirmClosing(this, windowTitle(), okQuestion_))
    return;
  chosen_ = std::move(chosen);
  accept();
}

}  // namespace kbx::ui
