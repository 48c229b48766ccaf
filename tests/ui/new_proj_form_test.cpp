/*
 * Drives the new-project dialog with real key and mouse events against a GameState built in SetUp,
 * and checks how the boxes clamp their values, the point labels worked out from them, the buyer
 * lines in lblMarks, and what OK and Cancel do to the game. The form reads state when it is built,
 * so each test changes state first and then calls Open(). The helpers find children by object
 * name. The frontend answers the team questions from its choices list, and it records the captions
 * and messages it was given for the checks.
 */
#include "ui/new_proj_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "tests/support/builders.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"
#include "ui/picture_button.h"

namespace kbx {
namespace {

class NewProjFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.session.folder = folder.path();  // no kbx.ini: the pictures show their names
    // A fixed seed makes state.rng give the same draws on every run, so the name changes from a
    // clicked Image1 are repeatable.
    state.rng.Seed(7);
    // The expected points follow from these numbers: action alone gives 1000 × 0.75 = 750
    // programming points and 250 design points. Action 1 with strategy 2 gives 1000 × (0.75 × 1/3
    // + 0.5 × 2/3) ≈ 583, and the design label takes the other 417.
    state.tuning.BasePoints = 1000;
    state.tuning.ActionBalance = 0.75f;
    state.tuning.LogicBalance = 0.25f;
    state.tuning.StrategyBalance = 0.5f;
    state.tuning.QualPtsMod = 0.125f;
    state.tuning.TechPtsMod = 2;
    state.tuning.QualExp = 2;
    state.MaxTech = 100;
    state.CurTech = 20;  // the technology box starts at 20
    // The quality box is cut down to this cash, and the OK test expects 4000 of it to be spent.
    state.CurCash = 10000;
    // The third field of a staff line is what the OK test sees change from 0 to the new project's
    // number when that member is chosen.
    state.Programmers = test::StaffList({"Ann/10/0/50", "Bob/10/0/60"});
    state.Designers = test::StaffList({"Eve/10/0/50"});
  }

  void Open() {
    // Built only here, so a test that changes state, such as the negative-cash one, must do so
    // before calling Open.
    form = std::make_unique<ui::NewProjForm>(state, frontend);
    form->show();
  }

