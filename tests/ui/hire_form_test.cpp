#include "ui/hire_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"
#include "ui/picture_button.h"

namespace kbx {
namespace {

class HireFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.folder = folder.path();  // no kbx.ini: the pictures show their names
    state.CurCash = 1000;
    Candidate* pools[] = {state.PrgCandidates, state.DesCandidates, state.QACandidates};
    const char* prefixes[] = {"Prg", "Des", "QA"};
    for (int n = 0; n < 3; ++n)
      for (int i = 1; i <= kCandidateCount; ++i)
        pools[n][i] = {std::string(prefixes[n]) + std::to_string(i), 50,
                       static_cast<int16_t>(300 * i), static_cast<int16_t>(20 * i)};
  }

  template <typename T>
  T* Find(const char* name) {
    T* child = form->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  static void ClickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }

  test::TempFolder folder;
  GameState state;
  test::ScriptedFrontend frontend;
  std::unique_ptr<ui::HireForm> form;
};

TEST_F(HireFormTest, ChoosingAndHiringThroughThePictures) {
  form = std::make_unique<ui::HireForm>(state, frontend);
  form->show();
  auto* list1 = Find<QListWidget>("List1");
  auto* list2 = Find<QListWidget>("List2");
  auto* image1 = Find<ui::PictureButton>("Image1");
  auto* image2 = Find<ui::PictureButton>("Image2");
  auto* terms = Find<QLabel>("lblPrgPay");
  ASSERT_TRUE(list1 && list2 && image1 && image2 && terms);
  EXPECT_EQ(form->windowTitle(), "Hire staff. You have 1000$.");
  EXPECT_EQ(list1->count(), 5);
  EXPECT_EQ(Find<QListWidget>("List3")->item(4)->text(), "QA5");
  EXPECT_EQ(image1->toolTip(), "Hire this programmer");

  // No row chosen: the picture does nothing, not even a message.
  QTest::mouseClick(image1, Qt::LeftButton);
  EXPECT_TRUE(frontend.messages.empty());
  EXPECT_TRUE(state.Programmers.empty());

  ClickRow(list1, 2);
  EXPECT_EQ(terms->text(), "900+60/wk");
  ClickRow(list1, 1);
  EXPECT_EQ(terms->text(), "600+40/wk");

  QTest::mouseClick(image1, Qt::LeftButton);
  ASSERT_EQ(state.Programmers, std::vector<std::string>{"Prg2/40/0/50"});
  EXPECT_EQ(state.CurCash, 400);
  EXPECT_EQ(list1->item(1)->text(), "*Prg2");
  EXPECT_TRUE(list1->selectedItems().isEmpty());
  EXPECT_EQ(form->windowTitle(), "Hire staff. You have 400$.");
  EXPECT_EQ(terms->text(), "600+40/wk");  // the terms stay until another row is chosen

  // The lists were rebuilt without a choice: a second click does nothing.
  QTest::mouseClick(image1, Qt::LeftButton);
  EXPECT_TRUE(frontend.messages.empty());
  EXPECT_EQ(state.Programmers.size(), 1u);

  ClickRow(list1, 1);
  QTest::mouseClick(image1, Qt::LeftButton);
  ClickRow(list2, 1);  // 600 with 400 in cash
  emit image2->clicked();
  ASSERT_EQ(frontend.messages.size(), 2u);
  EXPECT_EQ(frontend.messages[0].text, "Already hired!");
  EXPECT_EQ(frontend.messages[1].text, "You cannot hire him");
  for (const test::ShownMessage& message : frontend.messages) {
    EXPECT_EQ(message.title, "Error!");
    EXPECT_EQ(message.icon, Icon::kWarning);
  }
  EXPECT_EQ(state.CurCash, 400);
  EXPECT_TRUE(state.Designers.empty());
  EXPECT_EQ(list2->item(1)->text(), "Des2");

  // Enter closes the dialog, wherever the focus is.
  list1->setFocus();
  QTest::keyClick(list1, Qt::Key_Return);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->result(), QDialog::Accepted);
}

TEST_F(HireFormTest, TheCloseButtonClosesTheDialog) {
  form = std::make_unique<ui::HireForm>(state, frontend);
  form->show();
  auto* close = Find<QPushButton>("Command4");
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(close->isDefault());
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace kbx
