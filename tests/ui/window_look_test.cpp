// Every window reads at the desktop's font: captions whole, long names elided with the whole
// name as a tooltip, nothing overlapping, text on the red forms in a colour that reads on red.
// With KBX_SHOTS_DIR set, each window is also saved there as a picture to look at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/game_state.h"
#include "files/content_file.h"
#include "files/game_folder.h"
#include "files/sectioned_file.h"
#include "files/tuning_file.h"
#include "market/review.h"
#include "sim/hall_of_fame.h"
#include "sim/hiring.h"
#include "sim/new_game.h"
#include "sim/new_project.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"
#include "ui/budget_form.h"
#include "ui/disclaimer_form.h"
#include "ui/forecast_form.h"
#include "ui/help_form.h"
#include "ui/hire_form.h"
#include "ui/magazine_form.h"
#include "ui/main_form.h"
#include "ui/new_proj_form.h"
#include "ui/pers_form.h"
#include "ui/picture_button.h"
#include "ui/proj_form.h"
#include "ui/publisher_form.h"
#include "ui/qt_frontend.h"
#include "ui/select_form.h"
#include "ui/skill_form.h"
#include "ui/statistics_form.h"
#include "ui/wait_form.h"
#include "views/magazine_verdicts.h"
#include "views/offer_lines.h"

