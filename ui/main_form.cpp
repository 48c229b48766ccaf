#include "ui/main_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include "core/calendar.h"
#include "core/numbers.h"
#include "market/rankings.h"
#include "sim/commands.h"
#include "sim/hall_of_fame.h"
#include "sim/new_game.h"
#include "sim/save_dialogue.h"
#include "sim/turn.h"
#include "ui/budget_form.h"
#include "ui/command_keys.h"
#include "ui/forecast_form.h"
#include "ui/form_style.h"
#include "ui/held_keys.h"
#include "ui/help_form.h"
#include "ui/hire_form.h"
#include "ui/pers_form.h"
#include "ui/picture_button.h"
#include "ui/proj_form.h"
#include "ui/statistics_form.h"
#include "ui/twips.h"
#include "views/career_summary.h"
#include "views/main_strip.h"

namespace kbx::ui {

namespace {

constexpr int kClientWidth = 8970;
constexpr int kClientHeight = 2865;
// The strip below the commands: three lines of what is coming, then the tool buttons.
constexpr int kStripHeight = 1590;

// The picture of each button, by the button's number (Image1 .. Image10).
constexpr const char* kPictureKeys[11] = {nullptr,     "BEndOfTurn", "BLoadGame",   "BSaveGame",
                                          "BQuitGame", "BHire",      "BStuff",      "BProjects",
                                          "BTopGame",  "BBudget",    "BInformation"};

// Publisher names may hold "&", which a menu would take for a shortcut mark.
QString MenuText(const std::string& text) { return Q(text).replace('&', "&&"); }

// The cash and date labels: large text straight on the red window.
QLabel* AddTextLabel(QWidget* parent, const char* objectName, int left, int width) {
  QLabel* label = AddLabel(parent, objectName, QString(), left, 120, width, 375);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QFont font = label->font();
  font.setPointSize(14);
  font.setBold(true);
  label->setFont(font);
  label->setCursor(GameCursor());
  return label;
}

// A line of the strip: plain text on the red window, as wide as the window allows.
QLabel* AddStripLabel(QWidget* parent, const char* objectName, int top, int height, bool wrap) {
  QLabel* label = AddLabel(parent, objectName, QString(), 120, kClientHeight + top, 8730, height);
  label->setFont(FormFont());
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(wrap);
  return label;
}

// Shows `text` word-wrapped in `label`, in the forms' font or, when it would not fit the
// label's lines, a smaller one; the tooltip holds it too.
void SetWrappedText(QLabel* label, const QString& text) {
  QFont font = FormFont();
  const QRect room = label->contentsRect();
  while (font.pointSizeF() > 6 &&
         QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, text).height() > room.height())
    font.setPointSizeF(font.pointSizeF() - 0.5);
  label->setFont(font);
  label->setText(text);
  label->setToolTip(PlainToolTip(text));
}

}  // namespace

