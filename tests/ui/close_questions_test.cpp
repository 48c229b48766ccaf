// The windows whose closing gives up something for good ask first: closing the box returns to
// it (No, or the question closed by its title bar), confirming gives the closed answer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "files/content_file.h"
#include "files/sectioned_file.h"
#include "tests/support/builders.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/close_question_answer.h"
#include "ui/qt_frontend.h"
#include "ui/select_form.h"
#include "ui/skill_form.h"
#include "views/project_view.h"

namespace kbx {
namespace {

using test::CloseQuestionAnswer;

// Runs `step` on every modal window (the question aside) that opens while it lives.
class OnEveryWindow {
 public:
  explicit OnEveryWindow(std::function<void(QWidget*)> step) : step_(std::move(step)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* window = QApplication::activeModalWidget();
      if (window == nullptr || !window->isVisible() || window->objectName() == "CloseQuestion")
        return;
      step_(window);
    });
    timer_.start(5);
  }

 private:
  std::function<void(QWidget*)> step_;
  QTimer timer_;
};

class CloseQuestionsTest : public ::testing::Test {
 protected:
  void SetUp() override { state.session.folder = dir.path(); }
  test::TempFolder dir;
  GameState state;
};

// Each list: the first close is answered No and the list stays open with its rows chosen; the
// second is confirmed and nobody is chosen. A list without such a cost closes at once.
TEST_F(CloseQuestionsTest, ListsAskBeforeClosingChoosesNobody) {
  const struct {
    Ask kind;
    const char* says;  // a piece of the question
  } cases[] = {{Ask::kExpoGames, "Skip this exhibition?"},
               {Ask::kProgrammers, "Leave it without programmers?"},
               {Ask::kDesigners, "Leave it without designers?"},
               {Ask::kTesters, "Test it without testers?"}};
  ui::QtFrontend frontend(state);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    CloseQuestionAnswer answer(CloseQuestionAnswer::kNo);
    int closes = 0;
    bool stayedOpen = false;
    OnEveryWindow player([&](QWidget* window) {
      auto* list = window->findChild<QListWidget*>("List1");
      if (list == nullptr) return;
      list->item(1)->setSelected(true);
      if (++closes == 2) answer.Set(CloseQuestionAnswer::kYes);
      window->close();
      if (closes == 1) stayedOpen = window->isVisible() && list->item(1)->isSelected();
    });
    const std::vector<int> rows = frontend.ChooseRows(c.kind, "Choose", {"Ann", "Bob", "Cy"});
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(answer.asked.size(), 2u);
    EXPECT_TRUE(answer.asked[0].contains(c.says)) << answer.asked[0].toStdString();
  }
}

// OK that chooses nothing gives what closing gives (no team, no exhibition), so it asks the
// same question; a tester list whose choice holds no free tester asks whether to go untested.
// No returns to the list; a choice that counts is taken without a question.
TEST_F(CloseQuestionsTest, OkThatLosesAsksAsClosingDoes) {
  state.Testers =
      test::StaffList({"Ann/10/2/50", "Bob/10/0/60", "Cy/10/1/70"});  // Bob alone is free
  const struct {
    Ask kind;
    std::vector<int> first;  // chosen at the first OK
    const char* says;
    std::vector<int> then;  // chosen at the second OK
  } cases[] = {{Ask::kExpoGames, {}, "Choosing no game shows none of your games", {0}},
               {Ask::kProgrammers, {}, "Leave it without programmers?", {2}},
               {Ask::kDesigners, {}, "Choosing nobody puts no designer on the project", {1, 2}},
               {Ask::kTesters, {0, 2}, "Nobody will test this game", {0, 1}}};
  ui::QtFrontend frontend(state);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    CloseQuestionAnswer answer(CloseQuestionAnswer::kNo);
    int oks = 0;
    bool stayedOpen = false;
    OnEveryWindow player([&](QWidget* window) {
      auto* list = window->findChild<QListWidget*>("List1");
      auto* ok = window->findChild<QWidget*>("Image1");
      if (list == nullptr || ok == nullptr) return;
      list->clearSelection();
      for (int row : ++oks == 1 ? c.first : c.then) list->item(row)->setSelected(true);
      QTest::mouseClick(ok, Qt::LeftButton);
      if (oks == 1) stayedOpen = window->isVisible();
    });
    const std::vector<int> rows = frontend.ChooseRows(c.kind, "Choose", {"Ann", "Bob", "Cy"});
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(answer.asked.size(), 1u);
    EXPECT_TRUE(answer.asked[0].contains(c.says)) << answer.asked[0].toStdString();
    EXPECT_EQ(rows, c.then);
  }
  // Confirmed, OK on nothing chooses nobody.
  CloseQuestionAnswer yes(CloseQuestionAnswer::kYes);
  OnEveryWindow player([](QWidget* window) {
    if (auto* ok = window->findChild<QWidget*>("Image1")) QTest::mouseClick(ok, Qt::LeftButton);
  });
  EXPECT_TRUE(frontend.ChooseRows(Ask::kProgrammers, "Choose", {"Ann", "Bob"}).empty());
  EXPECT_EQ(yes.asked.size(), 1u);
}

