#include "ui/skill_form.h"

#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "files/game_folder.h"
#include "files/sectioned_file.h"
#include "files/tuning_file.h"
#include "sim/content_update.h"
#include "ui/close_question.h"
#include "ui/form_style.h"
#include "ui/held_keys.h"
#include "ui/twips.h"
#include "views/difficulty.h"

namespace kbx::ui {

namespace {

struct Level {
  const char* objectName;
  const char* caption;
  const char* section;
};

constexpr Level kLevels[] = {
    {"Option1", "Easy", "<EASY>"},
    {"Option2", "Normal", "<NORMAL>"},
    {"Option3", "Hard", "<HARD>"},
};

QPushButton* AddButton(QWidget* parent, const char* objectName, const QString& caption, int top) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  button->setGeometry(TwipsRect(2040, top, 1575, 420));
  button->setAutoFillBackground(true);
  return button;
}

}  // namespace

SkillForm::SkillForm(GameState& state, Frontend& frontend, QWidget* parent)
    : QDialog(parent), state_(state), frontend_(frontend) {
  setObjectName("SkillForm");
  MakeRedDialog(this, 3735, 1800, "Select Skill Level");
  // The first window with a question opens before the main window, which watches held keys
  // for the rest of the game: a held Escape answers no question here either.
  new HeldKeys(this);

  // No level is marked in advance: "Select" with nothing marked keeps the file as it is.
  for (int i = 0; i < 3; ++i) {
    auto* option = new QRadioButton(kLevels[i].caption, this);
    option->setObjectName(kLevels[i].objectName);
    option->setGeometry(TwipsRect(240, 240 + i * 480, 1560, 375));
    QFont font = option->font();
    font.setBold(true);
    option->setFont(font);
    options_[i] = option;
  }

  QPushButton* usePrevious = AddButton(this, "Command1", "Use previous", 180);
  QPushButton* select = AddButton(this, "Command2", "Select", 690);
  QPushButton* quit = AddButton(this, "Command3", "Quit", 1200);
  usePrevious->setDefault(true);
  usePrevious->setFocus();
  connect(usePrevious, &QPushButton::clicked, this, &SkillForm::UsePrevious);
  connect(select, &QPushButton::clicked, this, &SkillForm::Select);
  connect(quit, &QPushButton::clicked, this, &SkillForm::Quit);
}

void SkillForm::reject() {
  // On a first start the previous level is the one kbx.ini came with, which the player never
  // chose: closing says which level the game will be played at.
  const QString level = Q(DifficultyName(SkillSection(state_)));
  if (ConfirmClosing(this, windowTitle(),
                     "Closing this window keeps the previous skill level, " + level +
                         ". Start the game at " + level + "?"))
    UsePrevious();
}

void SkillForm::UsePrevious() { accept(); }

void SkillForm::Select() {
  for (int i = 0; i < 3; ++i) {
    if (!options_[i]->isChecked()) continue;
    std::string error;
    if (!WriteValue(IniPath(state_), "<LOAD>", "Skill", kLevels[i].section, &error)) {
      frontend_.Message("The chosen skill level could not be written to kbx.ini (" + error +
                            ").\r\nThe game goes on with the previous skill level.",
                        "Warning!", Icon::kWarning);
    }
    UpdateContent(state_, frontend_);
    break;
  }
  accept();
}

void SkillForm::Quit() { QDialog::reject(); }

}  // namespace kbx::ui
