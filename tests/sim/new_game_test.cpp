/*
 * Tests the setup of a new game: the magazine title and header, InitGame reading a small game
 * folder in a temporary directory through a ScriptedFrontend, the drawing and announcing of
 * exhibition dates, and the drawing of hiring candidates. InitGame is checked end to end: the
 * prompts it asks and their order, what it shows, the tuning it loads from the chosen difficulty
 * section, and the names it takes from the text, country and name files. The random draws are run
 * over many seeds and checked only against their ranges, never against fixed values.
 */
#include "sim/new_game.h"

#include <gtest/gtest.h>

#include <set>

#include "files/content_file.h"
#include "market/review.h"
#include "tests/support/builders.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

using test::ScriptedFrontend;
using test::TempFolder;

// A small game folder: one difficulty, two name sets, a text section.
void WriteSmallGame(const TempFolder& dir) {
  // Skill points at the HARD section, so the EASY CurCash of 1 must not be loaded. The text
  // section names publishers 1 and 10 and developer 3, leaving the others blank, and it names no
  // magazine.
  dir.WriteLines("kbx.ini", {"<LOAD>",
                             "Skill=<HARD>",
                             "Text=TEXT",
                             "CountryFile=countries.ini",
                             "NameFile=names.ini",
                             "<HARD>",
                             "PrgAPay=10",
                             "PrgPay=2",
                             "DesAPay=12",
                             "DesPay=3",
                             "QAAPay=8",
                             "QAPay=1",
                             "CurCash=9000",
                             "MaxTech=120",
                             "TechSpeed=2",
                             "NPeople=4",
                             "QualExp=2",
                             "RepMod=1.1",
                             "<EASY>",
                             "CurCash=1",
                             "<TEXT>",
                             "Publisher1=Pub One",
                             "Publisher10=Pub Ten",
                             "Developer3=Dev Three",
                             "Show1=Alpha Show",
                             "Show5=Omega Show",
                             ""});
  dir.WriteLines("countries.ini", {"<COUNTRIES>", "Landia", "<Landia>", "Nameset=L", ""});
  // The one country uses name set L, whose LF and LL sections give two first names and one last
  // name, so every reviewer drawn is Ann Lee or Eve Lee.
  dir.WriteLines("names.ini", {"<LF>", "Ann", "Eve", "<LL>", "Lee", ""});
}

TEST(NewGame, MagazineTitleIsTheTextSectionsOrTheGamesOwn) {
  const std::string longTitle(400, 'Q');
  struct Case {
    std::string magazine;  // Magazine of the text section; "" also when it is missing
    std::string title;
  } cases[] = {
      {"", std::string(kDefaultMagazineTitle)},
      {"   ", std::string(kDefaultMagazineTitle)},
      {" \t", std::string(kDefaultMagazineTitle)},
      {"Tinker Weekly", "Tinker Weekly"},
      {longTitle, longTitle},  // kept whole: the column scrolls
  };
  // A missing, empty or whitespace-only magazine falls back to the default title. The header puts
  // the month name and year on the line after the title, each line ending in CR LF: month 3 of
  // 1981 gives "March-1981".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.magazine);
    Content content;
    content.texts.magazine = c.magazine;
    EXPECT_EQ(MagazineTitle(content), c.title);
    GameState state;
    test::UseContent(state, content);
    EXPECT_EQ(MagazineHeader(state, CurDate{3, 1981, 2}), c.title + "\r\nMarch-1981\r\n");
  }
}

// The shipped data does name a magazine, and that name is the default title itself.
TEST(NewGame, ShippedSettingsNameTheMagazine) {
  Session session;
  session.folder = KBX_DATA_DIR;
  RenewContent(session);
  const Content& content = session.content.Current();
  EXPECT_FALSE(content.texts.magazine.empty());
  EXPECT_EQ(MagazineTitle(content), kDefaultMagazineTitle);
}

TEST(NewGame, InitGameSetsUpACompleteGame) {
  TempFolder dir;
  WriteSmallGame(dir);
  GameState state;
  state.session.folder = dir.path();
  state.rng.Seed(7);
  ScriptedFrontend ui;
  InitGame(state, ui);

  EXPECT_EQ(ui.prompts, (std::vector<std::string>{"Enter your name:", "Enter firm name:"}));
  EXPECT_EQ(ui.asked, (std::vector<Ask>{Ask::kPlayerName, Ask::kFirmName}));
  EXPECT_EQ(ui.caption, "Corvalin(chairman - Tamsin)");
  EXPECT_EQ(ui.cash, "9000$");
  // The game starts in week 1 of January 1980 with the HARD CurCash of 9000, not the EASY 1.
  EXPECT_EQ(ui.date, "1-January-1980");
  EXPECT_EQ(state.tuning.NPeople, 4);
  EXPECT_EQ(state.MaxTech, 120);
  EXPECT_EQ(state.CurTech, 0);
  EXPECT_EQ(state.Publishers[1].Name, "Pub One");
  EXPECT_EQ(state.Publishers[10].Name, "Pub Ten");
  // Publisher 2 has no key in the text section, so it stays blank; only the numbered keys that are
  // present get filled.
  EXPECT_EQ(state.Publishers[2].Name, "");
  // The firm name typed at the prompt becomes developer 0, ahead of the developers named in the
  // text section.
  EXPECT_EQ(state.Developers[0], "Corvalin");
  EXPECT_EQ(state.Developers[3], "Dev Three");
  // Each publisher's money is drawn from 10000 up to but not including 50000, whether or not it
  // has a name.
  for (int i = 1; i <= kPublisherCount; ++i) {
    EXPECT_GE(state.Publishers[i].Money, 10000);
    EXPECT_LT(state.Publishers[i].Money, 50000);
  }
  // The text section names no magazine, so the header uses the default title with the starting
  // month and year.
  EXPECT_EQ(state.session.MagazineText, "The Floppy Quill\r\nJanuary-1980\r\n");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Remember!");
  // The one message is the exhibition notice, shown under "Remember!" and also kept in the
  // session.
  EXPECT_EQ(ui.messages[0].text, state.session.ExpoNotice);
  for (int i = 1; i <= kReviewerCount; ++i) {
    const std::string& name = state.Reviewers[i].Name;
    EXPECT_TRUE(name == "Ann Lee" || name == "Eve Lee") << name;
  }
  EXPECT_EQ(state.ProjCount(), 0);
  EXPECT_EQ(state.GameCount(), 0);
}