MainForm::MainForm(GameState& state, Frontend& frontend, QWidget* parent)
    : QWidget(parent), state_(state), frontend_(frontend) {
  setObjectName("MainForm");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(Twips(kClientWidth), Twips(kClientHeight + kStripHeight));
  setWindowTitle(Q(kProgramTitle));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(255, 0, 0));
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);
  // The window itself takes every key; nothing on it can hold the focus, so Enter always
  // reaches the weekly turn and never the save command.
  setFocusPolicy(Qt::StrongFocus);
  // Boxes opened while a key is held (a week's messages while Enter is down) wait for a key
  // pressed after they opened.
  new HeldKeys(this);

  // The commands. The pictures and the keys trigger them.
  QAction* save = AddCommand("Command1", "S", &MainForm::SaveCommand);
  QAction* load = AddCommand("Command2", "L", &MainForm::LoadCommand);
  QAction* projects = AddCommand("Command3", "P", &MainForm::ProjectsCommand);
  QAction* hire = AddCommand("Command4", "H", &MainForm::HireCommand);
  QAction* lists = AddCommand("Command5", "T", &MainForm::TopMenuCommand);
  QAction* budget = AddCommand("Command6", "B", &MainForm::BudgetCommand);
  QAction* information = AddCommand("Command7", "Information", &MainForm::InformationCommand);
  QAction* quit = AddCommand("Command8", "Q", &MainForm::QuitCommand);
  QAction* staff = AddCommand("Command9", "Stuff", &MainForm::StaffCommand);
  QAction* turn = AddCommand("Command10", ">", &MainForm::EndOfTurnCommand);
  // Commands without a picture: the statistics (G), the sales forecast (F) and the help (F1).
  QAction* statistics = AddCommand("cmdStatistics", "G", &MainForm::StatisticsCommand);
  QAction* forecast = AddCommand("cmdForecast", "F", &MainForm::ForecastCommand);
  QAction* help = AddCommand("cmdHelp", "F1", &MainForm::HelpCommand);
  QAction* fame = AddCommand("cmdHallOfFame", "Hall of Fame", &MainForm::HallOfFameCommand);

  pictures_[3] = AddPicture("Image3", "Save Game", 120, 120, 375, 375, save);
  pictures_[2] = AddPicture("Image2", "Load game", 600, 120, 375, 375, load);
  pictures_[1] = AddPicture("Image1", "Next week", 1080, 120, 375, 375, turn);
  pictures_[4] = AddPicture("Image4", "Quit game", 1560, 120, 375, 375, quit);
  pictures_[3]->setToolTip("Save Game");
  pictures_[2]->setToolTip("Load game");
  pictures_[1]->setToolTip("Next week");
  pictures_[4]->setToolTip("Quit game");

  cash_ = AddTextLabel(this, "Label1", 2760, 2655);
  date_ = AddTextLabel(this, "Label2", 5520, 3375);
  date_->setToolTip("Click here to view expo shedule");
  date_->installEventFilter(this);

  auto* line = new QFrame(this);
  line->setObjectName("Line1");
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  line->setGeometry(0, Twips(600), Twips(9000), 1);

  pictures_[5] = AddPicture("Image5", "Hire", 120, 720, 4335, 615, hire);
  pictures_[6] = AddPicture("Image6", "Staff", 120, 1440, 4335, 615, staff);
  pictures_[7] = AddPicture("Image7", "Projects", 120, 2160, 4335, 615, projects);
  pictures_[8] = AddPicture("Image8", "Top 10", 4560, 720, 4335, 615, lists);
  pictures_[9] = AddPicture("Image9", "Budget", 4560, 1440, 4335, 615, budget);
  pictures_[10] = AddPicture("Image10", "Information", 4560, 2160, 4335, 615, information);

  // The strip: what is coming, and the tools a player would not find by their keys alone.
  auto* stripLine = new QFrame(this);
  stripLine->setObjectName("lineStrip");
  stripLine->setFrameShape(QFrame::HLine);
  stripLine->setFrameShadow(QFrame::Plain);
  stripLine->setGeometry(0, Twips(kClientHeight), Twips(9000), 1);
  nextExpo_ = AddStripLabel(this, "lblNextExpo", 60, 255, false);
  runway_ = AddStripLabel(this, "lblRunway", 315, 255, false);
  advice_ = AddStripLabel(this, "lblAdvice", 570, 480, true);
  struct Tool {
    const char* objectName;
    const char* caption;
    QAction* command;
  };
  const Tool tools[] = {{"cmdStatisticsButton", "Statistics (G)", statistics},
                        {"cmdForecastButton", "Sales forecast (F)", forecast},
                        {"cmdHelpButton", "Help (F1)", help},
                        {"cmdHallOfFameButton", "Hall of Fame", fame}};
  // Four buttons across the window, 120 twips apart.
  constexpr int kToolWidth = 2055;
  int left = 120;
  for (const Tool& tool : tools) {
    auto* button = new QPushButton(tool.caption, this);
    button->setObjectName(tool.objectName);
    // Enter and Space end the week: a button must never take them.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setFont(FormFont());
    button->setGeometry(TwipsRect(left, kClientHeight + 1110, kToolWidth, 390));
    connect(button, &QPushButton::clicked, tool.command, &QAction::trigger);
    left += kToolWidth + 120;
  }

  topMenu_ = new QMenu("PopUp", this);
  topMenu_->setObjectName("mnuTopGamez");
  struct Ranking {
    const char* objectName;
    const char* caption;
    Table (*table)(const GameState&);
  };
  const Ranking rankings[] = {
      {"mnuTop10BS", "Top 10 Best Sales", &Top10BS},
      {"mnuTop10NBU", "Top 10 Not Bought Up", &Top10NBU},
      {"mnuTop10All", "Top 10 All", &Top10},
  };
  for (const Ranking& ranking : rankings) {
    QAction* item = topMenu_->addAction(ranking.caption);
    item->setObjectName(ranking.objectName);
    auto* table = ranking.table;
    connect(item, &QAction::triggered, this,
            [this, table] { ShowRanking(table(state_), frontend_); });
  }
  publishersMenu_ = topMenu_->addMenu("Publishers");
  publishersMenu_->setObjectName("mnuPubs");
}