  template <typename T>
  T* Find(const char* name) {
    // The search is recursive by object name; when the child is missing, a failure naming it is
    // recorded and nullptr is returned.
    T* child = form->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  QLineEdit* Box(const char* name) { return Find<QLineEdit>(name); }
  QString Text(const char* label) { return Find<QLabel>(label)->text(); }

  // Replaces the box's text key by key, as a player does after selecting it all.
  void Type(const char* box, const QString& keys) {
    // Selecting everything first makes the typed keys replace the old text; without it, typing "5"
    // into "0" would give "05".
    Box(box)->selectAll();
    QTest::keyClicks(Box(box), keys);
  }

  // Image1 draws a new name, Image2 is OK and Image3 is Cancel, as the tests below use them.
  void Click(const char* picture) {
    QTest::mouseClick(Find<ui::PictureButton>(picture), Qt::LeftButton);
  }

  // Members are destroyed in reverse order, so the form goes first and the folder whose path state
  // holds goes last.
  test::TempFolder folder;
  GameState state;
  test::ScriptedFrontend frontend;
  std::unique_ptr<ui::NewProjForm> form;
};

TEST_F(NewProjFormTest, BoxesFollowTheirRulesAndThePointsFollowTheBoxes) {
  Open();
  EXPECT_EQ(Box("txtAct")->text(), "1");
  EXPECT_EQ(Box("txtStr")->text(), "0");
  EXPECT_EQ(Box("txtLog")->text(), "0");
  EXPECT_EQ(Box("txtQual")->text(), "0");
  EXPECT_EQ(Box("txtTech")->text(), "20");
  EXPECT_FALSE(Box("txtName")->text().isEmpty());
  EXPECT_EQ(Text("lblQual"), "");
  EXPECT_EQ(Text("lblPrgPts"), "750");
  EXPECT_EQ(Text("lblDesPts"), "250");

  Type("txtStr", "2");  // shares 1/3 and 2/3
  // 1000 × (0.25 + 0.333) = 583.3, shown rounded.
  EXPECT_EQ(Text("lblPrgPts"), "583");
  EXPECT_EQ(Text("lblDesPts"), "417");

  // A negative value is clamped to 0, not refused, and action then has no share.
  Type("txtAct", "-5");
  EXPECT_EQ(Box("txtAct")->text(), "0");
  EXPECT_EQ(Text("lblPrgPts"), "500");  // all strategy
  Type("txtStr", "0");                  // no mix at all: the last shares stay
  EXPECT_EQ(Text("lblPrgPts"), "500");

  // The typed amount is above CurCash, so the box shows the cash itself.
  Type("txtQual", "20000");
  EXPECT_EQ(Box("txtQual")->text(), "10000") << "cut back to the cash";
  EXPECT_EQ(Text("lblQual"), "75%");
  EXPECT_EQ(Text("lblDesPts"), "1750");  // 500 + 10000 × 0.125

  // Select all and type: the box takes each key like any number box; below the firm's own
  // technology a line says the minimum, and the points stay those of the minimum.
  Type("txtTech", "5");
  EXPECT_EQ(Box("txtTech")->text(), "5");
  EXPECT_TRUE(Text("lblMarks").startsWith("The Tech Level cannot be below 20%"))
      << Text("lblMarks").toStdString();
  EXPECT_EQ(Text("lblPrgPts"), "500");
  Type("txtTech", "75");
  EXPECT_EQ(Box("txtTech")->text(), "75");
  EXPECT_FALSE(Text("lblMarks").contains("cannot be below"));
  // setText leaves the cursor at the end, so the key below is appended and makes 500, which is
  // above MaxTech of 100 and is not kept.
  Box("txtTech")->setText("50");
  QTest::keyClicks(Box("txtTech"), "0");  // 500 loses its last digit again
  EXPECT_EQ(Box("txtTech")->text(), "50");
  EXPECT_EQ(Text("lblPrgPts"), "560");  // a technology bonus of 60
  // The checkbox adds another 60 programming points, and unticking it takes them off again.
  Find<QCheckBox>("chkCompartible")->click();
  EXPECT_EQ(Text("lblPrgPts"), "620");
  Find<QCheckBox>("chkCompartible")->click();
  EXPECT_EQ(Text("lblPrgPts"), "560");

  const QString name = Box("txtName")->text();
  Click("Image1");
  EXPECT_NE(Box("txtName")->text(), name);
}

TEST_F(NewProjFormTest, TheBuyersMarksFollowTheBoxesWithoutTouchingTheGame) {
  Open();
  // Taken before the buyer lines are read, to prove that working them out creates no project and
  // spends no cash.
  const int16_t projects = state.ProjCount();
  const int32_t cash = state.CurCash;
  EXPECT_TRUE(Text("lblMarks").contains("does not reach it")) << Text("lblMarks").toStdString();
  EXPECT_TRUE(Text("lblMarks").contains("Technology test: passes 20% of buyers now"))
      << Text("lblMarks").toStdString();
  Type("txtQual", "10000");
  EXPECT_TRUE(Text("lblMarks").contains("this money reaches it")) << Text("lblMarks").toStdString();
  // setText alone refreshes lblMarks, because QLineEdit emits textChanged for changes made by
  // program too.
  Box("txtTech")->setText("50");
  EXPECT_TRUE(Text("lblMarks").contains("passes 50% of buyers now"));
  EXPECT_EQ(state.ProjCount(), projects);
  EXPECT_EQ(state.CurCash, cash);
}

TEST_F(NewProjFormTest, OkCreatesTheProjectAndChoosesItsTeams) {
  Open();
  Type("txtQual", "4000");
  Box("txtName")->setText("Sequel");
  // The choices answer the two questions in order: row 1 (Bob) for programmers and row 0 (Eve) for
  // designers.
  frontend.choices = {{1}, {0}};
  Click("Image2");

  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_FALSE(form->isVisible());
  ASSERT_EQ(state.ProjCount(), 1);
  // The new project is read at index 1, the number its chosen staff carry in their third field.
  const Project& p = state.Projects[1];
  EXPECT_EQ(p.Name, "Sequel");
  EXPECT_EQ(p.PrgNeeded, 750);
  EXPECT_EQ(p.DesNeeded, 250 + 500);
  EXPECT_EQ(p.Tech, 20);
  // 10000 less the 4000 of quality leaves 6000, and the same 4000 is booked as this week's
  // development spending.
  EXPECT_EQ(state.CurCash, 6000);
  EXPECT_EQ(state.Budget.ProjectDeveloping.Week, -4000);
  ASSERT_EQ(frontend.askedRows.size(), 2u);
  EXPECT_EQ(frontend.askedRows[0].caption, "Choose programmers...");
  EXPECT_EQ(frontend.askedRows[1].caption, "Choose designers...");
  EXPECT_EQ(test::StaffLines(state.Programmers),
            (std::vector<std::string>{"Ann/10/0/50", "Bob/10/1/60"}));
  EXPECT_EQ(test::StaffLines(state.Designers), (std::vector<std::string>{"Eve/10/1/50"}));
}

TEST_F(NewProjFormTest, OkRefusesATechLevelBelowTheFirmsOwn) {
  Open();
  // 7 is below CurTech of 20, so OK warns and stops before any project or team question.
  Type("txtTech", "7");
  Click("Image2");
  ASSERT_EQ(frontend.messages.size(), 1u);
  EXPECT_EQ(frontend.messages[0].text,
            "The Tech Level cannot be below 20%, your firm's own technology.");
  EXPECT_EQ(frontend.messages[0].icon, Icon::kWarning);
  EXPECT_EQ(state.ProjCount(), 0);
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(frontend.askedRows.empty());
}

TEST_F(NewProjFormTest, NegativeCashRefusesAnyQuality) {
  // Set before Open so that the form sees the debt; OK then refuses even at quality 0.
  state.CurCash = -100;
  Open();
  Type("txtQual", "5");
  EXPECT_EQ(Box("txtQual")->text(), "0") << "the box rests at 0";
  Click("Image2");
  ASSERT_EQ(frontend.messages.size(), 1u);
  EXPECT_EQ(frontend.messages[0].text, "You can't afford this Quality!");
  EXPECT_EQ(frontend.messages[0].title, "ERROR!");
  EXPECT_EQ(frontend.messages[0].icon, Icon::kWarning);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(state.ProjCount(), 0);
  EXPECT_EQ(state.CurCash, -100);
}

TEST_F(NewProjFormTest, CancelCreatesNothing) {
  Open();
  // Quality is typed but then cancelled, so the cash must stay at 10000.
  Type("txtQual", "500");
  Click("Image3");
  EXPECT_EQ(form->result(), QDialog::Rejected);
  EXPECT_EQ(state.ProjCount(), 0);
  EXPECT_EQ(state.CurCash, 10000);
  EXPECT_TRUE(frontend.askedRows.empty());
}

}  // namespace
}  // namespace kbx