namespace kbx {
namespace {

using test::ScriptedFrontend;
using test::TempFolder;

const std::string kLongName = "The Extraordinary Adventures of Captain Wobblebottom";

// Relative luminance and contrast ratio of two colours, as the web's readability rule has them.
double Luminance(const QColor& c) {
  auto channel = [](double v) {
    v /= 255;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a widget's text is drawn on: its own background when it fills it, else its
// parent's.
QColor Behind(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
    if (w->autoFillBackground() || w->isWindow()) return w->palette().color(QPalette::Window);
  return Qt::white;
}

// Visible inside the window: command buttons placed outside the client area do not count.
bool Shown(const QWidget* widget) {
  if (!widget->isVisibleTo(widget->window())) return false;
  const QRect inWindow(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
  return widget->window()->rect().intersects(inWindow);
}

// A line drawn across other controls on purpose.
bool IsLine(const QWidget* widget) {
  const auto* frame = qobject_cast<const QFrame*>(widget);
  return frame != nullptr &&
         (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine);
}

// Checks one open window; `what` names it in failures. `overlapsAllowed`: the window draws
// its own text over a picture, in its own sizes.
void CheckWindow(QWidget* window, const std::string& what, bool overlapsAllowed = false) {
  SCOPED_TRACE(what);
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (!Shown(label) || qobject_cast<const ui::PictureButton*>(label) != nullptr) continue;
    const std::string name = label->objectName().toStdString();
    const QColor ink = label->palette().color(QPalette::WindowText);
    EXPECT_GE(Contrast(ink, Behind(label)), 4.5) << name << " unreadable";
    if (label->text().isEmpty() || label->wordWrap()) continue;
    const QFontMetrics metrics(label->font());
    const int room = label->contentsRect().width() - 2 * label->margin() - label->indent();
    const int need = metrics.horizontalAdvance(label->text());
    // A text that does not fit must have been shortened on purpose, the whole of it a tooltip.
    if (need > room) {
      EXPECT_TRUE(label->text().endsWith(QChar(0x2026)) && !label->toolTip().isEmpty())
          << name << " cut: \"" << label->text().toStdString() << "\" needs " << need << " of "
          << room;
    }
    if (!overlapsAllowed) {
      EXPECT_LE(metrics.height(), label->contentsRect().height() + 2) << name << " too low";
    }
  }
  for (const QAbstractButton* box : window->findChildren<QCheckBox*>()) {
    if (!Shown(box)) continue;
    EXPECT_LE(box->sizeHint().width(), box->width()) << box->objectName().toStdString() << " cut";
    EXPECT_GE(Contrast(box->palette().color(QPalette::WindowText), Behind(box)), 4.5);
  }
  for (const QGroupBox* frame : window->findChildren<QGroupBox*>())
    EXPECT_GE(Contrast(frame->palette().color(QPalette::WindowText), Behind(frame)), 4.5)
        << frame->objectName().toStdString() << " caption unreadable";
  // Lists: no row wider than the list.
  for (const QListWidget* list : window->findChildren<QListWidget*>()) {
    if (!Shown(list)) continue;
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible())
        << list->objectName().toStdString() << " scrolls sideways";
  }
  // Siblings that show do not overlap.
  if (overlapsAllowed) return;
  QList<QWidget*> parents = window->findChildren<QWidget*>();
  parents << window;
  for (const QWidget* parent : parents) {
    QList<const QWidget*> shown;
    for (const QObject* child : parent->children())
      if (child->isWidgetType() && Shown(static_cast<const QWidget*>(child)) &&
          !static_cast<const QWidget*>(child)->isWindow() &&
          !IsLine(static_cast<const QWidget*>(child)))
        shown << static_cast<const QWidget*>(child);
    for (int i = 0; i < shown.size(); ++i)
      for (int j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
            << shown[i]->objectName().toStdString() << " overlaps "
            << shown[j]->objectName().toStdString();
  }
}

// Saves a picture of the window when KBX_SHOTS_DIR names a folder.
void Shoot(QWidget* window, const std::string& name) {
  const QByteArray folder = qgetenv("KBX_SHOTS_DIR");
  if (folder.isEmpty()) return;
  QApplication::processEvents();
  window->grab().save(QString::fromUtf8(folder) + "/" + QString::fromStdString(name) + ".png");
}

class WindowLookTest : public ::testing::Test {
 protected:
  WindowLookTest() {
    std::filesystem::copy(KBX_DATA_DIR, dir.path(), std::filesystem::copy_options::recursive);
    state.session.folder = dir.path();
    state.rng.Seed(1983);
    ui.texts = {std::string("Anna"), std::string("Acme Interactive Entertainment")};
    InitGame(state, ui);
    state.CurCash = 123456789;
    for (StaffKind kind : {StaffKind::kProgrammer, StaffKind::kDesigner, StaffKind::kTester})
      for (int k = 1; k <= 3; ++k) HireCandidate(state, kind, k);
    NewProjectInput input;
    input.name = kLongName;
    input.shares = {0.3f, 0.3f, 0.4f};
    input.quality = 5000;
    CreateProject(state, input);
    input.name = "Pong";
    CreateProject(state, input);
    // A long name on a programmer who is busy: the list shows it with " (Occupied)".
    StaffMember& first = state.Programmers[0];
    first.Name = kLongName;
    first.Project = 1;
    state.Publishers[3].Name = "Grandmother's Attic Software and Cassette Company";
  }

  // Shows the window, checks it and takes its picture.
  void Look(QWidget* window, const std::string& name, bool overlapsAllowed = false) {
    window->show();
    QApplication::processEvents();
    CheckWindow(window, name, overlapsAllowed);
    Shoot(window, name);
    window->hide();
  }

  TempFolder dir;
  GameState state;
  ScriptedFrontend ui;
};

// The windows are checked at the desktop's font and at a large one, which the forms' font
// must bring down to fit.
class WindowLookAtFontTest : public WindowLookTest, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    desktop_ = QApplication::font();
    if (GetParam() > 0) {
      QFont large = desktop_;
      large.setPointSizeF(GetParam());
      QApplication::setFont(large);
    }
  }
  void TearDown() override { QApplication::setFont(desktop_); }

  QFont desktop_;
};

INSTANTIATE_TEST_SUITE_P(Fonts, WindowLookAtFontTest, ::testing::Values(0.0, 12.0));

TEST_P(WindowLookAtFontTest, EveryWindowReads) {
  {
    GameState fresh;
    fresh.session.folder = dir.path();
    ScriptedFrontend freshUi;
    freshUi.texts = {std::string("Anna"), std::string("Acme Interactive Entertainment")};
    ui::MainForm form(fresh, freshUi);
    form.StartNewGame();
    Look(&form, "main");
  }
  for (const char* window : {"statistics", "forecast", "help"}) {
    std::unique_ptr<QWidget> form;
    if (window == std::string("statistics")) form = std::make_unique<ui::StatisticsForm>(state, ui);
    if (window == std::string("forecast")) form = std::make_unique<ui::ForecastForm>(state);
    if (window == std::string("help")) form = std::make_unique<ui::HelpForm>(state);
    Look(form.get(), window);
  }
  {
    // The Hall of Fame, in the window the game shows it in.
    ui::QtFrontend frontend(state);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr || !box->isVisible()) return;
      CheckWindow(box, "hall of fame");
      Shoot(box, "hall_of_fame");
      box->close();
    });
    watch.start(5);
    ASSERT_TRUE(WriteValue(IniPath(state), SkillSection(state), "HOF2N", kLongName));
    RefreshContent(state.session);
    frontend.ShowTable(HallOfFameTable(state));
  }
  {
    ui::SkillForm form(state, ui);
    Look(&form, "skill");
  }
  {
    ui::DisclaimerForm form(state);
    Look(&form, "disclaimer", /*overlapsAllowed=*/true);
  }
  {
    ui::HireForm form(state, ui);
    for (const char* list : {"List1", "List2", "List3"})
      form.findChild<QListWidget*>(list)->setCurrentRow(0);
    Look(&form, "hire");
  }
  {
    ui::PersForm form(state, ui);
    form.findChild<QListWidget*>("List1")->setCurrentRow(0);
    Look(&form, "staff");
  }
  {
    ui::ProjForm form(state, ui);
    form.findChild<QListWidget*>("List1")->setCurrentRow(0);
    Look(&form, "projects");
  }
  {
    ui::NewProjForm form(state, ui);
    Look(&form, "new_project");
  }
  {
    std::vector<std::string> rows;
    for (const StaffMember& member : state.Programmers) {
      rows.push_back(member.Name + (member.Project != 0 ? " (Occupied)" : ""));
    }
    ui::SelectForm form(state, "Choose programmers...", rows);
    Look(&form, "select");
    // The long name gives way; its " (Occupied)" stays, and the tooltip has it all.
    const QListWidgetItem* busy = form.findChild<QListWidget*>("List1")->item(0);
    EXPECT_TRUE(busy->text().endsWith(QChar(0x2026) + QString(" (Occupied)")))
        << busy->text().toStdString();
    EXPECT_EQ(busy->toolTip().toStdString(), kLongName + " (Occupied)");
  }
  {
    OfferTerms terms;
    terms.publisherName = state.Publishers[3].Name;
    terms.gameName = kLongName;
    terms.advanceFee = 1234567;
    terms.price = 49;
    terms.share = 0.37f;
    terms.circulation = 2147483647;
    ui::PublisherForm form(state, terms);
    Look(&form, "offer");
    // With what the terms mean beside them, and the offers refused before.
    const OfferOutlook outlook{terms.publisherName, terms.price, 0.37, 1234, ""};
    OfferWorth worth;
    worth.teamKnown = true;
    worth.testing.bugsAtEnd = 40;
    worth.testing.testers.testers = 2;
    worth.testing.testers.removedAWeek = 8;
    worth.testing.weeks = 5;
    worth.fewest = 900;
    worth.assumed = 1234;
    worth.most = 1500;
    worth.yearValue = 2147483647;
    OfferTerms before = terms;
    before.publisherName = state.Publishers[4].Name;
    const std::vector<SeenOffer> seen = {{before, OfferWorth{}}, {before, worth}};
    ui::PublisherForm told(state, terms, nullptr,
                           OfferLines(terms, outlook, worth, PublishersAsked{6, 4, 0.3}, seen));
    Look(&told, "offer_outlook");
  }
  {
    ui::MagazineForm form(QString::fromStdString(MagazineTitle(state.session.content.Current())));
    const std::string column = state.session.MagazineText +
                               "\r\nPong\r\n(Pixel and Pickle/Lodestone Leisure)\r\nGenre:Arcade"
                               "\r\nRating:***\r\nFun.\r\nAnn\r\n\r\n\r\n" +
                               kLongName + "\r\n(" + state.FirmName +
                               "/Big Pub)\r\nGenre:War\r\nRating:*****\r\n";
    form.SetText(column);
    form.SetVerdicts(MagazineVerdicts(column, state.FirmName));
    Look(&form, "magazine");
  }
  {
    ui::BudgetForm form(state, ui);
    Look(&form, "budget");
  }
  {
    ui::WaitForm form;
    Look(&form, "wait");
  }
}

