/*
 * Tests the publisher offer dialog built from OfferTerms: plain-text labels, numbers shown with
 * their sign and rounded percentages, full tooltips for names that are cut short, an optional
 * outlook panel, and the Agree and Disagree pictures. Closing by the title bar or by Escape asks a
 * question first. CloseQuestionAnswer answers that question in a set way and records each question
 * asked. SetUp writes kbx.ini and two small SVGs, so both pictures load unless a test points the
 * folder elsewhere.
 */
#include "ui/publisher_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <string>

#include "tests/support/temp_folder.h"
#include "tests/ui/close_question_answer.h"
#include "ui/held_keys.h"
#include "ui/picture_button.h"
#include "ui/select_form.h"

namespace kbx::ui {
namespace {

class PublisherFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.WriteLines("kbx.ini", {"<LOAD>", "Graphics=<PICTURES>", "<PICTURES>",
                                   "BPBAgree=agree.svg", "BPBDisagree=disagree.svg", ""});
    // A self-contained SVG with no references to other files, so the picture loads.
    const char* svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
        "<rect width='10' height='10' fill='blue'/></svg>";
    folder_.WriteRaw("agree.svg", svg);
    folder_.WriteRaw("disagree.svg", svg);
    state_.session.folder = folder_.path();
    terms_.publisherName = "Blue Kettle";
    terms_.gameName = "Zorbak";
    terms_.advanceFee = 4321;
    terms_.price = 39;
    terms_.share = 0.456f;
    terms_.circulation = 120;
  }

  QString Text(const QWidget& form, const char* name) {
    const auto* label = form.findChild<QLabel*>(name);
    // A missing label gives a marker that names it, so the comparison fails with a readable value
    // instead of dereferencing null.
    return label != nullptr ? label->text() : QString("<no %1>").arg(name);
  }

  test::TempFolder folder_;
  GameState state_;
  OfferTerms terms_;
};