// A member freed from the project when its team list opened is marked in his note, where the
// mark has room; his row keeps his name.
TEST_F(CloseQuestionsTest, TheFormerTeamIsMarkedInTheReopenedList) {
  state.Programmers = test::StaffList({"Ann/10/0/50", "Bob/10/0/60"});
  ui::QtFrontend frontend(state);
  QStringList names;
  QStringList notes;
  OnEveryWindow player([&](QWidget* window) {
    auto* list = window->findChild<QListWidget*>("List1");
    auto* column = window->findChild<QListWidget*>("lstLastWeek");
    if (list == nullptr || column == nullptr) return;
    for (int row = 0; row < list->count(); ++row) {
      names << list->item(row)->text();
      notes << column->item(row)->text();
    }
    list->item(0)->setSelected(true);
    QTest::mouseClick(window->findChild<QWidget*>("Image1"), Qt::LeftButton);
  });
  frontend.ChooseRows(Ask::kProgrammers, "Choose programmers...",
                      {std::string("Ann") + kWasOnProject, "Bob"});
  EXPECT_EQ(names, (QStringList{"Ann", "Bob"}));
  ASSERT_EQ(notes.size(), 2);
  EXPECT_TRUE(notes[0].startsWith("was on this project; ")) << notes[0].toStdString();
  EXPECT_FALSE(notes[1].contains("was on this project"));
}

// Escape closes too; a question closed by its title bar counts as No.
TEST_F(CloseQuestionsTest, EscapeAsksAndAClosedQuestionIsNo) {
  ui::SelectForm form(state, "Select games", {"Alpha", "Beta"});
  form.SetCloseQuestion(ui::CloseQuestion(Ask::kExpoGames));
  form.show();
  {
    CloseQuestionAnswer answer(CloseQuestionAnswer::kCloseBox);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(answer.asked.size(), 1u);
    EXPECT_TRUE(form.isVisible());
  }
  CloseQuestionAnswer answer(CloseQuestionAnswer::kYes);
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Rejected);
}