MainForm::~MainForm() = default;

QAction* MainForm::AddCommand(const char* objectName, const QString& caption,
                              void (MainForm::*command)()) {
  auto* action = new QAction(caption, this);
  action->setObjectName(objectName);
  connect(action, &QAction::triggered, this,
          [this, command] { RunCommand([this, command] { (this->*command)(); }); });
  return action;
}

PictureButton* MainForm::AddPicture(const char* objectName, const QString& fallback, int left,
                                    int top, int width, int height, QAction* command) {
  auto* picture = new PictureButton(this, objectName, fallback, left, top, width, height);
  connect(picture, &PictureButton::clicked, command, &QAction::trigger);
  return picture;
}

void MainForm::RunCommand(const std::function<void()>& command) {
  if (busy_ || gameOver_) return;
  busy_ = true;
  command();
  busy_ = false;
  // Every command may have changed the game (a week, a hire, a project, a load).
  if (!gameOver_) RefreshStrip();
}

void MainForm::ShowGame() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }
  for (int i = 1; i <= 10; ++i) pictures_[i]->LoadPicture(state_, kPictureKeys[i]);
  RefreshFromState();
}

bool MainForm::StartNewGame() {
  ShowGame();
  busy_ = true;
  const bool started =
      seed_ ? commands_->Issue(NewGameCommand{state_.session.skillOverride, *seed_}).done
            : InitGame(state_, frontend_);
  busy_ = false;
  RefreshFromState();
  return started;
}

void MainForm::SetCashLabel(const QString& text) { cash_->setText(text); }

void MainForm::SetDateLabel(const QString& text) { date_->setText(text); }

void MainForm::RefreshFromState() {
  SetCashLabel(Q(CashText(state_.CurCash)));
  SetDateLabel(Q(DateText(state_.curDate)));
  setWindowTitle(Q(MainCaption(state_)));
  RefreshStrip();
}

void MainForm::RefreshStrip() {
  const MainStripTexts strip = MainStripOf(state_);
  SetFittedText(nextExpo_, Q(strip.exhibition));
  SetFittedText(runway_, Q(strip.cash));
  SetWrappedText(advice_, Q(strip.advice));
}