// A window whose pictures all failed: each button shows its name whole, or cut short with "…"
// and the whole name as its tooltip; every such button has a tooltip.
void CheckCaptions(QWidget* window, const std::string& what) {
  SCOPED_TRACE(what);
  for (const ui::PictureButton* button : window->findChildren<ui::PictureButton*>()) {
    const std::string name = button->objectName().toStdString();
    EXPECT_FALSE(button->HasPicture()) << name;
    const QStringList lines = button->CaptionLines();
    const QFontMetrics metrics(button->CaptionFont());
    // Inside the button's one-pixel edge.
    const QRect inside = button->rect().adjusted(1, 1, -1, -1);
    EXPECT_GE(button->CaptionFont().pointSizeF(), 7.0) << name;
    EXPECT_LE(metrics.height() + (lines.size() - 1) * metrics.lineSpacing(), inside.height())
        << name << " too low for " << lines.size() << " lines";
    for (const QString& line : lines)
      EXPECT_LE(metrics.horizontalAdvance(line), inside.width())
          << name << " cut: \"" << line.toStdString() << "\"";
    EXPECT_FALSE(button->toolTip().isEmpty()) << name << " has no tooltip";
    if (lines.join(' ') != button->Caption()) {
      EXPECT_TRUE(lines.join(' ').contains(QChar(0x2026))) << name;
      EXPECT_TRUE(button->toolTip().contains(button->Caption(), Qt::CaseInsensitive))
          << name << " shows \"" << lines.join(' ').toStdString() << "\", tooltip \""
          << button->toolTip().toStdString() << "\"";
    }
  }
}

