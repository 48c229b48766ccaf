#include "ui/proj_form.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "sim/selection.h"
#include "ui/form_style.h"
#include "ui/new_proj_form.h"
#include "ui/picture_button.h"
#include "ui/twips.h"
#include "views/bug_lines.h"
#include "views/project_dates.h"
#include "views/project_view.h"

namespace kbx::ui {

namespace {
// Room below the list for three lines of the project's dates.
constexpr int kDatesHeight = 780;
}  // namespace

ProgressBox::ProgressBox(QWidget* parent, const char* objectName, int left, int top, int width,
                         int height)
    : QFrame(parent) {
  setObjectName(objectName);
  setGeometry(TwipsRect(left, top, width, height));
  setFrameShape(QFrame::Box);
}

void ProgressBox::SetFraction(double fraction) {
  fraction_ = fraction < 0 ? 0 : fraction > 1 ? 1 : fraction;
  update();
}

void ProgressBox::paintEvent(QPaintEvent* event) {
  {
    QPainter painter(this);
    // The red bar stays inside a white rim and a black border, so that a full bar still
    // stands out from the red window around it.
    const QRect inside = contentsRect();
    painter.fillRect(inside, Qt::white);
    const QRect bar = inside.adjusted(1, 1, -1, -1);
    const int filled = static_cast<int>(bar.width() * fraction_ + 0.5);
    painter.fillRect(QRect(bar.left(), bar.top(), filled, bar.height()), QColor(255, 0, 0));
  }
  QFrame::paintEvent(event);  // the border
}

ProjForm::ProjForm(GameState& state, Frontend& frontend, QWidget* parent)
    : QDialog(parent), state_(state), frontend_(frontend) {
  setObjectName("ProjForm");
  // The window, grown by a row under its pictures for the project's bugs and below the list by
  // the project's dates.
  MakeRedDialog(this, 8745, 3330 + 330 + kDatesHeight, "Projects");

  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  list_->setGeometry(TwipsRect(0, 0, 3255, 3180));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->viewport()->setCursor(GameCursor());

  AddLabel(this, "Label1", "Programming progress:", 3360, 0, 3495, 255);
  picPrg_ = new ProgressBox(this, "picPrg", 3360, 360, 3615, 255);
  AddLabel(this, "Label2", "Design progress:", 3360, 720, 3495, 255);
  picDes_ = new ProgressBox(this, "picDes", 3360, 1080, 3615, 255);
  AddLabel(this, "Label3", "Stage:", 3360, 1440, 855, 255);
  lblStad_ = AddRedValueLabel(this, "lblStad", 4320, 1440, 2655, 255);
  AddLabel(this, "Label4", "Publisher:", 3360, 1800, 855, 255);
  lblIzd_ = AddRedValueLabel(this, "lblIzd", 4320, 1800, 2655, 255);
  AddLabel(this, "Label5", "Quality:", 3360, 2160, 855, 255);
  lblQuality_ = AddRedValueLabel(this, "lblQuality", 4320, 2160, 855, 255);
  AddLabel(this, "Label7", "Tech Level:", 5280, 2160, 2175, 255)
      ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblTech_ = AddRedValueLabel(this, "lblTech", 7560, 2160, 1095, 255);
  AddLabel(this, "Label6", "Genre:", 3360, 2520, 615, 255);
  lblGenre_ = AddRedValueLabel(this, "lblGenre", 4080, 2520, 4575, 255);
  lblBugs_ = AddLabel(this, "lblBugs", QString(), 120, 3330, 8535, 255);
  lblBugs_->setToolTip(
      "The bugs when development ends: each programmer on the project makes bugs in a week "
      "with chance (100 - skill)%, until the programming is done. In testing: the bugs its "
      "testers are expected to leave when the weeks of testing have run out.");
  lblDates_ = AddLabel(this, "lblDates", QString(), 120, 3300 + 330, 8505, kDatesHeight - 60);
  lblDates_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblDates_->setWordWrap(true);

  auto* selectPrg = new PictureButton(this, "Image1", "Select Programmers", 7080, 0, 1575, 975);
  selectPrg->LoadPicture(state, "BPrSelPrg");
  auto* selectDes = new PictureButton(this, "Image2", "Select Designers", 7080, 1080, 1575, 975);
  selectDes->LoadPicture(state, "BPrSelDes");
  auto* newProject = new PictureButton(this, "Image3", "New Project", 3360, 2880, 2655, 375);
  newProject->LoadPicture(state, "BPrNewProj");
  auto* ok = new PictureButton(this, "Image4", "OK", 6120, 2880, 2535, 375);
  ok->LoadPicture(state, "BPrOK");

  // The OK command lies right of the visible part of the window; it makes Enter close it.
  auto* okCommand = new QPushButton("OK", this);
  okCommand->setObjectName("Command4");
  okCommand->setGeometry(TwipsRect(9120, 2880, 1215, 375));
  okCommand->setFocusPolicy(Qt::NoFocus);
  okCommand->setDefault(true);

  // A row counts as chosen when it is selected (by a click or the arrow keys), not merely
  // when the list takes the focus.
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (!selected.isEmpty()) ShowProject(list_->row(selected.first()));
  });
  connect(selectPrg, &PictureButton::clicked, this, [this] { SelectTeam(kSelectProgrammers); });
  connect(selectDes, &PictureButton::clicked, this, [this] { SelectTeam(kSelectDesigners); });
  connect(newProject, &PictureButton::clicked, this, &ProjForm::NewProject);
  connect(ok, &PictureButton::clicked, this, &QDialog::accept);
  connect(okCommand, &QPushButton::clicked, this, &QDialog::accept);

  FormRefresh();
}

