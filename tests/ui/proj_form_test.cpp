/*
 * Tests the project window, which lists projects and shows the chosen one's stage, publisher,
 * quality, technology, genre mix, progress bars, bug line and dates, and which can choose teams
 * and open the new-project dialog. SetUp appends three projects after the existing first entry.
 * The list leaves out the released one, so row 0 is project 2 ("Half", half programmed) and row 1
 * is project 3 ("Beta", in testing). Ann works on project 3 and Bob on none, which the team and
 * date tests rely on. Each test works on the form made in SetUp, unless it rebuilds it to read
 * changed state.
 */
#include "ui/proj_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "sim/development.h"
#include "tests/support/builders.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"
#include "ui/new_proj_form.h"
#include "ui/picture_button.h"
#include "views/bug_lines.h"

namespace kbx {
namespace {

class ProjFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.session.folder = folder.path();  // no kbx.ini: the pictures show their names
    state.MaxTech = 200;
    state.CurCash = 5000;
    state.tuning.BasePoints = 100;
    state.tuning.ActionBalance = 1;
    state.Publishers[2].Name = "Orbit Soft";
    AddProject("Released", kStageReleased, 0, 10);
    AddProject("Half", kStageContract, 50, 100);
    AddProject("Beta", kStageTesting, 100, 100);
    state.Programmers = test::StaffList({"Ann/10/3/50", "Bob/10/0/60"});
    form = std::make_unique<ui::ProjForm>(state, frontend);
    form->show();
  }

  // Each call gives the project the next index in state.Projects, so the order of calls fixes the
  // project numbers.
  void AddProject(const std::string& name, int16_t stage, int32_t done, int32_t needed) {
    Project p;
    p.Name = name;
    p.Stage = stage;
    p.PrgDone = done;
    p.PrgNeeded = needed;
    p.DesNeeded = 0;  // nothing to design: a full bar
    p.Quality = 40;
    // Tech 150 against MaxTech 200 is shown as "75%".
    p.Tech = 150;
    p.Publisher = 2;
    p.Action = 0.6f;
    p.Strategy = 0.3f;
    p.Logic = 0.1f;
    state.Projects.push_back(p);
  }