// The pictures' files are gone, or are not pictures: every window with picture buttons still
// reads, and the main window's wide buttons show their names whole.
TEST_P(WindowLookAtFontTest, WindowsWithoutPicturesRead) {
  std::filesystem::remove_all(dir / "pictures");
  dir.WriteRaw("broken.svg", "<svg not a picture");
  dir.WriteRaw("broken.png", "not a picture");
  const std::string section = ReadValue(IniPath(state), "<LOAD>", "Graphics");
  for (const auto& [key, file] : {std::pair{"BSaveGame", "broken.svg"},
                                  {"BBudget", "broken.png"},
                                  {"BHireOk", "gone/hire.png"}})
    ASSERT_TRUE(WriteValue(IniPath(state), section, key, file));
  for (const std::string window :
       {"main", "hire", "staff", "projects", "new_project", "select", "offer"}) {
    GameState fresh;
    fresh.session.folder = dir.path();
    ScriptedFrontend freshUi;
    freshUi.texts = {std::string("Anna"), std::string("Acme Interactive Entertainment")};
    std::unique_ptr<QWidget> form;
    if (window == "main") {
      auto main = std::make_unique<ui::MainForm>(fresh, freshUi);
      main->StartNewGame();
      form = std::move(main);
    }
    if (window == "hire") form = std::make_unique<ui::HireForm>(state, ui);
    if (window == "staff") form = std::make_unique<ui::PersForm>(state, ui);
    if (window == "projects") form = std::make_unique<ui::ProjForm>(state, ui);
    if (window == "new_project") form = std::make_unique<ui::NewProjForm>(state, ui);
    if (window == "select")
      form = std::make_unique<ui::SelectForm>(state, "Choose programmers...",
                                              std::vector<std::string>{"Anna"});
    if (window == "offer") form = std::make_unique<ui::PublisherForm>(state, OfferTerms{});
    Look(form.get(), window + "_without_pictures");
    CheckCaptions(form.get(), window + " without pictures");
    if (window != "main") continue;
    for (const char* wide : {"Image5", "Image6", "Image7", "Image8", "Image9", "Image10"}) {
      const auto* button = form->findChild<ui::PictureButton*>(wide);
      EXPECT_EQ(button->CaptionLines().join(' '), button->Caption()) << wide;
    }
  }
}