TEST_F(PublisherFormTest, TypedNamesShowAsTypedNeverAsRichText) {
  // Each name is markup that a label in automatic format would render, so every text label must be
  // set to PlainText.
  for (const char* name : {"<b>Hit</b>", "<img src=x>"}) {
    terms_.gameName = name;
    PublisherForm form(state_, terms_);
    EXPECT_EQ(Text(form, "lblGame"), QString("Game: ") + name);
    for (const QLabel* label : form.findChildren<QLabel*>()) {
      if (qobject_cast<const PictureButton*>(label) != nullptr) continue;  // pictures, no text
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
  }
}

// The text a tooltip shows: Qt reads one that looks like markup as rich text.
QString ShownToolTip(const QString& tip) {
  if (!Qt::mightBeRichText(tip)) return tip;
  // Parses the tip as HTML and keeps only its plain text, the text a reader would see; a tip whose
  // markup is escaped comes back as typed.
  QTextDocument document;
  document.setHtml(tip);
  return document.toPlainText();
}

// A typed name too long for its label gives way at its end; the tooltip shows it whole and as
// typed, and so does a list row's.
TEST_F(PublisherFormTest, TooltipsOfCutNamesShowThemAsTyped) {
  const QString name = "<b>Hit</b> and <i>the Extraordinary Adventures</i> of Wobblebottom";
  terms_.gameName = name.toStdString();
  PublisherForm form(state_, terms_);
  const QLabel* game = form.findChild<QLabel*>("lblGame");
  // U+2026 is the horizontal ellipsis that ends a cut name.
  ASSERT_TRUE(game->text().endsWith(QChar(0x2026))) << game->text().toStdString();
  EXPECT_EQ(ShownToolTip(game->toolTip()), "Game: " + name);

  // SelectForm rows follow the same rule, and the cut falls before the " (Occupied)" ending.
  SelectForm list(state_, "Select games", {name.toStdString() + " (Occupied)"});
  const QListWidgetItem* row = list.findChild<QListWidget*>("List1")->item(0);
  ASSERT_TRUE(row->text().endsWith(QChar(0x2026) + QString(" (Occupied)")));
  EXPECT_EQ(ShownToolTip(row->toolTip()), name + " (Occupied)");
}

TEST_F(PublisherFormTest, ShowsTheTermsItIsGiven) {
  PublisherForm form(state_, terms_);
  EXPECT_EQ(form.windowTitle(), "Blue Kettle");
  EXPECT_EQ(Text(form, "Label1"),
            "This publisher finds that your game is cool enough to be published by his company. "
            "You can agree or disagree with his terms.");
  EXPECT_EQ(Text(form, "lblGame"), "Game: Zorbak");
  EXPECT_EQ(Text(form, "lblAdvance"), "Advance Fee: 4321");
  EXPECT_EQ(Text(form, "lblPrice"), "Price: 39");
  EXPECT_EQ(Text(form, "lblProfit"), "Your profit(%): 46");
  EXPECT_EQ(Text(form, "lblCirculation"), "Circulation: 120");
  EXPECT_EQ(form.findChild<QWidget*>("Frame1")->property("title").toString(), "Information");
  EXPECT_EQ(form.palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_EQ(form.size(), QSize(4680 / 15, 2715 / 15));
  EXPECT_TRUE(form.findChild<PictureButton*>("Image1")->HasPicture());
  EXPECT_TRUE(form.findChild<PictureButton*>("Image2")->HasPicture());
}

TEST_F(PublisherFormTest, TheOutlookStandsBesideTheTermsAndTheKeysStayHidden) {
  PublisherForm plain(state_, terms_);
  EXPECT_EQ(plain.findChild<QLabel*>("lblOutlook"), nullptr);
  // The outlook lines are joined with newlines and shown as plain text, markup included.
  PublisherForm form(state_, terms_, nullptr, {"Publisher: Blue Kettle", "<b>sells</b>"});
  form.show();
  const auto* panel = form.findChild<QLabel*>("lblOutlook");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->text(), "Publisher: Blue Kettle\n<b>sells</b>");
  EXPECT_EQ(panel->textFormat(), Qt::PlainText);
  EXPECT_GT(form.width(), plain.width());
  EXPECT_EQ(form.height(), plain.height());
  // The terms keep their places, and the keys' buttons stay below the window.
  EXPECT_EQ(form.findChild<QLabel*>("lblPrice")->geometry(),
            plain.findChild<QLabel*>("lblPrice")->geometry());
  EXPECT_GE(form.findChild<QWidget*>("Command1")->geometry().top(), form.height());
}

TEST_F(PublisherFormTest, ProfitIsAWholePercentWithHalvesToEven) {
  struct Case {
    float share;
    const char* shown;
  } cases[] = {{0.456f, "46"},  {0.125f, "12"}, {0.375f, "38"}, {0.0f, "0"},
               {0.999f, "100"}, {0.004f, "0"},  {-0.25f, "-25"}};
  for (const Case& c : cases) {
    terms_.share = c.share;
    PublisherForm form(state_, terms_);
    EXPECT_EQ(Text(form, "lblProfit"), QString("Your profit(%): ") + c.shown) << c.share;
  }
}

TEST_F(PublisherFormTest, NegativeTermsOfAPoorPublisherShowTheirSign) {
  // Negative terms are shown as they are, not clamped to zero.
  terms_.advanceFee = -250;
  terms_.circulation = -3;
  PublisherForm form(state_, terms_);
  EXPECT_EQ(Text(form, "lblAdvance"), "Advance Fee: -250");
  EXPECT_EQ(Text(form, "lblCirculation"), "Circulation: -3");
}

TEST_F(PublisherFormTest, AgreePictureAcceptsAndDisagreePictureRefusesAtOnce) {
  // With a No answer ready, any question would be recorded and the offer kept open; the empty
  // record shows that clicking a picture asks nothing.
  test::CloseQuestionAnswer answer(test::CloseQuestionAnswer::kNo);
  for (const char* picture : {"Image1", "Image2"}) {
    PublisherForm form(state_, terms_);
    form.show();
    QTest::mouseClick(form.findChild<QWidget*>(picture), Qt::LeftButton);
    EXPECT_EQ(form.result(),
              picture == std::string("Image1") ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
  }
  EXPECT_TRUE(answer.asked.empty()) << "a chosen refusal is not questioned";
}

// Closing the offer refuses it for good, so it asks first: No (or closing the question)
// returns to the offer, Yes refuses. Escape is closing too.
TEST_F(PublisherFormTest, ClosingRefusesOnlyOnceConfirmed) {
  for (const bool byEscape : {false, true}) {
    SCOPED_TRACE(byEscape ? "Esc" : "title bar");
    PublisherForm form(state_, terms_);
    form.show();
    form.setResult(QDialog::Accepted);  // so that only the close can make it a refusal
    const auto close = [&] {
      if (byEscape)
        QTest::keyClick(&form, Qt::Key_Escape);
      else
        form.close();
    };
    // No and closing the question box both keep the offer open and leave the result untouched;
    // only Yes rejects.
    for (auto kept : {test::CloseQuestionAnswer::kNo, test::CloseQuestionAnswer::kCloseBox}) {
      test::CloseQuestionAnswer answer(kept);
      close();
      ASSERT_EQ(answer.asked.size(), 1u);
      EXPECT_TRUE(answer.asked[0].contains("refuses the offer"));
      EXPECT_TRUE(form.isVisible());
      EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    test::CloseQuestionAnswer answer(test::CloseQuestionAnswer::kYes);
    close();
    EXPECT_EQ(answer.asked.size(), 1u);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
  }
}

// Escape held down closes the offer once and answers nothing in the question: only a fresh
// press does (and it says No).
TEST_F(PublisherFormTest, HeldEscapeNeverAnswersTheQuestion) {
  ui::HeldKeys keys;
  PublisherForm form(state_, terms_);
  form.show();
  // Holds Escape on the form and reports that one question was asked, that the repeats kept the
  // offer open, and that a fresh press answered it.
  const test::HeldEscape escape = test::HoldEscapeOn(form);
  EXPECT_EQ(escape.questions, 1);
  EXPECT_TRUE(escape.keptOpenByRepeats);
  EXPECT_TRUE(escape.answeredByFreshPress);
  EXPECT_TRUE(form.isVisible()) << "the fresh Escape said No";
}

TEST_F(PublisherFormTest, MissingPicturesStillLeaveWorkingButtons) {
  // A folder that does not exist leaves the pictures unloaded, yet the buttons still take clicks.
  state_.session.folder = folder_ / "nowhere";
  PublisherForm form(state_, terms_);
  form.show();
  EXPECT_FALSE(form.findChild<PictureButton*>("Image1")->HasPicture());
  QTest::mouseClick(form.findChild<QWidget*>("Image1"), Qt::LeftButton);
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace kbx::ui