  template <typename T>
  T* Find(const char* name) {
    T* child = form->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  QString Text(const char* label) { return Find<QLabel>(label)->text(); }

  void ClickRow(int row) {
    auto* list = Find<QListWidget>("List1");
    // Rows are not widgets, so the click lands at the row's centre inside the viewport.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }

  void Click(const char* picture) {
    QTest::mouseClick(Find<ui::PictureButton>(picture), Qt::LeftButton);
  }

  test::TempFolder folder;
  GameState state;
  test::ScriptedFrontend frontend;
  std::unique_ptr<ui::ProjForm> form;
};

TEST_F(ProjFormTest, ChoosingARowShowsTheProject) {
  auto* list = Find<QListWidget>("List1");
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "Half");
  EXPECT_EQ(Text("lblStad"), "") << "nothing is shown before a row is chosen";

  ClickRow(0);
  // Row 0 is project 2: the released project 1 is not listed.
  EXPECT_EQ(form->CurProject(), 2);
  EXPECT_EQ(Text("lblStad"), "In progress");
  EXPECT_EQ(Text("lblIzd"), "Orbit Soft");
  EXPECT_EQ(Text("lblQuality"), "40%");
  EXPECT_EQ(Text("lblTech"), "75%");
  EXPECT_EQ(Text("lblGenre"), "Action: 60%, Strategy: 30% Logic: 10%. (Squad command)");

  // PrgDone 50 of PrgNeeded 100 is drawn half red and half white, with a tooltip of 50%.
  auto* prg = Find<ui::ProgressBox>("picPrg");
  EXPECT_EQ(prg->toolTip(), "50%");
  const QImage bar = prg->grab().toImage();
  // A quarter of the way across is in the filled part, and three quarters across is in the empty
  // part.
  EXPECT_EQ(bar.pixelColor(bar.width() / 4, bar.height() / 2), QColor(255, 0, 0));
  EXPECT_EQ(bar.pixelColor(bar.width() * 3 / 4, bar.height() / 2), QColor(Qt::white));
  EXPECT_EQ(Find<ui::ProgressBox>("picDes")->toolTip(), "100%");
  // A full bar is seen on the red window: a black border, then a white rim, then the red.
  const QImage full = Find<ui::ProgressBox>("picDes")->grab().toImage();
  const int middle = full.height() / 2;
  EXPECT_EQ(full.pixelColor(0, middle), QColor(Qt::black));
  EXPECT_EQ(full.pixelColor(1, middle), QColor(Qt::white));
  EXPECT_EQ(full.pixelColor(full.width() - 2, middle), QColor(Qt::white));
  EXPECT_EQ(full.pixelColor(full.width() / 2, middle), QColor(255, 0, 0));
  EXPECT_EQ(full.pixelColor(full.width() - 3, middle), QColor(255, 0, 0));
}

// A game in testing shows the weeks until its release as the player counts them: "release in
// 1 week" is the week the next turn releases it.
TEST_F(ProjFormTest, TestingShowsTheWeeksUntilRelease) {
  state.Projects[3].BetaWeeks = 2;
  ClickRow(1);
  EXPECT_EQ(Text("lblStad"), "Testing, release in 3 weeks");
  for (int weeks = 3; weeks >= 1; --weeks) {
    ASSERT_EQ(state.Projects[3].Stage, kStageTesting) << weeks;
    // A new form each week, so each check reads the stage as the last StageScan left it; after
    // three scans the project is released.
    form = std::make_unique<ui::ProjForm>(state, frontend);
    form->show();
    ClickRow(1);
    EXPECT_EQ(Text("lblStad"),
              QString("Testing, release in %1 week%2").arg(weeks).arg(weeks == 1 ? "" : "s"));
    StageScan(state, frontend);
  }
  EXPECT_EQ(state.Projects[3].Stage, kStageReleased);
}

// The bugs row follows the chosen project and its team.
TEST_F(ProjFormTest, TheBugsRowShowsTheProjectsBugs) {
  ClickRow(0);  // Half, nobody programming
  EXPECT_EQ(Text("lblBugs"),
            "Bugs: 0 so far; when development ends: cannot estimate (no programmer on it)");
  ClickRow(1);  // Beta, nobody testing
  EXPECT_EQ(Text("lblBugs"), "Bugs: 0 so far, no tester on it");
  // Bob moves onto project 2, so Half now has a programmer; clicking row 0 again reads the staff
  // afresh, and the line is compared with ProjectBugsLine rather than fixed text.
  state.Programmers[1] = test::StaffFrom("Bob/10/2/60");
  ClickRow(0);
  EXPECT_EQ(Text("lblBugs").toStdString(), ProjectBugsLine(state, 2));
  EXPECT_TRUE(Text("lblBugs").contains("about")) << Text("lblBugs").toStdString();
}

TEST_F(ProjFormTest, SelectPicturesChooseTheTeamButNotForAProjectInTesting) {
  ClickRow(1);  // Beta, in testing, its last week
  EXPECT_EQ(Text("lblStad"), "Testing, release in 1 week");
  Click("Image1");
  // No team question is asked for a project in testing, and Ann's line stays as it was.
  EXPECT_TRUE(frontend.askedRows.empty());
  EXPECT_EQ(test::StaffLines(state.Programmers)[0], "Ann/10/3/50");

  ClickRow(0);
  // Row 1 is Bob. Ann is offered as "(Occupied)" because she works on project 3, and choosing Bob
  // sets his third field to 2.
  frontend.choices = {{1}};
  Click("Image1");
  ASSERT_EQ(frontend.askedRows.size(), 1u);
  EXPECT_EQ(frontend.askedRows[0].caption, "Choose programmers...");
  EXPECT_EQ(frontend.askedRows[0].rows, (std::vector<std::string>{"Ann (Occupied)", "Bob"}));
  EXPECT_EQ(test::StaffLines(state.Programmers),
            (std::vector<std::string>{"Ann/10/3/50", "Bob/10/2/60"}));
  Click("Image2");
  ASSERT_EQ(frontend.askedRows.size(), 2u);
  EXPECT_EQ(frontend.askedRows[1].caption, "Choose designers...");
}

// The dates follow the team: Bob (skill 60) alone does Half's 50 points left in one week, and
// with no tester free the window says so before its development ends.
TEST_F(ProjFormTest, TheDatesAreThoseOfItsTeam) {
  // The expected end date is worked out from the date set here.
  state.curDate = CurDate{1, 1981, 1};
  ClickRow(0);
  EXPECT_TRUE(Text("lblDates").startsWith("Dates: cannot estimate (nobody works on it)"))
      << Text("lblDates").toStdString();
  EXPECT_TRUE(Text("lblDates").contains("No tester is free"));
  frontend.choices = {{1}};
  Click("Image1");
  EXPECT_TRUE(Text("lblDates")
                  .startsWith("With its team: development ends about 8-January-1981 (in 1 week)"))
      << Text("lblDates").toStdString();
  state.Testers = test::StaffList({"Tess/10/0/50"});
  // Clicking Beta and then Half again makes the window read the new tester list, after which the
  // warning is gone.
  ClickRow(1);
  ClickRow(0);
  EXPECT_FALSE(Text("lblDates").contains("No tester is free"));
}

TEST_F(ProjFormTest, ANewProjectJoinsTheListAndTheDetailsStay) {
  ClickRow(0);
  bool sawNewProject = false;
  // A zero-delay timer runs once the modal new-project dialog opened by Image3 is turning its own
  // event loop. Without it, the click would block in that dialog with nothing to close it. The
  // callback names the project and clicks the dialog's OK.
  QTimer::singleShot(0, [&] {
    auto* newForm = qobject_cast<ui::NewProjForm*>(QApplication::activeModalWidget());
    sawNewProject = newForm != nullptr;
    if (newForm) {
      newForm->findChild<QLineEdit*>("txtName")->setText("Sequel");
      QTest::mouseClick(newForm->findChild<ui::PictureButton*>("Image2"), Qt::LeftButton);
    }
  });
  // Returns only after the new-project dialog has closed.
  Click("Image3");
  EXPECT_TRUE(sawNewProject);
  auto* list = Find<QListWidget>("List1");
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(2)->text(), "Sequel");
  // After the list is filled again, Half stays the chosen project and its details are kept.
  EXPECT_EQ(form->CurProject(), 2);
  EXPECT_EQ(Text("lblStad"), "In progress");
  EXPECT_EQ(Find<ui::ProgressBox>("picPrg")->toolTip(), "50%");
}

TEST_F(ProjFormTest, OkAndEnterCloseTheWindow) {
  Click("Image4");
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_FALSE(form->isVisible());

  form->show();
  // Return on the list closes the window, as Image4 does.
  QTest::keyClick(Find<QListWidget>("List1"), Qt::Key_Return);
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace kbx