// The projects window's values sit on the form's red, in a single border, as the new-project
// window's quality does; both windows carry their names.
// A review in the magazine shows whole, its verdict at the end included, at the window's size:
// reviews of the shipped phrases for games of every kind, each alone in the column.
TEST_F(WindowLookTest, AReviewShowsWholeWithItsVerdict) {
  const std::string header = state.session.MagazineText;
  for (int k = 0; k < 24; ++k) {
    MarketGame g;
    g.Name = k % 2 ? kLongName : "Pong";
    g.Developer = static_cast<int16_t>(k % 3);
    g.Publisher = static_cast<int16_t>(1 + k % kPublisherCount);
    g.Quality = static_cast<int16_t>(k % 2);
    g.Tech = static_cast<int16_t>(state.MaxTech * (k % 4) / 3);
    g.Action = static_cast<float>(k % 3) / 2;
    g.Strategy = 1 - g.Action;
    g.BugFactor = static_cast<float>(k % 5) / 4;
    state.Games.push_back(g);
    state.session.MagazineText = header;
    Review(state, state.GameCount());
    ui::MagazineForm form(QString::fromStdString(MagazineTitle(state.session.content.Current())));
    form.SetText(state.session.MagazineText);
    form.show();
    QApplication::processEvents();
    const auto* text = form.findChild<QPlainTextEdit*>("Text1");
    EXPECT_EQ(text->verticalScrollBar()->maximum(), 0) << state.session.MagazineText;
  }
}

TEST_F(WindowLookTest, ProjectValuesSitOnTheRedForm) {
  ui::ProjForm projects(state, ui);
  ui::NewProjForm newProject(state, ui);
  EXPECT_EQ(projects.objectName(), "ProjForm");
  EXPECT_EQ(newProject.objectName(), "NewProjForm");
  std::vector<const QLabel*> labels{newProject.findChild<QLabel*>("lblQual")};
  for (const char* name : {"lblStad", "lblIzd", "lblQuality", "lblTech", "lblGenre"})
    labels.push_back(projects.findChild<QLabel*>(name));
  for (const QLabel* label : labels) {
    ASSERT_NE(label, nullptr);
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_EQ(label->frameShape(), QFrame::Box);
    EXPECT_EQ(Behind(label), QColor(255, 0, 0));
  }
}

// A game saved by an older version whose engine ran far beyond the best technology: the
// technology box comes to rest at that level and the project can still be made.
TEST_F(WindowLookTest, ARunawayEngineFromAnOldSaveLeavesTheTechnologyBoxAtRest) {
  state.CurTech = 16000;
  state.MaxTech = 100;
  ui::NewProjForm form(state, ui);
  auto* tech = form.findChild<QLineEdit*>("txtTech");
  EXPECT_EQ(tech->text(), "16000");
  for (const char* typed : {"160005", "5", ""}) {
    tech->setText(typed);
    EXPECT_EQ(tech->text(), "16000") << typed;
  }
  EXPECT_EQ(CreateProject(state, form.Input()).refusal, "");
}

}  // namespace
}  // namespace kbx
