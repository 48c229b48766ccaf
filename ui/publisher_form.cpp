#include "ui/publisher_form.h"

#include <QGroupBox>
#include <QPushButton>

#include "sim/expo.h"
#include "ui/close_question.h"
#include "ui/form_style.h"
#include "ui/picture_button.h"
#include "ui/twips.h"

namespace kbx::ui {

namespace {
constexpr int kDesignWidth = 4680;
constexpr int kDesignHeight = 2715;
constexpr int kOutlookWidth = 5400;
}  // namespace

PublisherForm::PublisherForm(const GameState& state, const OfferTerms& terms, QWidget* parent,
                             const std::vector<std::string>& outlook)
    : QDialog(parent) {
  MakeRedDialog(this, kDesignWidth + (outlook.empty() ? 0 : kOutlookWidth), kDesignHeight,
                Q(terms.publisherName));
  if (!outlook.empty()) {
    QStringList lines;
    for (const std::string& line : outlook) lines << Q(line);
    QLabel* panel = AddLabel(this, "lblOutlook", lines.join(QChar('\n')), kDesignWidth, 120,
                             kOutlookWidth - 120, kDesignHeight - 240);
    panel->setWordWrap(true);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The window grows downwards until every line of the panel shows.
    const int needed = panel->heightForWidth(panel->width());
    if (needed > panel->height()) {
      panel->resize(panel->width(), needed);
      setFixedSize(width(), panel->y() + needed + Twips(120));
    }
  }

  auto* frame = new QGroupBox("Information", this);
  frame->setObjectName("Frame1");
  frame->setGeometry(TwipsRect(120, 120, 4455, 975));
  QLabel* intro = AddLabel(frame, "Label1",
                           "This publisher finds that your game is cool enough to be published by "
                           "his company. You can agree or disagree with his terms.",
                           120, 240, 4215, 615);
  intro->setWordWrap(true);
  intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // A long game name gives way at its end; the tooltip shows every term whole.
  const auto term = [this](const char* name, int left, int top, int width, const QString& text) {
    SetFittedText(AddValueLabel(this, name, left, top, width, 255), text);
  };
  term("lblGame", 120, 1200, 2055, "Game: " + Q(terms.gameName));
  term("lblAdvance", 120, 1560, 2055, "Advance Fee: " + QString::number(terms.advanceFee));
  term("lblPrice", 120, 1920, 2055, "Price: " + QString::number(terms.price));
  term("lblProfit", 2280, 1200, 2295,
       "Your profit(%): " + QString::number(OfferProfitPercent(terms.share)));
  // A circulation counts copies, not thousands.
  term("lblCirculation", 2280, 1560, 2295, "Circulation: " + QString::number(terms.circulation));

  auto* agreePicture = new PictureButton(this, "Image1", "Agree", 120, 2280, 2175, 375);
  agreePicture->LoadPicture(state, "BPBAgree");
  auto* disagreePicture = new PictureButton(this, "Image2", "Disagree", 2400, 2280, 2175, 375);
  disagreePicture->LoadPicture(state, "BPBDisagree");

  // The command buttons lie below the visible part of the window; they carry the keyboard:
  // Enter agrees, and Escape, like closing the window, refuses after a question.
  auto* agree = new QPushButton("Agree", this);
  agree->setObjectName("Command1");
  agree->setGeometry(TwipsRect(120, 2880, 2175, 375));
  agree->setDefault(true);
  auto* disagree = new QPushButton("Disagree", this);
  disagree->setObjectName("Command2");
  disagree->setGeometry(TwipsRect(2400, 2880, 2175, 375));
  // A window grown by the outlook keeps them below its visible part.
  for (QPushButton* command : {agree, disagree})
    if (command->y() < height()) command->move(command->x(), height() + Twips(165));

  connect(agreePicture, &PictureButton::clicked, this, &QDialog::accept);
  connect(agree, &QPushButton::clicked, this, &QDialog::accept);
  connect(disagreePicture, &PictureButton::clicked, this, [this] { done(Rejected); });
  connect(disagree, &QPushButton::clicked, this, [this] { done(Rejected); });
}

void PublisherForm::reject() {
  if (ConfirmClosing(this, windowTitle(),
                     "Closing this window refuses the offer for good. Refuse it?"))
    QDialog::reject();
}

}  // namespace kbx::ui
