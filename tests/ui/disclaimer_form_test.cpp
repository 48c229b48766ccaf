/*
 * Checks the disclaimer dialog from the outside: its title, text, fonts, button order and running
 * timer, then what each way of leaving it does. A button shows its comment while it is pressed and
 * makes its choice only on release. Closing the window, or a failed rewrite of kbx.ini, still lets
 * the game go on. Each test starts from a kbx.ini with ShowDisclaimer=True, and the file's bytes
 * are kept so that a case can prove the file was left untouched.
 */
#include "ui/disclaimer_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "sim/disclaimer.h"
#include "tests/support/temp_folder.h"

namespace kbx::ui {
namespace {

class DisclaimerFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.WriteLines("kbx.ini", {"<LOAD>", "ShowDisclaimer=True", "Skill=<EASY>", ""});
    // Read back from disk, so the kept copy has the exact bytes and line endings WriteLines
    // produced, not the list passed to it.
    original_ = folder_.Read("kbx.ini");
    state_.session.folder = folder_.path();
  }

  static QPushButton* Button(const QWidget& form, const char* name) {
    return form.findChild<QPushButton*>(name);
  }

  // What the widget draws itself, on a transparent image.
  static QImage Drawn(QWidget& widget) {
    // Every pixel starts fully transparent, so Inked can treat any nonzero alpha as something the
    // widget painted.
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Empty RenderFlags leaves out both the background and the child widgets, so only the widget's
    // own paint event lands on the image.
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
  }

  // Pixels of `area` that something was drawn on.
  static int Inked(const QImage& image, const QRect& area) {
    // QRect's bottom() and right() are the last row and column inside it, so the loops include
    // them: a 16x26 area tests 416 pixels.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (image.pixelColor(x, y).alpha() != 0) ++count;
    return count;
  }

  // The match is exact, alpha included, so at least one pixel has to come out in precisely this
  // colour rather than a blended edge.
  static bool HasColour(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (image.pixelColor(x, y) == colour) return true;
    return false;
  }

  test::TempFolder folder_;
  std::string original_;
  GameState state_;
};