// The beta-testing weeks: cancelling means releasing at once, so it asks; No returns to the
// box, where the player types his weeks. An OK on 0 is his own choice and is not questioned;
// the other text questions are not questioned either.
TEST_F(CloseQuestionsTest, CancelledBetaTestingAsksBeforeReleasingNow) {
  ui::QtFrontend frontend(state);
  CloseQuestionAnswer answer(CloseQuestionAnswer::kNo);
  int shown = 0;
  {
    OnEveryWindow player([&](QWidget* window) {
      auto* box = qobject_cast<QInputDialog*>(window);
      if (box == nullptr) return;
      if (++shown == 1) {
        box->reject();  // Cancel, or the title bar
      } else {
        box->setTextValue("3");
        box->accept();
      }
    });
    EXPECT_EQ(frontend.AskText(Ask::kBetaWeeks, "Enter duration", "Beta-testing", "0"), "3");
  }
  EXPECT_EQ(shown, 2);
  ASSERT_EQ(answer.asked.size(), 1u);
  EXPECT_TRUE(answer.asked[0].contains("Release it now?"));

  answer.Set(CloseQuestionAnswer::kYes);
  {
    OnEveryWindow player([](QWidget* window) {
      if (auto* box = qobject_cast<QInputDialog*>(window)) box->reject();
    });
    EXPECT_EQ(frontend.AskText(Ask::kBetaWeeks, "Enter duration", "Beta-testing", "0"),
              std::nullopt);
    EXPECT_EQ(answer.asked.size(), 2u);
  }
  {
    OnEveryWindow ok([](QWidget* window) {
      if (auto* box = qobject_cast<QInputDialog*>(window)) box->accept();
    });
    EXPECT_EQ(frontend.AskText(Ask::kBetaWeeks, "Enter duration", "Beta-testing", "0"), "0");
    EXPECT_EQ(frontend.AskText(Ask::kFirmName, "Enter firm name:", "LogIn", ""), "");
  }
  EXPECT_EQ(answer.asked.size(), 2u);
  {
    OnEveryWindow player([](QWidget* window) {
      if (auto* box = qobject_cast<QInputDialog*>(window)) box->reject();
    });
    EXPECT_EQ(frontend.AskText(Ask::kPlayerName, "Enter your name:", "LogIn", ""), std::nullopt);
  }
  EXPECT_EQ(answer.asked.size(), 2u);
}

// Closing the skill dialog keeps the previous level, which on a first start the player never
// chose: it names the level and asks. "Use previous" and "Select" ask nothing.
TEST_F(CloseQuestionsTest, ClosingTheSkillDialogNamesTheLevelItKeeps) {
  dir.WriteLines("kbx.ini", {"<LOAD>", "Skill=<EASY>", ""});
  RenewContent(state.session);  // as the program reads it before it asks
  ui::QtFrontend frontend(state);
  ui::SkillForm form(state, frontend);
  form.show();
  {
    CloseQuestionAnswer answer(CloseQuestionAnswer::kNo);
    form.close();
    QTest::keyClick(&form, Qt::Key_Escape);
    ASSERT_EQ(answer.asked.size(), 2u);
    EXPECT_TRUE(answer.asked[0].contains("previous skill level, Easy. Start the game at Easy?"))
        << answer.asked[0].toStdString();
    EXPECT_TRUE(form.isVisible());
  }
  CloseQuestionAnswer answer(CloseQuestionAnswer::kYes);
  form.close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Accepted) << "the game goes on at the previous level";
  EXPECT_EQ(ReadValue(dir / "kbx.ini", "<LOAD>", "Skill"), "<EASY>");

  ui::SkillForm again(state, frontend);
  again.show();
  QTest::mouseClick(again.findChild<QWidget*>("Command1"), Qt::LeftButton);
  EXPECT_EQ(again.result(), QDialog::Accepted);
  EXPECT_EQ(answer.asked.size(), 1u);
}

// The skill dialog opens before the main window. Escape held down there closes it once; the
// question ignores the held key's repeats and answers only a fresh press (which says No).
TEST_F(CloseQuestionsTest, HeldEscapeAnswersNoQuestionAtStart) {
  dir.WriteLines("kbx.ini", {"<LOAD>", "Skill=<EASY>", ""});
  RenewContent(state.session);  // as the program reads it before it asks
  ui::QtFrontend frontend(state);
  ui::SkillForm form(state, frontend);
  form.show();
  const test::HeldEscape escape = test::HoldEscapeOn(form);
  EXPECT_EQ(escape.questions, 1);
  EXPECT_TRUE(escape.keptOpenByRepeats);
  EXPECT_TRUE(escape.answeredByFreshPress);
  EXPECT_TRUE(form.isVisible());
}

}  // namespace
}  // namespace kbx
