#include "ui/select_form.h"

#include <QListWidget>
#include <algorithm>

#include "ui/form_style.h"
#include "ui/picture_button.h"
#include "ui/twips.h"

namespace kbx::ui {

SelectForm::SelectForm(const GameState& state, const QString& caption,
                       const std::vector<std::string>& rows, QWidget* parent)
    : QDialog(parent) {
  setObjectName("SelectForm");
  MakeRedDialog(this, 3030, 4230, caption);

  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  list_->setGeometry(TwipsRect(120, 0, 2775, 3570));
  // Each click toggles its row.
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  list_->viewport()->setCursor(GameCursor());
  FillList(list_, rows);

  auto* ok = new PictureButton(this, "Image1", QStringLiteral("OK"), 120, 3720, 2775, 375);
  ok->LoadPicture(state, "BSelOK");
  connect(ok, &PictureButton::clicked, this, &SelectForm::Ok);
}

void SelectForm::Ok() {
  chosen_.clear();
  for (const QListWidgetItem* item : list_->selectedItems()) chosen_.push_back(list_->row(item));
  std::sort(chosen_.begin(), chosen_.end());
  accept();
}

}  // namespace kbx::ui