TEST_F(DisclaimerFormTest, ShowsTheTitleTextAndTheThreeAnswers) {
  DisclaimerForm form(state_);
  EXPECT_EQ(form.windowTitle(), "Tessarine v.1.5 b28");
  // Integer division: 7710/15 is 514 and 5265/15 is 351.
  EXPECT_EQ(form.size(), QSize(7710 / 15, 5265 / 15));

  const auto* title = form.findChild<QLabel*>("Label1");
  EXPECT_EQ(title->text(), "Read this carefully!");
  EXPECT_EQ(title->font().pointSizeF(), 27.75);
  EXPECT_TRUE(title->font().bold());
  EXPECT_EQ(title->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

  const auto* body = form.findChild<QLabel*>("Label2");
  QString expected = QString::fromStdString(DisclaimerText());
  // The label holds only LF line breaks, so any CRLF in the source text must become a plain LF.
  expected.replace("\r\n", "\n");
  EXPECT_EQ(body->text(), expected);
  EXPECT_FALSE(body->text().contains('\r'));
  EXPECT_TRUE(body->wordWrap());
  EXPECT_EQ(body->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

  // Left, middle and right, in that order across the bottom.
  EXPECT_EQ(Button(form, "Command2")->text(),
            "OK, I agree. It was interesting to read this useful information.");
  EXPECT_EQ(Button(form, "Command1")->text(), "OK, I Agree with this @#$% text");
  EXPECT_EQ(Button(form, "Command3")->text(),
            "I can't agree with this terms. I'm afraid of troyans!!!");
  EXPECT_LT(Button(form, "Command2")->x(), Button(form, "Command1")->x());
  EXPECT_LT(Button(form, "Command1")->x(), Button(form, "Command3")->x());

  // The timer is already running after construction, before show().
  const auto* timer = form.findChild<QTimer*>("Timer1");
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 100);
}

// Each case presses and releases separately, so it can check that the comment appears while the
// press lasts and is still set when finished fires.
TEST_F(DisclaimerFormTest, EachButtonShowsItsCommentFirstThenDoesItsChoosing) {
  struct Case {
    const char* button;
    const char* comment;
    QDialog::DialogCode result;
    bool switchedOff;  // kbx.ini then says ShowDisclaimer=False
  } cases[] = {
      {"Command1", "Why you don't like it?", QDialog::Accepted, true},
      {"Command2", "And you are right!", QDialog::Accepted, false},
      {"Command3", "Don't worry, be happy!", QDialog::Rejected, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Command1 rewrites kbx.ini, so every case restores the original bytes first.
    folder_.WriteRaw("kbx.ini", original_);
    DisclaimerForm form(state_);
    form.show();
    QString commentWhenChosen = "<not chosen>";
    // Records the comment at the moment the dialog ends, before any cleanup could clear it.
    QObject::connect(&form, &QDialog::finished, [&] { commentWhenChosen = form.Comment(); });

    QTest::mousePress(Button(form, c.button), Qt::LeftButton);
    EXPECT_EQ(form.Comment(), c.comment);
    EXPECT_TRUE(form.isVisible());
    QTest::mouseRelease(Button(form, c.button), Qt::LeftButton);

    EXPECT_EQ(commentWhenChosen, c.comment);
    EXPECT_EQ(form.result(), c.result);
    EXPECT_FALSE(form.isVisible());
    if (c.switchedOff) {
      EXPECT_FALSE(ShouldShowDisclaimer(state_));
      // Only the value changes; the CRLF endings and the trailing empty line stay as they were
      // written.
      EXPECT_EQ(folder_.Read("kbx.ini"), "<LOAD>\r\nShowDisclaimer=False\r\nSkill=<EASY>\r\n\r\n");
    } else {
      EXPECT_EQ(folder_.Read("kbx.ini"), original_);  // byte for byte
    }
  }
}

TEST_F(DisclaimerFormTest, ClosingTheWindowAgreesForThisTimeOnly) {
  // The first pass closes with close() and the second with Escape; both must accept and leave the
  // file alone.
  for (int viaEscape = 0; viaEscape < 2; ++viaEscape) {
    DisclaimerForm form(state_);
    form.show();
    if (viaEscape != 0) {
      QTest::keyClick(&form, Qt::Key_Escape);
    } else {
      form.close();
    }
    EXPECT_EQ(form.result(), QDialog::Accepted) << viaEscape;
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(folder_.Read("kbx.ini"), original_);
  }
}

TEST_F(DisclaimerFormTest, AFailedWriteWarnsAndStillGoesOn) {
  std::filesystem::remove(folder_ / "kbx.ini");
  // A directory now sits where the file was, so rewriting kbx.ini fails.
  std::filesystem::create_directory(folder_ / "kbx.ini");  // cannot be rewritten
  DisclaimerForm form(state_);
  form.show();
  QString warning;
  // A zero-delay timer runs only once an event loop turns. During the click, that is the warning's
  // own modal loop, so the box is found and closed from inside it.
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      warning = box->text();
      box->close();
    }
  });
  QTest::mouseClick(Button(form, "Command1"), Qt::LeftButton);
  EXPECT_TRUE(warning.contains("kbx.ini")) << warning.toStdString();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(DisclaimerFormTest, ArrowsAreOnEveryPaintAndTheCommentWhileAButtonIsHeld) {
  DisclaimerForm form(state_);
  form.show();
  // The shaded drawing lies on its own transparent layer over the window's text.
  auto* drawing = form.findChild<QWidget*>("Drawing");
  ASSERT_NE(drawing, nullptr);
  // Areas are in the drawing layer's own pixels. The arrows must ink more than 10 pixels and the
  // comment more than 100.
  const QRect rightArrow(150 - 2, 265 - 2, 16, 26);
  const QRect leftArrow(355 - 2, 265 - 2, 16, 26);
  const QRect commentArea(150 - 2, 150 - 2, 300, 26);

  const QImage before = Drawn(*drawing);
  EXPECT_GT(Inked(before, rightArrow), 10);
  EXPECT_GT(Inked(before, leftArrow), 10);
  EXPECT_EQ(Inked(before, commentArea), 0);
  // The top-left block must stay empty whether or not a button is held.
  EXPECT_EQ(Inked(before, QRect(0, 0, 140, 250)), 0);  // nothing stray

  QTest::mousePress(Button(form, "Command3"), Qt::LeftButton);
  const QImage held = Drawn(*drawing);
  EXPECT_GT(Inked(held, rightArrow), 10);
  EXPECT_GT(Inked(held, leftArrow), 10);
  EXPECT_GT(Inked(held, commentArea), 100);
  // Both the grey shadow and the black text show.
  EXPECT_TRUE(HasColour(held, commentArea, QColor(100, 100, 100)));
  EXPECT_TRUE(HasColour(held, commentArea, QColor(0, 0, 0)));

  // Moving off the button before letting go keeps the window open, comment and all.
  QTest::mouseRelease(Button(form, "Command3"), Qt::LeftButton, {}, QPoint(-20, -20));
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.Comment(), DisclaimerForm::kRightComment);
  EXPECT_GT(Inked(Drawn(*drawing), commentArea), 100);
}

}  // namespace
}  // namespace kbx::ui
