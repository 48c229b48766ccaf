/*
 * Builds the new-project dialog and keeps its read-outs in step with its boxes. Each genre,
 * quality or technology box runs its own rule on every change, may have its text set back to a
 * resting value, and then has the points and buyers' marks worked out again from Input(), which
 * reads every box afresh. The genre shares live in shares_ and are replaced only when the three
 * genre values give a mix. OK refuses a technology below t0_, issues the start command to the
 * current issuer, and only when it succeeds has the player pick programmers, then designers,
 * before the dialog closes.
 */
#include "ui/new_proj_form.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <algorithm>

#include "core/numbers.h"
#include "core/random_word.h"
#include "market/forecast.h"
#include "sim/commands.h"
#include "sim/selection.h"
#include "ui/form_style.h"
#include "ui/picture_button.h"
#include "ui/twips.h"
#include "views/new_project_marks.h"
#include "views/project_view.h"
#include "views/tech_level_box.h"

namespace kbx::ui {

namespace {

// Every numeric box gets the same length cap, kNumberBoxLength; the name box is made separately
// and has none.
QLineEdit* AddBox(QWidget* parent, const char* objectName, std::string_view text, int left, int top,
                  int width, int height) {
  auto* box = new QLineEdit(Q(text), parent);
  box->setObjectName(objectName);
  box->setGeometry(TwipsRect(left, top, width, height));
  box->setMaxLength(kNumberBoxLength);
  return box;
}

// Parses the box's text with Val, the one reading used by Input, the marks and the OK check alike.
double ValueOf(const QLineEdit* box) { return Val(box->text().toStdString()); }

// The marks' lines wrap in the narrow window: room for nine lines.
constexpr int kMarksHeight = 2280;

}  // namespace

NewProjForm::NewProjForm(GameState& state, Frontend& frontend, QWidget* parent)
    : QDialog(parent), state_(state), frontend_(frontend), t0_(TechMinimum(state)) {
  setObjectName("NewProjForm");
  // The window, grown below the engine option by the buyers' marks.
  MakeRedDialog(this, 4875, 2820 + kMarksHeight, "New Project");

  auto* frame = new QGroupBox("Genre", this);
  frame->setObjectName("Frame1");
  frame->setGeometry(TwipsRect(120, 120, 4695, 855));
  AddLabel(frame, "Label1", "Action:", 240, 360, 615, 255);
  txtAct_ = AddBox(frame, "txtAct", kInitialAction, 960, 360, 495, 285);
  AddLabel(frame, "Label2", "Strategy:", 1680, 360, 735, 255);
  txtStr_ = AddBox(frame, "txtStr", kInitialStrategy, 2520, 360, 495, 285);
  AddLabel(frame, "Label3", "Logic:", 3240, 360, 615, 255);
  txtLog_ = AddBox(frame, "txtLog", kInitialLogic, 3960, 360, 615, 285);

  AddLabel(this, "Label4", "Quality:", 120, 1080, 975, 255);
  txtQual_ = AddBox(this, "txtQual", kInitialQuality, 1200, 1080, 735, 285);
  lblQual_ = AddRedValueLabel(this, "lblQual", 2040, 1080, 735, 255);
  AddLabel(this, "Label6", "Tech Level:", 2880, 1080, 1095, 255);
  txtTech_ = AddBox(this, "txtTech", "0", 4080, 1080, 375, 285);
  AddLabel(this, "Label5", "%", 4560, 1080, 255, 255);

  AddLabel(this, "Label7", "Name:", 120, 1440, 855, 255);
  txtName_ = new QLineEdit(this);
  txtName_->setObjectName("txtName");
  txtName_->setGeometry(TwipsRect(1080, 1440, 2655, 285));
  auto* change = new PictureButton(this, "Image1", "Change", 3840, 1440, 975, 255);
  change->LoadPicture(state, "BNPChange");

  AddLabel(this, "Label8", "Prg Points:", 120, 1800, 855, 255);
  lblPrgPts_ = AddValueLabel(this, "lblPrgPts", 1080, 1800, 1335, 255);
  AddLabel(this, "Label9", "Des Points:", 2520, 1800, 855, 255);
  lblDesPts_ = AddValueLabel(this, "lblDesPts", 3480, 1800, 1335, 255);

  auto* ok = new PictureButton(this, "Image2", "OK", 120, 2160, 2295, 255);
  ok->LoadPicture(state, "BNPOK");
  auto* cancel = new PictureButton(this, "Image3", "Cancel", 2520, 2160, 2295, 255);
  cancel->LoadPicture(state, "BNPCancel");

  chkCompartible_ = new QCheckBox("Make engine compartible with future projects", this);
  chkCompartible_->setObjectName("chkCompartible");
  chkCompartible_->setGeometry(TwipsRect(120, 2520, 4695, 255));

  // The label starts where the window's extra kMarksHeight begins (2820) and is 60 twips shorter
  // than it, so it ends 60 twips above the window's bottom edge.
  lblMarks_ = AddLabel(this, "lblMarks", QString(), 120, 2820, 4695, kMarksHeight - 60);
  lblMarks_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblMarks_->setWordWrap(true);
  // The rival is read once, when the dialog opens; with no leader in the forecast rival_ stays 0.
  if (const SalesForecast forecast = ForecastSales(state_); forecast.leader)
    rival_ = forecast.leader->game;

  // The lambda captures its box, so one handler serves all three genre boxes and knows which one
  // changed.
  for (QLineEdit* box : {txtAct_, txtStr_, txtLog_})
    connect(box, &QLineEdit::textChanged, this, [this, box] { GenreEdited(box); });
  connect(txtQual_, &QLineEdit::textChanged, this, &NewProjForm::QualityEdited);
  connect(txtTech_, &QLineEdit::textChanged, this, &NewProjForm::TechEdited);
  connect(chkCompartible_, &QCheckBox::toggled, this, &NewProjForm::CalcPoints);
  // The new name is drawn from state_.rng, the same generator the constructor uses for the first
  // suggestion.
  connect(change, &PictureButton::clicked, this,
          [this] { txtName_->setText(Q(RandomWord(state_.rng))); });
  connect(ok, &PictureButton::clicked, this, &NewProjForm::Ok);
  connect(cancel, &PictureButton::clicked, this, &QDialog::reject);

  // Loading: the shares of the initial genre values (pure action), the points, a suggested
  // name, and the lowest technology the firm may choose.
  if (const auto shares = ComputeShares(ValueOf(txtAct_), ValueOf(txtStr_), ValueOf(txtLog_)))
    shares_ = *shares;
  // txtTech_ still reads "0" here; Input raises that to t0_, so this first count already uses the
  // minimum technology.
  CalcPoints();
  txtName_->setText(Q(RandomWord(state_.rng)));
  txtTech_->setText(QString::number(t0_));
  // Also run directly, so the rule and the marks run even when setting the text changes nothing,
  // as when t0_ is 0 and the box already reads "0".
  TechEdited();
}

NewProjectInput NewProjForm::Input() const {
  NewProjectInput input;
  input.shares = shares_;
  // Quality is passed as typed; only the technology gets a floor.
  input.quality = ValueOf(txtQual_);
  // A value still being typed below the minimum counts as the minimum; OK refuses it.
  input.tech = std::max(ValueOf(txtTech_), static_cast<double>(t0_));
  input.name = txtName_->text().toStdString();
  input.compatible = chkCompartible_->isChecked();
  return input;
}

void NewProjForm::Settle(QLineEdit* box, const std::optional<std::string>& rest) {
  // No rest means the text typed is kept as it is.
  if (!rest) return;
  // Blocking the box's signals keeps setText from calling the edit handler that is itself calling
  // Settle; that handler then carries on with the settled text.
  const QSignalBlocker blocker(box);
  box->setText(Q(*rest));
}

void NewProjForm::GenreEdited(QLineEdit* box) {
  // The box is settled first, so the shares below are worked out from its corrected text.
  Settle(box, GenreBoxRest(box->text().toStdString()));
  const auto shares = ComputeShares(ValueOf(txtAct_), ValueOf(txtStr_), ValueOf(txtLog_));
  if (!shares) return;  // no mix: the previous shares and points stay
  shares_ = *shares;
  CalcPoints();
}

void NewProjForm::QualityEdited() {
  // The quality rule is given state_.CurCash, so where the box comes to rest depends on the firm's
  // cash.
  Settle(txtQual_, QualityBoxRest(txtQual_->text().toStdString(), state_.CurCash));
  lblQual_->setText(Q(QualityLabel(state_, ValueOf(txtQual_))));
  CalcPoints();
}

void NewProjForm::TechEdited() {
  // Only the typing rule runs here; the minimum itself is held by Input's floor and by the check
  // in Ok.
  Settle(txtTech_, TechBoxWhileTyping(txtTech_->text().toStdString(), t0_));
  CalcPoints();
}

void NewProjForm::CalcPoints() {
  // The kbx:: prefix reaches the free function, which this member of the same name would otherwise
  // hide.
  const ProjectPoints points = kbx::CalcPoints(state_, Input());
  lblDesPts_->setText(QString::number(points.Des));
  lblPrgPts_->setText(QString::number(points.Prg));
  ShowMarks();
}

void NewProjForm::ShowMarks() {
  // The third argument is left empty; the rival is the one taken from the forecast when the dialog
  // opened.
  const NewProjectMarks marks = MarksOfNewProject(state_, Input(), std::nullopt, rival_);
  QStringList lines;
  // A technology below the minimum puts its warning first, above the marks.
  if (const auto below = TechBelowMinimum(ValueOf(txtTech_), t0_)) lines << Q(*below);
  for (const std::string& line : NewProjectMarkLines(marks)) lines << Q(line);
  lblMarks_->setText(lines.join('\n'));
}

void NewProjForm::Ok() {
  // Checked again here because Input would quietly raise a low value to t0_ and start the project
  // with it.
  if (const auto below = TechBelowMinimum(ValueOf(txtTech_), t0_)) {
    frontend_.Message(*below, kNewProjectErrorTitle, Icon::kWarning);
    txtTech_->setFocus();
    return;
  }
  const CommandOutcome result = commands_->Issue(StartProjectCommand{Input()});
  // A non-empty refusal means the project was not started; the dialog stays open so the design can
  // be changed.
  if (!result.refusal.empty()) {
    frontend_.Message(result.refusal, kNewProjectErrorTitle, Icon::kWarning);
    return;
  }
  // Programmers are picked before designers, both through the same issuer, and the dialog closes
  // only after both.
  SelectTeam(*commands_, frontend_, kSelectProgrammers, result.project);
  SelectTeam(*commands_, frontend_, kSelectDesigners, result.project);
  accept();
}

}  // namespace kbx::ui