TEST(NewGame, TypedNamesAreKeptOnOneLine) {
  TempFolder dir;
  WriteSmallGame(dir);
  GameState state;
  state.session.folder = dir.path();
  ScriptedFrontend ui;
  // CR and LF each become one space, so "Ann\r\nLee" keeps two spaces between the words, and the
  // caption shows the name the same way.
  ui.texts = {std::string("Ann\r\nLee"), std::string("Acme")};
  InitGame(state, ui);
  EXPECT_EQ(state.PlayerName, "Ann  Lee");
  EXPECT_EQ(ui.caption, "Acme(chairman - Ann  Lee)");
}

TEST(NewGame, ExhibitionsNeverShareAWeek) {
  GameState state;
  for (uint64_t seed = 0; seed < 200; ++seed) {
    state.rng.Seed(seed);
    DrawExpoDates(state);
    std::set<int> weeks;
    for (int i = 1; i <= kExpoCount; ++i) {
      EXPECT_GE(state.Expos[i].Month, 1);
      EXPECT_LE(state.Expos[i].Month, 12);
      EXPECT_GE(state.Expos[i].Week, 1);
      EXPECT_LE(state.Expos[i].Week, 4);
      // Weeks run from 1 to 4, so Month × 10 + Week is a distinct key for each month and week:
      // March week 2 gives 32. Five distinct keys mean that no two of the five exhibitions share a
      // week.
      weeks.insert(state.Expos[i].Month * 10 + state.Expos[i].Week);
    }
    EXPECT_EQ(weeks.size(), 5u);
  }
}

TEST(NewGame, ExpoNoticeSaysHeldOnceAndHoldAfterwards) {
  GameState state;
  // Index 0 is unused because exhibitions are numbered from 1.
  const char* names[] = {"", "A", "B", "C", "D", "E"};
  for (int i = 1; i <= kExpoCount; ++i)
    state.Expos[i] = {names[i], int16_t(i), 0, int16_t(i % 4 + 1)};
  EXPECT_EQ(BuildExpoNotice(state),
            "A will be held at 8 - January\r\nB will be hold at 15 - February\r\n"
            "C will be hold at 22 - March\r\nD will be hold at 1 - April\r\n"
            "E will be hold at 8 - May");
}

TEST(NewGame, AddPrgDrawsCandidatesInRange) {
  GameState state;
  Content content;
  // One first name and one last name keep the candidate names fixed, so only skills and money vary
  // with the seed.
  content.names = test::PersonNamesOf({"Ann"}, {"Lee"});
  test::UseContent(state, content);
  state.tuning.PrgAPay = 10;
  state.tuning.PrgPay = 2;
  state.tuning.DesAPay = 218;
  state.tuning.DesPay = 3;
  state.tuning.QAAPay = 8;
  state.tuning.QAPay = 1;
  for (uint64_t seed = 0; seed < 50; ++seed) {
    state.rng.Seed(seed);
    AddPrg(state);
    for (int i = 1; i <= kCandidateCount; ++i) {
      struct {
        const Candidate& c;
        int fee, pay;
      } pools[] = {{state.PrgCandidates[i], 10, 2},
                   {state.DesCandidates[i], 218, 3},
                   {state.QACandidates[i], 8, 1}};
      // For each pool, fee and pay lie between half and one and a half times skill times the
      // factor, using integer division. For example, skill 100 with PrgAPay 10 allows a fee from
      // 500 to 1500.
      for (const auto& p : pools) {
        EXPECT_GE(p.c.Skill, 1);
        EXPECT_LE(p.c.Skill, 100);
        EXPECT_GE(p.c.HireFee, p.c.Skill * p.fee / 2);
        EXPECT_LT(p.c.HireFee, p.c.Skill * p.fee * 3 / 2 + 1);
        EXPECT_GE(p.c.Pay, p.c.Skill * p.pay / 2);
        EXPECT_LT(p.c.Pay, p.c.Skill * p.pay * 3 / 2 + 1);
      }
    }
  }
}

TEST(NewGame, PayFactorsBeyondSixteenBitsStopAtTheEdge) {
  GameState state;
  state.tuning.PrgAPay = 32000;
  state.tuning.PrgPay = 32000;
  // A factor of 32000 times a skill of up to 100 already goes past 16 bits. The test only asks
  // that fees and pay never come out negative.
  AddPrg(state);  // no name files: names are a lone blank
  for (int i = 1; i <= kCandidateCount; ++i) {
    EXPECT_GE(state.PrgCandidates[i].HireFee, 0);
    EXPECT_GE(state.PrgCandidates[i].Pay, 0);
    EXPECT_EQ(state.PrgCandidates[i].Name, " ");
  }
}

}  // namespace
}  // namespace kbx