void MainForm::keyPressEvent(QKeyEvent* event) {
  // The key alone decides: Shift, Ctrl and Alt are ignored, so a letter works in either case.
  // Enter and Space end the week, but a key held down plays nothing by itself: its
  // auto-repeats run no command.
  if (const char* command = MainCommandOfKey(*event)) {
    event->accept();
    if (auto* action = findChild<QAction*>(command, Qt::FindDirectChildrenOnly)) action->trigger();
    return;
  }
  if (event->isAutoRepeat()) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void MainForm::closeEvent(QCloseEvent* event) {
  if (gameOver_) {
    event->accept();
    return;
  }
  bool quit = false;
  RunCommand([this, &quit] {
    quit = frontend_.Confirm(Ask::kQuit, "Are you sure???", "Quit???", Buttons::kYesNo);
  });
  if (!quit) {
    event->ignore();
    return;
  }
  commands_->Quit();
  gameOver_ = true;
  event->accept();
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == date_ && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && date_->rect().contains(mouse->position().toPoint())) {
      RunCommand([this] { ShowExpoSchedule(); });
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void MainForm::EndGame() {
  gameOver_ = true;
  close();
}

void MainForm::EndOfTurnCommand() {
  if (commands_->Issue(EndWeekCommand{}).turn == TurnResult::kBankrupt) {
    EndGame();
    return;
  }
  SetCashLabel(Q(CashText(state_.CurCash)));
  SetDateLabel(Q(DateText(state_.curDate)));
  // After the Hall of Fame, the career's summary: the goal is reached, the game goes on.
  if (IsHallOfFameWeek(state_))
    frontend_.ShowTable(CareerSummaryTable(CareerSummaryOf(state_), state_.FirmName));
}

void MainForm::SaveCommand() { commands_->Issue(kbx::SaveCommand{}); }

void MainForm::LoadCommand() {
  if (commands_->Issue(kbx::LoadCommand{}).done) RefreshFromState();
}

void MainForm::StatisticsCommand() {
  StatisticsForm form(state_, frontend_, this);
  form.exec();
}

void MainForm::ForecastCommand() {
  ForecastForm form(state_, this);
  form.exec();
}

void MainForm::HallOfFameCommand() { frontend_.ShowTable(HallOfFameLists(state_)); }

void MainForm::HelpCommand() {
  HelpForm form(state_, this);
  form.exec();
}

void MainForm::QuitCommand() {
  if (!frontend_.Confirm(Ask::kQuit, "Are you sure???", "Quit???", Buttons::kYesNo)) return;
  commands_->Quit();
  EndGame();
}

void MainForm::HireCommand() {
  {
    HireForm form(state_, frontend_, this);
    form.UseCommands(*commands_);
    form.exec();
  }
  SetCashLabel(Q(CashText(state_.CurCash)));
}

void MainForm::StaffCommand() {
  PersForm form(state_, frontend_, this);
  form.UseCommands(*commands_);
  form.exec();
}

void MainForm::ProjectsCommand() {
  {
    ProjForm form(state_, frontend_, this);
    form.UseCommands(*commands_);
    form.exec();
  }
  SetCashLabel(Q(CashText(state_.CurCash)));
}

void MainForm::BudgetCommand() {
  // A fresh report every time, so it always shows the current figures.
  BudgetForm form(state_, frontend_, this);
  form.exec();
}

QMenu* MainForm::BuildTopMenu() {
  publishersMenu_->clear();
  for (int k = 1; k <= kPublisherCount; ++k) {
    QAction* item = publishersMenu_->addAction(MenuText(state_.Publishers[k].Name));
    item->setObjectName(QString("mnuPub%1").arg(k));
    connect(item, &QAction::triggered, this,
            [this, k] { ShowRanking(Top10Publisher(state_, static_cast<int16_t>(k)), frontend_); });
  }
  return topMenu_;
}

void MainForm::TopMenuCommand() { BuildTopMenu()->exec(QCursor::pos()); }

void MainForm::InformationCommand() { ShowGamesInformation(state_, frontend_); }

void MainForm::ShowExpoSchedule() {
  frontend_.Message(BuildExpoNotice(state_), "Remember!", Icon::kNone);
}

}  // namespace kbx::ui