void ProjForm::FormRefresh() {
  const QSignalBlocker blocker(list_);
  list_->clear();
  FillList(list_, ProjectRows(state_));
  // The project shown stays marked in the list.
  for (int row = 0; curProject_ != 0 && row < list_->count(); ++row)
    if (ProjectOfRow(state_, row) == curProject_) list_->setCurrentRow(row);
}

void ProjForm::ShowProject(int row) {
  const int16_t p = ProjectOfRow(state_, row);
  if (p == 0) return;
  curProject_ = p;
  const Project& project = state_.Projects[p];

  const Progress prg = ProgressOf(project.PrgDone, project.PrgNeeded);
  picPrg_->SetFraction(prg.fraction);
  picPrg_->setToolTip(QString::number(prg.percent) + "%");
  const Progress des = ProgressOf(project.DesDone, project.DesNeeded);
  picDes_->SetFraction(des.fraction);
  picDes_->setToolTip(QString::number(des.percent) + "%");

  SetFittedText(lblStad_, Q(StageLine(project)));
  SetFittedText(lblQuality_, Q(QualityText(project)));
  SetFittedText(lblTech_, Q(TechText(state_, project)));
  SetFittedText(lblGenre_, Q(GenreText(project)));
  SetFittedText(lblIzd_, Q(PublisherText(state_, project)));
  SetFittedText(lblBugs_, Q(ProjectBugsLine(state_, p)));
  QStringList dates;
  for (const std::string& line : ProjectDateLines(state_, p)) dates << Q(line);
  lblDates_->setText(dates.join('\n'));
}

void ProjForm::SelectTeam(int mode) {
  kbx::SelectTeam(*commands_, frontend_, mode, curProject_);
  // Its dates change with its team, and a new team makes bugs at its own rate.
  for (int row = 0; row < list_->count(); ++row)
    if (ProjectOfRow(state_, row) == curProject_) ShowProject(row);
}

void ProjForm::NewProject() {
  {
    NewProjForm form(state_, frontend_, this);
    form.UseCommands(*commands_);
    form.exec();
  }
  FormRefresh();
}

}  // namespace kbx::ui
