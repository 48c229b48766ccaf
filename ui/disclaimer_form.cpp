#include "ui/disclaimer_form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include "core/frontend.h"
#include "sim/disclaimer.h"
#include "ui/form_style.h"
#include "ui/twips.h"

namespace kbx::ui {

namespace {

// The large shaded type of the comments and the arrows.
QFont ShadeFont() {
  QFont font("Courier New");
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(16);
  font.setBold(true);
  return font;
}

// A push button whose long caption wraps onto as many lines as it needs.
class WrappingButton : public QPushButton {
 public:
  WrappingButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setAutoDefault(false);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const int shift = isDown() ? 1 : 0;
    const QRect area = rect().adjusted(4 + shift, 2 + shift, -4 + shift, -2 + shift);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // The caption keeps the button's font while it fits, and shrinks when it does not.
    QFont font = this->font();
    for (qreal size = font.pointSizeF(); size > 5; size -= 0.5) {
      font.setPointSizeF(size);
      if (area.contains(QFontMetrics(font).boundingRect(area, flags, text()))) break;
    }
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(area, flags, text());
  }
};

}  // namespace

void TextShade(QPainter& painter, const QString& text, int x, int y) {
  // drawText places the baseline at y; the shaded text hangs from its top-left corner.
  const int ascent = painter.fontMetrics().ascent();
  painter.setPen(QColor(100, 100, 100));
  painter.drawText(x - 2, y - 2 + ascent, text);
  painter.setPen(QColor(0, 0, 0));
  painter.drawText(x, y + ascent, text);
}

// Draws the comment and the arrows over the text of the window, the way text drawn straight
// onto the window would lie over it; the mouse passes through to the controls below.
class DisclaimerForm::Overlay : public QWidget {
 public:
  explicit Overlay(DisclaimerForm* form) : QWidget(form), form_(form) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName("Drawing");
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setFont(ShadeFont());
    if (!form_->comment_.isEmpty()) TextShade(painter, form_->comment_, 150, 150);
    // The two arrows above the buttons point inwards at the middle one.
    TextShade(painter, ">", 150, 265);
    TextShade(painter, "<", 355, 265);
  }

 private:
  DisclaimerForm* form_;
};

DisclaimerForm::DisclaimerForm(GameState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);
  setWindowTitle("Tessarine v.1.5 b28");
  setFixedSize(Twips(7710), Twips(5265));

  QLabel* title = AddLabel(this, "Label1", "Read this carefully!", 360, 240, 6975, 615);
  QFont titleFont("Times New Roman");
  titleFont.setStyleHint(QFont::Serif);
  titleFont.setPointSizeF(27.75);
  titleFont.setBold(true);
  title->setFont(titleFont);
  title->setAlignment(Qt::AlignCenter);

  QString text = Q(DisclaimerText());
  text.replace("\r\n", "\n");
  QLabel* body = AddLabel(this, "Label2", text, 120, 1080, 7455, 3495);
  body->setWordWrap(true);
  body->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // In the forms' font the text ends above the arrows drawn over the window.
  body->setFont(FormFont());

  auto* left =
      new WrappingButton("OK, I agree. It was interesting to read this useful information.", this);
  left->setObjectName("Command2");
  left->setGeometry(TwipsRect(120, 4680, 2415, 495));
  auto* middle = new WrappingButton("OK, I Agree with this @#$% text", this);
  middle->setObjectName("Command1");
  middle->setGeometry(TwipsRect(2640, 4680, 2655, 495));
  auto* right = new WrappingButton("I can't agree with this terms. I'm afraid of troyans!!!", this);
  right->setObjectName("Command3");
  right->setGeometry(TwipsRect(5400, 4680, 2175, 495));
  // Enter agrees for this time only, the same as closing the window.
  left->setDefault(true);
  left->setFocus();

  // The mouse going down shows the comment; the click that follows does the choosing.
  connect(left, &QPushButton::pressed, this, [this] { ShowComment(kLeftComment); });
  connect(middle, &QPushButton::pressed, this, [this] { ShowComment(kMiddleComment); });
  connect(right, &QPushButton::pressed, this, [this] { ShowComment(kRightComment); });
  connect(left, &QPushButton::clicked, this, &QDialog::accept);
  connect(middle, &QPushButton::clicked, this, &DisclaimerForm::AgreeForGood);
  connect(right, &QPushButton::clicked, this, &QDialog::reject);

  // Drawn over the text but not over the buttons.
  overlay_ = new Overlay(this);
  overlay_->setGeometry(0, 0, width(), Twips(4680));
  overlay_->raise();

  // The arrows are drawn again ten times a second, whatever covered the window.
  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, overlay_, qOverload<>(&QWidget::update));
  timer_->start();
}

void DisclaimerForm::ShowComment(const char* comment) {
  comment_ = comment;
  overlay_->update();
}

void DisclaimerForm::AgreeForGood() {
  std::string error;
  if (!kbx::AgreeForGood(state_, &error)) {
    QMessageBox::warning(this, Q(kProgramTitle),
                         "Your answer could not be saved in kbx.ini, so this text will be shown "
                         "again at the next start.\n\n" +
                             Q(error));
  }
  accept();
}

void DisclaimerForm::closeEvent(QCloseEvent* event) {
  // Closing the window agrees for this time only; it never ends the program.
  if (isVisible()) accept();
  event->accept();
}

void DisclaimerForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace kbx::ui
