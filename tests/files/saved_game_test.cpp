/*
 * Tests the saved-game format from outside: how single numbers are written, the exact line layout,
 * how employee lines are encoded and decoded, and what SaveGame, LoadGame and ReInitGame do to
 * files and to a running GameState. WriteIni must run before any save or load, because the save's
 * file name comes from the SaveFile key of kbx.ini's <LOAD> section and the tuning comes from the
 * section its Skill key names. SampleGame fills every saved field with a distinct value, the line
 * constants locate fields in its saved text, and ExpectSameSavedFields compares them field by
 * field. RunningGame is a different state, so a load that replaced too little, or a refused load
 * that changed anything, shows up.
 */
#include "files/saved_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/staff.h"
#include "files/sectioned_file.h"
#include "tests/support/builders.h"
#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

using test::TempFolder;

// A kbx.ini with two difficulty sections that differ in every key the tests look at.
void WriteIni(const TempFolder& folder, std::string_view skill = "<EASY>") {
  // Skill names the difficulty section whose tuning LoadGame and ReInitGame take; the <EASY> and
  // <HARD> values differ (NPeople 10 against 99, KTech 0.5 against 2.25), so a test can tell which
  // section was read.
  const std::string skillLine = "Skill=" + std::string(skill);
  folder.WriteLines(
      "kbx.ini", {"<LOAD>", skillLine, "SaveFile=kbx.sav", "<EASY>", "NPeople=10", "KTech=0.5",
                  "MaxTech=50", "CurCash=1000", "QualExp=2", "RepMod=1.1", "<HARD>", "NPeople=99",
                  "KTech=2.25", "MaxTech=70", "CurCash=200", "QualExp=2", "RepMod=1.1", ""});
}

// Lines gives 0-based indices, while kCashLine, the other constants and the line numbers in error
// messages count from 1: lines[kProgrammersLine] is the line after the programmer count, the first
// programmer.
std::vector<std::string> Lines(const std::string& text) { return SplitLines(text); }

// Puts CR LF after every line, the last one too, as SavedGameText does, so JoinLines(Lines(text))
// gives back a saved text unchanged; an empty vector gives an empty text, the "empty file" case
// below.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) (text += line) += "\r\n";
  return text;
}

// A game in full swing: every field of the file holds a value of its own.
GameState SampleGame(const std::filesystem::path& folder) {
  GameState s;
  s.session.folder = folder;
  int n = 1;
  // n runs from 1 to 8 over the rows: TotalProfit (n = 1) gets Week -101, Month 1002, Year
  // -100003, and ProjectDeveloping (n = 8) gets -801, 8002, -800003, so every cell is distinct and
  // a swapped row or column fails the round trip.
  for (BudgetEntry* row : {&s.Budget.TotalProfit, &s.Budget.TotalRevenue,
                           &s.Budget.TotalExpenditure, &s.Budget.SalesIncome, &s.Budget.Advances,
                           &s.Budget.Wages, &s.Budget.OtherLosses, &s.Budget.ProjectDeveloping}) {
    row->Week = -100 * n - 1;
    row->Month = 1000 * n + 2;
    row->Year = -(100000 * n + 3);
    ++n;
  }
  // The lowest int32, which SavedNumberText writes as "-2147483648 " and which the load must give
  // back exactly.
  s.Budget.Wages.Year = std::numeric_limits<int32_t>::min();
  s.CurCash = -4321;
  // By the layout ExactLinesOfASmallGame checks, the braces hold month, year and week: month 11,
  // week 3 of 1987, all within what the loader accepts (it refuses month 14, week 0 or 5, and year
  // 1979).
  s.curDate = CurDate{11, 1987, 3};
  s.PlayerName = "Tamsin Hale";
  s.FirmName = "Corvalin";
  // Slot 0 of Developers is not among the ten rival lines written; after a load the load test
  // finds the firm's name there, and a refused load leaves RunningGame's empty one.
  s.Developers[0] = s.FirmName;
  s.MaxTech = 12345;
  s.CurTech = 777;
  // A damaged line without "/", as a loaded save may hold it, is kept as it stands.
  StaffMember bob = DecodeStaff("Bob");
  // With savedLine set, Bob saves as the bare line "Bob" rather than as his encoded record;
  // DecodeStaff("Bob") gives Name "Bob" with zero pay, which is what the load test expects for
  // Programmers[2].
  bob.savedLine = "Bob";
  // Projects 1 and 2 are the two projects pushed below, since projects count from 1; a load
  // refuses an employee on a project the file lacks, as the "project 9" damage case shows.
  s.Programmers = {StaffMember{.Name = "Ann Lee", .Skill = 83, .Pay = 57, .Project = 1},
                   StaffMember{.Name = "Eve Roe", .Skill = 7, .Pay = 12, .Project = 2}, bob};
  s.Designers = {StaffMember{.Name = "Cid Moe", .Skill = 100, .Pay = 300, .Project = 2}};
  s.Testers = {StaffMember{.Name = "Dan Poe", .Skill = 45, .Pay = 31, .Project = 0}};
  // The braces are Name, Skill, HireFee, Pay, and the file writes them as HireFee, Name, Pay,
  // Skill; programmer candidate 1 is "Prg 1" with skill 11, fee 501 and pay 41.
  for (int i = 1; i <= kCandidateCount; ++i) {
    s.PrgCandidates[i] = {"Prg " + std::to_string(i), int16_t(10 + i), int16_t(500 + i),
                          int16_t(40 + i)};
    s.DesCandidates[i] = {"Des " + std::to_string(i), int16_t(20 + i), int16_t(600 + i),
                          int16_t(50 + i)};
    s.QACandidates[i] = {"QA " + std::to_string(i), int16_t(30 + i), int16_t(700 + i),
                         int16_t(60 + i)};
  }
  // The star is part of the name and is written as it stands, as "*Bo Ek" in
  // ExactLinesOfASmallGame shows.
  s.PrgCandidates[2].Name = "*Prg 2";  // hired this week
  s.QACandidates[5].Name = "*QA 5";

  // A third gives " .3333333 ", the line the decimal-comma test looks for as " 0,3333333 ".
  // Compatible(-1) is not written, so after a load every project's Compatible is 0.
  s.Projects.push_back(test::ProjectBuilder("Zorbal")
                           .Done(120, 80)
                           .Needed(400, 300)
                           .Bugs(17)
                           .Quality(45)
                           .Tech(33)
                           .Publisher(3)
                           .Price(49)
                           .Genres(1.0f / 3, 0.25f, 1 - 1.0f / 3 - 0.25f)
                           .Stage(kStageContract)
                           .ProfitShare(0.15f)
                           .Circulation(25000)
                           .BetaWeeks(0)
                           .Compatible(-1));
  // The second project is in testing with six beta weeks, so the two projects differ in Stage and
  // BetaWeeks, and the employees' projects 1 and 2 both exist in the file.
  s.Projects.push_back(test::ProjectBuilder("Kelmi Tor")
                           .Done(10, 0)
                           .Needed(1000000, 0)
                           .Genres(0.5f, 0, 0.5f)
                           .Stage(kStageTesting)
                           .BetaWeeks(6));

  // Game 1 carries the extremes: the largest int32 in Takings, developer 0, quality 0, and a
  // BugFactor of 1e-5, which SavedSingleText writes in exponent form as " 1E-05 ". Circulation is
  // negative in all three games.
  for (int i = 1; i <= 3; ++i) {
    s.Games.push_back(test::GameBuilder("Game " + std::to_string(i))
                          .Quality(int16_t(i - 1))
                          .Tech(int16_t(10 * i))
                          .Publisher(int16_t(i))
                          .Genres(0.1f * i, 0.2f, 0.7f - 0.1f * i)
                          .Price(30 + i)
                          .Takings(i == 1 ? std::numeric_limits<int32_t>::max() : 1000 * i)
                          .ProfitShare(0.125f * i)
                          .Circulation(-5 * i)
                          .Developer(int16_t(i == 1 ? 0 : 10))
                          .BugFactor(i == 1 ? 1e-5f : 0.9f / i)
                          .WeekSales(11 * i)
                          .Rating(int16_t(i + 1)));
  }
  // Money is 10000·i − 20000, so publisher 1 has -10000 and publisher 2 has 0; Reputation 1/(i +
  // 6) gives repeating fractions such as 1/7.
  for (int i = 1; i <= kPublisherCount; ++i) {
    s.Publishers[i] = {"Publisher " + std::to_string(i), 1.0f / (i + 6), 10000 * i - 20000};
    s.Developers[i] = "Rival " + std::to_string(i);
  }
  // The braces are Name, Month, Spare, Week; months start at 3 and weeks i % 4 + 1 stay within 1
  // to 4, so every exhibition passes the loader's checks.
  for (int i = 1; i <= kExpoCount; ++i)
    s.Expos[i] = {"Show " + std::to_string(i), int16_t(i + 2), int16_t(i * 3), int16_t(i % 4 + 1)};
  // The three tastes are bits 0, 1 and 2 of i, so reviewers 1 to 7 each hold a different pattern
  // and reviewer 8 has none; the added 0.001 keeps LogicLevel from being a plain multiple of
  // ActionLevel.
  for (int i = 1; i <= kReviewerCount; ++i) {
    Reviewer& r = s.Reviewers[i];
    r.Name = "Critic " + std::to_string(i);
    r.ActionTaste = int16_t(i % 2);
    r.LogicTaste = int16_t((i / 2) % 2);
    r.StrategyTaste = int16_t((i / 4) % 2);
    r.ActionLevel = 0.01f * i;
    r.LogicLevel = 0.02f * i + 0.001f;
    r.StrategyLevel = 0.03f * i;
    r.PublisherLevel = 0.04f * i;
    r.QualityLevel = 0.05f * i;
    r.TechLevel = 0.06f * i;
    r.BugLevel = 0.099f * i;
  }
  return s;
}

// Line numbers in the saved SampleGame: 24 budget lines, cash, date (3), names (2), tech (2),
// then the staff (3 programmers, 1 designer, 1 tester), 60 candidate lines, the projects
// (2 × 17 lines), the games (3 × 15), publishers (30), exhibitions (20), rivals (10) and
// reviewers (110).
constexpr int kCashLine = 25;
constexpr int kMaxTechLine = 31;
constexpr int kProgrammersLine = 33;
// After the programmers come a count and one line each for designers and testers (37 to 40), then
// the 60 candidate lines (41 to 100), which puts the project count on 101.
constexpr int kProjCountLine = 101;
// Each project takes 17 lines (the first fills 102 to 118), so the game count lands on 101 + 34 +
// 1 = 136.
constexpr int kGameCountLine = kProjCountLine + 2 * 17 + 1;
// 136 + 45 game lines + 30 publisher + 20 exhibition + 10 rival + 110 reviewer lines gives 351,
// the last line of the sample save.
constexpr int kSampleLines = kGameCountLine + 3 * 15 + 30 + 20 + 10 + 110;

// Every value the saved game holds must come back; Singles to within their seven digits.
void ExpectSameSavedFields(const GameState& want, const GameState& got) {
  // The label tells which budget row differs, since all eight rows share one type.
  auto same = [](const BudgetEntry& a, const BudgetEntry& b, const char* row) {
    EXPECT_EQ(a.Week, b.Week) << row;
    EXPECT_EQ(a.Month, b.Month) << row;
    EXPECT_EQ(a.Year, b.Year) << row;
  };
  same(want.Budget.TotalProfit, got.Budget.TotalProfit, "TotalProfit");
  same(want.Budget.TotalRevenue, got.Budget.TotalRevenue, "TotalRevenue");
  same(want.Budget.TotalExpenditure, got.Budget.TotalExpenditure, "TotalExpenditure");
  same(want.Budget.SalesIncome, got.Budget.SalesIncome, "SalesIncome");
  same(want.Budget.Advances, got.Budget.Advances, "Advances");
  same(want.Budget.Wages, got.Budget.Wages, "Wages");
  same(want.Budget.OtherLosses, got.Budget.OtherLosses, "OtherLosses");
  same(want.Budget.ProjectDeveloping, got.Budget.ProjectDeveloping, "ProjectDeveloping");
  EXPECT_EQ(want.CurCash, got.CurCash);
  EXPECT_EQ(want.curDate.Month, got.curDate.Month);
  EXPECT_EQ(want.curDate.Week, got.curDate.Week);
  EXPECT_EQ(want.curDate.Year, got.curDate.Year);
  EXPECT_EQ(want.PlayerName, got.PlayerName);
  EXPECT_EQ(want.FirmName, got.FirmName);
  EXPECT_EQ(want.MaxTech, got.MaxTech);
  EXPECT_EQ(want.CurTech, got.CurTech);
  EXPECT_EQ(test::StaffLines(want.Programmers), test::StaffLines(got.Programmers));
  EXPECT_EQ(test::StaffLines(want.Designers), test::StaffLines(got.Designers));
  EXPECT_EQ(test::StaffLines(want.Testers), test::StaffLines(got.Testers));
  auto sameCandidates = [](const Candidate* a, const Candidate* b, const char* group) {
    for (int i = 1; i <= kCandidateCount; ++i) {
      EXPECT_EQ(a[i].Name, b[i].Name) << group << i;
      EXPECT_EQ(a[i].Skill, b[i].Skill) << group << i;
      EXPECT_EQ(a[i].HireFee, b[i].HireFee) << group << i;
      EXPECT_EQ(a[i].Pay, b[i].Pay) << group << i;
    }
  };
  sameCandidates(want.PrgCandidates, got.PrgCandidates, "Prg");
  sameCandidates(want.DesCandidates, got.DesCandidates, "Des");
  sameCandidates(want.QACandidates, got.QACandidates, "QA");
  // ASSERT rather than EXPECT, because the loops below index both sides up to want's count.
  // Projects and Games count from 1: RunningGame's resize(5) gives ProjCount 4.
  ASSERT_EQ(want.ProjCount(), got.ProjCount());
  for (int i = 1; i <= want.ProjCount(); ++i) {
    const Project& a = want.Projects[i];
    const Project& b = got.Projects[i];
    SCOPED_TRACE("project " + std::to_string(i));
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.PrgDone, b.PrgDone);
    EXPECT_EQ(a.PrgNeeded, b.PrgNeeded);
    EXPECT_EQ(a.DesDone, b.DesDone);
    EXPECT_EQ(a.DesNeeded, b.DesNeeded);
    EXPECT_EQ(a.Bugs, b.Bugs);
    EXPECT_EQ(a.Quality, b.Quality);
    EXPECT_EQ(a.Tech, b.Tech);
    EXPECT_EQ(a.Publisher, b.Publisher);
    EXPECT_EQ(a.Price, b.Price);
    EXPECT_FLOAT_EQ(a.Action, b.Action);
    EXPECT_FLOAT_EQ(a.Strategy, b.Strategy);
    EXPECT_FLOAT_EQ(a.Logic, b.Logic);
    EXPECT_EQ(a.Stage, b.Stage);
    EXPECT_FLOAT_EQ(a.ProfitShare, b.ProfitShare);
    EXPECT_EQ(a.Circulation, b.Circulation);
    EXPECT_EQ(a.BetaWeeks, b.BetaWeeks);
  }
  ASSERT_EQ(want.GameCount(), got.GameCount());
  for (int i = 1; i <= want.GameCount(); ++i) {
    const MarketGame& a = want.Games[i];
    const MarketGame& b = got.Games[i];
    SCOPED_TRACE("game " + std::to_string(i));
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Quality, b.Quality);
    EXPECT_EQ(a.Tech, b.Tech);
    EXPECT_EQ(a.Publisher, b.Publisher);
    EXPECT_FLOAT_EQ(a.Action, b.Action);
    EXPECT_FLOAT_EQ(a.Strategy, b.Strategy);
    EXPECT_FLOAT_EQ(a.Logic, b.Logic);
    EXPECT_EQ(a.Price, b.Price);
    EXPECT_EQ(a.Takings, b.Takings);
    EXPECT_FLOAT_EQ(a.ProfitShare, b.ProfitShare);
    EXPECT_EQ(a.Circulation, b.Circulation);
    EXPECT_EQ(a.Developer, b.Developer);
    EXPECT_FLOAT_EQ(a.BugFactor, b.BugFactor);
    EXPECT_EQ(a.WeekSales, b.WeekSales);
    EXPECT_EQ(a.Rating, b.Rating);
  }
  for (int i = 1; i <= kPublisherCount; ++i) {
    EXPECT_EQ(want.Publishers[i].Name, got.Publishers[i].Name);
    EXPECT_FLOAT_EQ(want.Publishers[i].Reputation, got.Publishers[i].Reputation);
    EXPECT_EQ(want.Publishers[i].Money, got.Publishers[i].Money);
    EXPECT_EQ(want.Developers[i], got.Developers[i]);
  }
  for (int i = 1; i <= kExpoCount; ++i) {
    EXPECT_EQ(want.Expos[i].Name, got.Expos[i].Name);
    EXPECT_EQ(want.Expos[i].Month, got.Expos[i].Month);
    EXPECT_EQ(want.Expos[i].Spare, got.Expos[i].Spare);
    EXPECT_EQ(want.Expos[i].Week, got.Expos[i].Week);
  }
  for (int i = 1; i <= kReviewerCount; ++i) {
    const Reviewer& a = want.Reviewers[i];
    const Reviewer& b = got.Reviewers[i];
    SCOPED_TRACE("reviewer " + std::to_string(i));
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.ActionTaste, b.ActionTaste);
    EXPECT_EQ(a.LogicTaste, b.LogicTaste);
    EXPECT_EQ(a.StrategyTaste, b.StrategyTaste);
    EXPECT_FLOAT_EQ(a.ActionLevel, b.ActionLevel);
    EXPECT_FLOAT_EQ(a.LogicLevel, b.LogicLevel);
    EXPECT_FLOAT_EQ(a.StrategyLevel, b.StrategyLevel);
    EXPECT_FLOAT_EQ(a.PublisherLevel, b.PublisherLevel);
    EXPECT_FLOAT_EQ(a.QualityLevel, b.QualityLevel);
    EXPECT_FLOAT_EQ(a.TechLevel, b.TechLevel);
    EXPECT_FLOAT_EQ(a.BugLevel, b.BugLevel);
  }
}

// A running game that differs from SampleGame everywhere, with values the file does not hold.
GameState RunningGame(const std::filesystem::path& folder) {
  // A successful load replaces the projects (ProjCount 4 becomes 2) and NPeople (taken from the
  // ini) but keeps the session texts; a refused load keeps all of them.
  GameState s;
  s.session.folder = folder;
  s.PlayerName = "Other";
  s.FirmName = "Other Firm";
  s.CurCash = 5;
  s.Programmers = test::StaffList({"Old Hand/1/0/1"});
  s.Projects.resize(5);
  s.tuning.NPeople = 7;
  s.session.MagazineText = "The Floppy Quill\r\nMay-1982\r\nA column in progress";
  s.session.ExpoNotice = "Spring Show will be held at 1 - March";
  s.session.CountryFile = "countries.ini";
  s.session.NameFile = "names.ini";
  return s;
}

TEST(SavedGameNumbers, WholeNumbersAndSingles) {
  // A negative number has its minus where a non-negative one has its leading blank, and every
  // number ends with one blank.
  EXPECT_EQ(SavedNumberText(1500), " 1500 ");
  EXPECT_EQ(SavedNumberText(-200), "-200 ");
  EXPECT_EQ(SavedNumberText(0), " 0 ");
  EXPECT_EQ(SavedNumberText(std::numeric_limits<int32_t>::min()), "-2147483648 ");
  struct Case {
    float value;
    const char* text;
  } cases[] = {{0.5f, " .5 "},
               {-0.25f, "-.25 "},
               {1.0f, " 1 "},
               {1.5f, " 1.5 "},
               {0.0f, " 0 "},
               {-0.0f, " 0 "},
               {100.0f, " 100 "},
               {1.0f / 3, " .3333333 "},
               {-2.0f / 3, "-.6666667 "},
               {0.0001f, " .0001 "},
               {1e-5f, " 1E-05 "},
               {-1e-5f, "-1E-05 "},
               {1234567.0f, " 1234567 "},
               {12345678.0f, " 1.234568E+07 "},
               {std::numeric_limits<float>::quiet_NaN(), " 0 "},
               {std::numeric_limits<float>::infinity(), " 3.402823E+38 "}};
  // SavedSingleText drops the 0 before the point, keeps at most seven significant digits with
  // rounding (-2/3 gives -.6666667), uses exponent form for 1e-5 (while .0001 stays plain) and
  // past seven digits, writes -0 and NaN as " 0 ", and writes infinity as the largest float.
  for (const Case& c : cases) EXPECT_EQ(SavedSingleText(c.value), c.text) << c.value;
}

TEST(SavedGameText, MinimalGameHasCountsOfZeroAndNoElementLines) {
  GameState s;
  const std::string text = SavedGameText(s);
  const std::vector<std::string> lines = Lines(text);
  // 24 budget, cash, 3 date, 2 names, 2 tech, 3 staff counts, 60 candidate lines, 2 table
  // counts, 30 publisher, 20 exhibition, 10 rival and 110 reviewer lines.
  ASSERT_EQ(lines.size(), 267u);
  EXPECT_EQ(lines[0], " 0 ");
  EXPECT_EQ(lines[28], "");     // PlayerName
  // With no employee lines between them, the three staff counts are adjacent; the 60 candidate
  // lines follow and put the two table counts at indices 95 and 96.
  EXPECT_EQ(lines[32], " 0 ");  // no programmers, no designers, no testers
  EXPECT_EQ(lines[33], " 0 ");
  EXPECT_EQ(lines[34], " 0 ");
  EXPECT_EQ(lines[95], " 0 ");  // ProjCount
  EXPECT_EQ(lines[96], " 0 ");  // GameCount
  // CR LF after every line, the last one too, and no bare LF.
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  size_t lf = 0, crlf = 0;
  // crlf counts the LFs that follow a CR; with both equal to 267, one per line, no break is a bare
  // LF.
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') ++lf, crlf += i > 0 && text[i - 1] == '\r';
  EXPECT_EQ(lf, 267u);
  EXPECT_EQ(crlf, 267u);
}

TEST(SavedGameText, ExactLinesOfASmallGame) {
  GameState s;
  // BudgetEntry braces are Week, Month, Year. The file writes all eight Month values first, then
  // the Weeks, then the Years, each in the row order Advances, TotalExpenditure, OtherLosses,
  // TotalProfit, ProjectDeveloping, TotalRevenue, SalesIncome, Wages, as the head below shows.
  s.Budget.Advances = {1, 1500, 2};
  s.Budget.TotalExpenditure = {-3, -200, -4};
  s.Budget.TotalProfit = {5, -1234, 6};
  s.Budget.Wages = {7, 8, 9};
  s.Budget.OtherLosses = {-10, -11, -12};
  s.Budget.ProjectDeveloping = {-13, -14, -15};
  s.Budget.TotalRevenue = {16, 17, 18};
  s.Budget.SalesIncome = {19, 20, 21};
  s.CurCash = 12500;
  s.curDate = CurDate{3, 1981, 2};
  s.PlayerName = " Tamsin ";  // texts are written exactly as stored
  s.FirmName = "Corvalin";
  s.MaxTech = 50;
  s.CurTech = 0;
  // Employee lines are Name/Pay/Project/Skill: pay 57, project 1, skill 83.
  s.Programmers = test::StaffList({"Ann Lee/57/1/83"});
  // Written as HireFee, Name, Pay, Skill: " 345 ", "*Bo Ek", " 67 ", " 12 ".
  s.PrgCandidates[1] = {"*Bo Ek", 12, 345, 67};
  s.Projects.push_back(test::ProjectBuilder("Zorbal")
                           .Bugs(3)
                           .Circulation(20000)
                           .Done(6, 4)
                           .Needed(7, 5)
                           .Genres(0.5f, 0.125f, 0.25f)
                           .Stage(kStageContract)
                           .Price(49)
                           .Quality(45)
                           .Tech(33)
                           .BetaWeeks(2)
                           .Publisher(3)
                           .ProfitShare(0.15f));
  s.Games.push_back(test::GameBuilder("Pong")
                        .BugFactor(1)
                        .Circulation(-5)
                        .Developer(4)
                        .Genres(1, 0.25f, 0.5f)
                        .Price(30)
                        .Takings(900)
                        .Quality(1)
                        .Tech(20)
                        .Publisher(2)
                        .ProfitShare(0.1f)
                        .WeekSales(30)
                        .Rating(4));
  s.Publishers[1] = {"Acme", 0.75f, 42000};
  s.Expos[1] = {"Summer Show", 5, 0, 3};
  s.Developers[1] = "Rival One";
  s.Reviewers[1] = {"Ed Kay", 1, 0, 1, 0.5f, 0.25f, 0.125f, 0.75f, 0.875f, 0.0625f, 0.3f};

  const std::vector<std::string> lines = Lines(SavedGameText(s));
  // The minimal 267 lines, plus one programmer line, 17 project lines and 15 game lines.
  ASSERT_EQ(lines.size(), 267u + 1 + 17 + 15);
  // clang-format off
  const std::vector<std::string> head = {
      " 1500 ", "-200 ", "-11 ", "-1234 ", "-14 ", " 17 ", " 20 ", " 8 ",  // month totals
      " 1 ", "-3 ", "-10 ", " 5 ", "-13 ", " 16 ", " 19 ", " 7 ",          // week totals
      " 2 ", "-4 ", "-12 ", " 6 ", "-15 ", " 18 ", " 21 ", " 9 ",          // year totals
      " 12500 ", " 3 ", " 2 ", " 1981 ",                                  // cash, date
      " Tamsin ", "Corvalin", " 50 ", " 0 ",                              // names, tech
      " 1 ", "Ann Lee/57/1/83", " 0 ", " 0 ",                             // staff
      " 345 ", "*Bo Ek", " 67 ", " 12 "};                                 // a candidate
  // clang-format on
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
  // The head's 36 lines (which take in one programmer line) and the 60 candidate lines put the
  // project count at index 96.
  const size_t projCount = 36 + 60;
  EXPECT_EQ(lines[projCount], " 1 ");
  // A project's file order: Bugs, Circulation, DesDone, DesNeeded, Action, Logic, Strategy, Name,
  // Stage (the contract stage is written as 1), PrgDone, PrgNeeded, Price, Quality, Tech,
  // BetaWeeks, Publisher, ProfitShare. Genres takes Action, Strategy, Logic, so here .25 comes
  // before .125.
  const std::vector<std::string> project = {" 3 ",    " 20000 ", " 4 ", " 5 ", " .5 ", " .25 ",
                                            " .125 ", "Zorbal",  " 1 ", " 6 ", " 7 ",  " 49 ",
                                            " 45 ",   " 33 ",    " 2 ", " 3 ", " .15 "};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + projCount + 1, lines.begin() + projCount + 18),
            project);
  const size_t gameCount = projCount + 18;
  EXPECT_EQ(lines[gameCount], " 1 ");
  // A game's file order: BugFactor, Circulation, Developer, Action, Logic, Strategy, Name, Price,
  // Takings, Quality, Tech, Publisher, ProfitShare, WeekSales, Rating; BugFactor 1 and Action 1
  // are both written as " 1 ".
  const std::vector<std::string> game = {" 1 ",   "-5 ",  " 4 ",  " 1 ",   " .5 ",
                                         " .25 ", "Pong", " 30 ", " 900 ", " 1 ",
                                         " 20 ",  " 2 ",  " .1 ", " 30 ",  " 4 "};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + gameCount + 1, lines.begin() + gameCount + 16),
            game);
  // Each publisher is written as Money, Name, Reputation; ten of them take the 30 lines before the
  // exhibitions.
  const size_t publisher = gameCount + 16;
  EXPECT_EQ(lines[publisher], " 42000 ");
  EXPECT_EQ(lines[publisher + 1], "Acme");
  EXPECT_EQ(lines[publisher + 2], " .75 ");
  // Each exhibition is written as Month, Week, Spare, Name; five of them take 20 lines and the ten
  // rival names the next 10, so the reviewers start 30 lines on.
  const size_t expo = publisher + 30;
  EXPECT_EQ((std::vector<std::string>(lines.begin() + expo, lines.begin() + expo + 4)),
            (std::vector<std::string>{" 5 ", " 3 ", " 0 ", "Summer Show"}));
  EXPECT_EQ(lines[expo + 20], "Rival One");
  const size_t reviewer = expo + 30;
  // A reviewer's file order: BugLevel, ActionLevel, ActionTaste, LogicLevel, LogicTaste,
  // StrategyLevel, StrategyTaste, Name, PublisherLevel, QualityLevel, TechLevel.
  const std::vector<std::string> critic = {" .3 ", " .5 ",   " 1 ",   " .25 ",  " 0 ",    " .125 ",
                                           " 1 ",  "Ed Kay", " .75 ", " .875 ", " .0625 "};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + reviewer, lines.begin() + reviewer + 11),
            critic);
}

TEST(SavedGameText, LineBreaksInsideTextsBecomeBlanks) {
  GameState s = SampleGame(".");
  const size_t plain = Lines(SavedGameText(s)).size();
  s.FirmName = "Acme\r\nSoft";
  s.Projects[1].Name = "Two\nLines";
  s.Programmers[0].Name = "Ann\rLee";
  // Each CR and each LF becomes one blank, so "Acme\r\nSoft" gives two blanks and the line count
  // stays the same; index 29 is FirmName and kProjCountLine + 7 is the first project's Name.
  const std::vector<std::string> lines = Lines(SavedGameText(s));
  ASSERT_EQ(lines.size(), plain);
  EXPECT_EQ(lines[29], "Acme  Soft");
  EXPECT_EQ(lines[kProgrammersLine], "Ann Lee/57/1/83");
  EXPECT_EQ(lines[kProjCountLine + 7], "Two Lines");
}

TEST(SavedGameStaff, AnEmployeeLineReadsAsFarAsItGoes) {
  // The fields go Name/Pay/Project/Skill, so Skill comes last.
  EXPECT_EQ(EncodeStaff({.Name = "Ann Lee", .Skill = 83, .Pay = 57}), "Ann Lee/57/0/83");
  EXPECT_EQ(EncodeStaff({.Name = "Ann", .Skill = 5, .Pay = -2, .Project = 3}), "Ann/-2/3/5");
  // A "/" in a name never reaches the line: it would move every field after it.
  EXPECT_EQ(EncodeStaff({.Name = "AC/DC", .Skill = 50, .Pay = 10, .Project = 2}), "AC DC/10/2/50");
  struct Case {
    const char* line;
    StaffMember read;
  };
  // A line is decoded field by field, and missing fields stay zero. The first character always
  // belongs to the name, so "/5/1/9" reads as the name "/5" with pay 1 and project 9. A field
  // keeps its leading number and ignores blanks and trailing junk, and a skill of 45.7 rounds to
  // 46.
  const std::vector<Case> cases = {
      {"Ann Lee/57/3/83", {.Name = "Ann Lee", .Skill = 83, .Pay = 57, .Project = 3}},
      {"", {}},
      {"Bob", {.Name = "Bob"}},
      {"Bob/12", {.Name = "Bob", .Pay = 12}},
      {"/5/1/9", {.Name = "/5", .Pay = 1, .Project = 9}},  // the first character is the name's
      {"Cy/12x/ 1 /45.7", {.Name = "Cy", .Skill = 46, .Pay = 12, .Project = 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeStaff(c.line), c.read) << c.line;
}

// A loaded employee keeps his line, however odd, until the game writes him anew: a save of a
// loaded game gives back the file it was loaded from.
TEST(SavedGameStaff, AnEmployeeSavesAsTheLineHeWasLoadedFromUntilTheGameRewritesHim) {
  const std::string sample = SavedGameText(SampleGame("."));
  // The odd lines have too many fields, junk after a number, no "/", no text at all, a skill of
  // 70000, a pay in exponent form, or non-ASCII bytes in the name; each must load as DecodeStaff
  // reads it yet save back byte for byte.
  for (const char* odd : {"An/na/1/2/45", "Ann/12x/1/45", "Ann", "", "/x/5/1/9", "Ann// 1 /45.7",
                          "Ann/-5/0/70000", "Ann/1e3/0/45", "\xc3\x84mut \xc3\x96z/5/2/50"}) {
    std::vector<std::string> lines = Lines(sample);
    lines[kProgrammersLine] = odd;
    const std::string text = JoinLines(lines);
    GameState loaded;
    std::string error;
    ASSERT_TRUE(ReadSavedGameText(text, "kbx.sav", loaded, &error)) << odd << ": " << error;
    // The loaded record is DecodeStaff's reading with savedLine set to the text, which lets the
    // saver write the line again unchanged.
    EXPECT_EQ(loaded.Programmers[0], [&] {
      StaffMember read = DecodeStaff(odd);
      read.savedLine = odd;
      return read;
    }());
    EXPECT_EQ(SavedGameText(loaded), text) << odd;

    // Moved by the game (even onto the project he had), he is written from his record.
    GameState moved = loaded;
    RewriteStaff(moved.Programmers[0]);
    EXPECT_EQ(Lines(SavedGameText(moved))[kProgrammersLine], EncodeStaff(moved.Programmers[0]))
        << odd;
    // A record that no longer reads as its line is never written as that line.
    GameState paid = loaded;
    // For the line "Ann", pay 0 becomes 77, so the record no longer decodes from "Ann" and
    // EncodeStaff's "Ann/77/0/0" is written instead.
    paid.Programmers[0].Pay = 77;
    EXPECT_EQ(Lines(SavedGameText(paid))[kProgrammersLine], EncodeStaff(paid.Programmers[0]))
        << odd;
  }
}

TEST(SavedGame, SaveThenLoadGivesBackEveryValue) {
  TempFolder folder;
  WriteIni(folder);
  const GameState saved = SampleGame(folder.path());
  std::string error;
  // SaveGame writes into the folder under the name the ini's SaveFile key gives, kbx.sav.
  ASSERT_TRUE(SaveGame(saved, &error)) << error;

  GameState running = RunningGame(folder.path());
  // Loads over a state that differs in every saved field, so a field the load skipped keeps
  // RunningGame's value and fails the comparison.
  ASSERT_TRUE(LoadGame(running, &error)) << error;
  ExpectSameSavedFields(saved, running);

  // The staff is replaced, not added to; an employee text without "/" loads as it stands.
  EXPECT_EQ(running.Programmers.size(), 3u);
  EXPECT_EQ(running.Programmers[2].Name, "Bob");
  EXPECT_EQ(running.Programmers[2].Pay, 0);
  // Not in the file: the rival list's head, engine compatibility, and what stays as it was.
  EXPECT_EQ(running.Developers[0], "Corvalin");
  for (int i = 1; i <= running.ProjCount(); ++i) EXPECT_EQ(running.Projects[i].Compatible, 0);
  EXPECT_EQ(running.session.MagazineText, "The Floppy Quill\r\nMay-1982\r\nA column in progress");
  EXPECT_EQ(running.session.ExpoNotice, "Spring Show will be held at 1 - March");
  EXPECT_EQ(running.session.CountryFile, "countries.ini");
  EXPECT_EQ(running.session.NameFile, "names.ini");
  // The tuning comes from kbx.ini's <EASY> section, the one Skill names, not from the save.
  EXPECT_EQ(running.tuning.NPeople, 10);
  EXPECT_FLOAT_EQ(running.tuning.KTech, 0.5f);

  // Saving the loaded game again writes the very same bytes.
  const std::string first = folder.Read("kbx.sav");
  // The same bytes need every field written as it was read: Bob's bare line, the 1E-05 BugFactor
  // and the lowest int32.
  ASSERT_TRUE(SaveGame(running, &error)) << error;
  EXPECT_EQ(folder.Read("kbx.sav"), first);
  EXPECT_EQ(Lines(first).size(), static_cast<size_t>(kSampleLines));
}

TEST(SavedGame, LoadingUnderAnotherDifficultyTakesThatSectionsTuning) {
  TempFolder folder;
  WriteIni(folder, "<EASY>");
  ASSERT_TRUE(SaveGame(SampleGame(folder.path())));
  // Skill is rewritten after the save, so the load runs under <HARD> though the save was made
  // under <EASY>.
  ASSERT_TRUE(WriteValue(folder / "kbx.ini", "<LOAD>", "Skill", "<HARD>"));

  GameState running = RunningGame(folder.path());
  std::string error;
  ASSERT_TRUE(LoadGame(running, &error)) << error;
  EXPECT_EQ(running.tuning.NPeople, 99);
  EXPECT_FLOAT_EQ(running.tuning.KTech, 2.25f);
  // Cash and the technology ceiling are the saved game's, not the section's starting values.
  EXPECT_EQ(running.CurCash, -4321);
  EXPECT_EQ(running.MaxTech, 12345);
}

TEST(SavedGame, ReInitGameReadsTheTuningAndEmptiesTheStaff) {
  TempFolder folder;
  WriteIni(folder, "<HARD>");
  GameState s = SampleGame(folder.path());
  // Under Skill=<HARD>, ReInitGame takes that section's tuning (NPeople 99, MaxTech 70) into
  // s.tuning and clears the three staff lists.
  ReInitGame(s);
  EXPECT_TRUE(s.Programmers.empty());
  EXPECT_TRUE(s.Designers.empty());
  EXPECT_TRUE(s.Testers.empty());
  EXPECT_EQ(s.tuning.NPeople, 99);
  EXPECT_EQ(s.tuning.MaxTech, 70);
  EXPECT_EQ(s.MaxTech, 12345);  // the game's own values wait for the file
}

TEST(SavedGame, TheBackupHoldsThePreviousSave) {
  TempFolder folder;
  WriteIni(folder);
  GameState s = SampleGame(folder.path());
  ASSERT_TRUE(SaveGame(s));
  EXPECT_FALSE(std::filesystem::exists(folder / "kbx.sav.bak"));  // nothing to keep yet
  const std::string first = folder.Read("kbx.sav");
  s.CurCash = 99;
  ASSERT_TRUE(SaveGame(s));
  // Each save puts the previous save in kbx.sav.bak, and only one generation is kept: after the
  // third save the backup holds the second save, not the first.
  EXPECT_EQ(folder.Read("kbx.sav.bak"), first);
  EXPECT_EQ(folder.Read("kbx.sav"), SavedGameText(s));
  const std::string second = folder.Read("kbx.sav");
  s.CurCash = 100;
  ASSERT_TRUE(SaveGame(s));
  EXPECT_EQ(folder.Read("kbx.sav.bak"), second);
}

// Lists only the names directly in the folder; a file left over from a save shows up as an extra
// name.
std::set<std::string> FolderEntries(const TempFolder& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(SavedGame, AnInterruptedSaveLeavesThePreviousSaveWhole) {
  TempFolder folder;
  WriteIni(folder);
  GameState s = SampleGame(folder.path());
  const std::string newSave = SavedGameText(s);
  const std::string oldSave = "the previous save\r\n";
  const std::string oldBackup = "an older save\r\n";
  const std::set<std::string> expectedFiles = {"kbx.ini", "kbx.sav", "kbx.sav.bak"};

  bool completed = false;
  // failAt counts up from 1 until a run gets through its system calls without reaching call number
  // failAt; the bound of 99 ends the loop if that never happens, and then the last EXPECT fails.
  for (int failAt = 1; failAt < 100 && !completed; ++failAt) {
    SCOPED_TRACE("system call " + std::to_string(failAt) + " fails");
    // The old save and backup are written anew before each run, since a run that fails part way
    // changes them.
    folder.WriteRaw("kbx.sav", oldSave);
    folder.WriteRaw("kbx.sav.bak", oldBackup);
    WriteFaults faults{failAt, 0};
    std::string error;
    const bool saved = SaveGame(s, &error, &faults);
    if (faults.calls < failAt) {  // no call failed: the save ran to its end
      ASSERT_TRUE(saved) << error;
      completed = true;
    }
    // saved, not faults, decides which files to expect: a run in which a call failed may still
    // report success, and then the new save must be in place whole.
    if (saved) {
      EXPECT_EQ(folder.Read("kbx.sav"), newSave);
      EXPECT_EQ(folder.Read("kbx.sav.bak"), oldSave);
    } else {
      EXPECT_FALSE(error.empty());
      EXPECT_EQ(folder.Read("kbx.sav"), oldSave);
      const std::string backup = folder.Read("kbx.sav.bak");
      // Either backup is whole, depending on whether the failure came before or after the old save
      // became the backup, but kbx.sav must still be the old save.
      EXPECT_TRUE(backup == oldBackup || backup == oldSave);
    }
    EXPECT_EQ(FolderEntries(folder), expectedFiles);  // no temporary file left behind
  }
  EXPECT_TRUE(completed);
}

TEST(SavedGame, WithoutASaveFileKeyNothingIsWrittenOrRead) {
  TempFolder folder;
  folder.WriteLines("kbx.ini", {"<LOAD>", "Skill=<EASY>", "<EASY>", "NPeople=10", ""});
  GameState s = SampleGame(folder.path());
  std::string error;
  // The save is refused before any file is written, with an error that names the missing key;
  // LoadGame is refused the same way and leaves the three programmers in place.
  EXPECT_FALSE(SaveGame(s, &error));
  EXPECT_NE(error.find("SaveFile"), std::string::npos) << error;
  EXPECT_EQ(FolderEntries(folder), std::set<std::string>{"kbx.ini"});
  error.clear();
  EXPECT_FALSE(LoadGame(s, &error));
  EXPECT_NE(error.find("SaveFile"), std::string::npos) << error;
  EXPECT_EQ(s.Programmers.size(), 3u);
}

TEST(SavedGame, AMissingSaveIsRefusedAndTheGameGoesOn) {
  TempFolder folder;
  WriteIni(folder);
  GameState running = RunningGame(folder.path());
  const std::string before = SavedGameText(running);
  std::string error;
  // The error names the file that was looked for; the state and the tuning (NPeople 7) stay as
  // they were, so no ini tuning is taken when the load fails.
  EXPECT_FALSE(LoadGame(running, &error));
  EXPECT_NE(error.find("kbx.sav"), std::string::npos) << error;
  EXPECT_EQ(SavedGameText(running), before);
  EXPECT_EQ(running.tuning.NPeople, 7);
}

// One way to damage the good save: what labels the trace, change edits its lines, expected must
// appear in the error, and keepLastLineEnd false drops the final CR LF.
struct Damage {
  const char* what;
  std::function<void(std::vector<std::string>&)> change;
  const char* expected;  // part of the message
  bool keepLastLineEnd = true;
};

TEST(SavedGame, ADamagedSaveIsRefusedAndTheGameGoesOnUntouched) {
  // The line number counts from 1, as the error messages do.
  auto set = [](int line, const char* text) {
    return [=](std::vector<std::string>& lines) { lines[line - 1] = text; };
  };
  const std::vector<Damage> cases = {
      {"empty file", [](auto& lines) { lines.clear(); }, "kbx.sav is empty"},
      {"cut in the middle of a project", [](auto& lines) { lines.resize(kProjCountLine + 8); },
       "kbx.sav, line 110: the file ends too early"},
      {"a count of 99999 projects", set(kProjCountLine, " 99999 "),
       "kbx.sav, line 101: 99999 projects are more than the game can hold (10000)"},
      {"a count of 30001 games", set(kGameCountLine, " 30001 "), "kbx.sav, line 136: 30001"},
      {"a negative count of projects", set(kProjCountLine, "-2 "),
       "kbx.sav, line 101: a number of projects cannot be negative"},
      {"a negative count of programmers", set(kProgrammersLine, "-1 "),
       "kbx.sav, line 33: a number of employees cannot be negative"},
      {"more programmers than the file holds", set(kProgrammersLine, " 99999 "),
       "kbx.sav, line 33: the file ends before the 99999 employees"},
      {"a text where a number belongs", set(kCashLine, "Corvalin"),
       "kbx.sav, line 25: a number was expected"},
      {"an empty number line", set(kCashLine, ""), "kbx.sav, line 25: a number was expected"},
      {"trailing junk on a number line", set(kCashLine, " 1500x "),
       "kbx.sav, line 25: a number was expected"},
      {"a fraction in a whole-number field", set(kCashLine, " 1.5 "),
       "kbx.sav, line 25: a whole number was expected"},
      {"too large for an int16", set(kMaxTechLine, " 40000 "),
       "kbx.sav, line 31: the number 40000 is out of range"},
      {"too large for an int32", set(kCashLine, " 2147483648 "),
       "kbx.sav, line 25: the number 2147483648 is out of range"},
      {"too large for a Single", set(kProjCountLine + 5, " 1E+39 "),
       "kbx.sav, line 106: the number 1E+39 is out of range"},
      {"month 14", set(kCashLine + 1, " 14 "), "kbx.sav, line 26: the month 14 is impossible"},
      {"week 0", set(kCashLine + 2, " 0 "), "kbx.sav, line 27: the week 0 is impossible"},
      {"week 5", set(kCashLine + 2, " 5 "), "kbx.sav, line 27: the week 5 is impossible"},
      {"a year before the first", set(kCashLine + 3, " 1979 "), "line 28: the year 1979"},
      {"no technology ceiling", set(kMaxTechLine, " 0 "), "line 31: the technology ceiling 0"},
      {"a stage no project has", set(kProjCountLine + 9, " 5 "), "line 110: the project stage 5"},
      {"an exhibition in month 0", set(kGameCountLine + 3 * 15 + 31, " 0 "),
       "line 212: the month of an exhibition 0 is impossible"},
      {"two commas in a fraction", set(kProjCountLine + 5, " 0,5,5 "),
       "kbx.sav, line 106: a number was expected"},
      {"a comma and a point", set(kProjCountLine + 5, " 1.0,5 "),
       "kbx.sav, line 106: a number was expected"},
      {"a comma in a whole number", set(kCashLine, " 1,0 "),
       "kbx.sav, line 25: a number was expected"},
      {"an employee on a project the file lacks", set(kProgrammersLine + 1, "Ann Lee/57/9/83"),
       "kbx.sav, line 34: the employee works on project 9"},
      {"a publisher beyond the table", set(kProjCountLine + 16, " 11 "),
       "kbx.sav, line 117: there is no publisher 11"},
      {"a developer beyond the table", set(kGameCountLine + 3, "-1 "),
       "kbx.sav, line 139: there is no developer -1"},
      {"a project count lower than the projects written", set(kProjCountLine, " 1 "),
       "kbx.sav, line "},
      {"text after the end", [](auto& lines) { lines.push_back("more"); },
       "kbx.sav, line 352: unexpected text after the end"},
      {"the last line cut short", [](auto&) {}, "kbx.sav, line 351: the file ends in the middle",
       false},
  };

  TempFolder folder;
  WriteIni(folder);
  ASSERT_TRUE(SaveGame(SampleGame(folder.path())));
  const std::vector<std::string> good = Lines(folder.Read("kbx.sav"));
  ASSERT_EQ(good.size(), static_cast<size_t>(kSampleLines));

  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = good;
    c.change(lines);
    std::string text = JoinLines(lines);
    if (!c.keepLastLineEnd) text.resize(text.size() - 2);
    folder.WriteRaw("kbx.sav", text);

    GameState running = RunningGame(folder.path());
    const std::string before = SavedGameText(running);
    std::string error;
    EXPECT_FALSE(LoadGame(running, &error));
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_EQ(SavedGameText(running), before);
    EXPECT_EQ(running.tuning.NPeople, 7);
    // ProjCount 4 and an empty Developers[0] are RunningGame's, so neither the file's two projects
    // nor the firm's name reached the state.
    EXPECT_EQ(running.ProjCount(), 4);
    EXPECT_EQ(running.Developers[0], "");
  }
}

TEST(SavedGame, NumberLinesInOtherFormsAreRead) {
  TempFolder folder;
  WriteIni(folder);
  ASSERT_TRUE(SaveGame(SampleGame(folder.path())));
  std::vector<std::string> lines = Lines(folder.Read("kbx.sav"));
  lines[kCashLine - 1] = "\t-4321";        // no blanks, a tab before
  lines[kProjCountLine + 4] = "  -.25";    // first project's Action
  lines[kProjCountLine + 5] = "1E-05   ";  // its Logic
  lines[kProjCountLine + 6] = "+2.5e+1";   // its Strategy
  // A trailing empty line is accepted, while a "more" line after the end is refused (see the
  // damage cases).
  lines.push_back("");                     // a blank line after the end is harmless
  folder.WriteRaw("kbx.sav", JoinLines(lines));

  GameState running = RunningGame(folder.path());
  std::string error;
  ASSERT_TRUE(LoadGame(running, &error)) << error;
  EXPECT_EQ(running.CurCash, -4321);
  EXPECT_FLOAT_EQ(running.Projects[1].Action, -0.25f);
  EXPECT_FLOAT_EQ(running.Projects[1].Logic, 1e-5f);
  EXPECT_FLOAT_EQ(running.Projects[1].Strategy, 25.0f);
}

// A save written by the game under a language with a decimal comma holds its fractions as
// " 0,640581 ": it loads as the decimals they are, and the next save writes points.
TEST(SavedGame, ASaveWrittenWithDecimalCommasLoadsAndSavesBackWithPoints) {
  TempFolder folder;
  WriteIni(folder);
  const GameState sample = SampleGame(folder.path());
  ASSERT_TRUE(SaveGame(sample));
  const std::string pointed = folder.Read("kbx.sav");
  std::vector<std::string> lines = Lines(pointed);
  int commas = 0;
  for (std::string& line : lines) {
    // Only number lines with a point become comma lines; the old writer kept the 0 before it.
    if (line.find('.') == std::string::npos || !WholeNumber(line)) continue;
    // " .3333333 " becomes " 0,3333333 ": the point turns into a comma, and a 0 goes before it
    // when a blank or minus precedes; " 1.5 " only becomes " 1,5 ". Lines with no point, such as "
    // 1E-05 ", stay as they are.
    const size_t point = line.find('.');
    line.replace(point, 1, ",");
    if (point > 0 && (line[point - 1] == ' ' || line[point - 1] == '-')) line.insert(point, "0");
    ++commas;
  }
  // More than 20 converted lines, so the load below reads many comma fractions, not just one.
  ASSERT_GT(commas, 20);
  folder.WriteRaw("kbx.sav", JoinLines(lines));
  ASSERT_NE(folder.Read("kbx.sav").find(" 0,3333333 "), std::string::npos);

  GameState running = RunningGame(folder.path());
  std::string error;
  ASSERT_TRUE(LoadGame(running, &error)) << error;
  // " 0,3333333 " comes back as 1/3 to within float precision, with the comma read as a decimal
  // point.
  EXPECT_FLOAT_EQ(running.Projects[1].Action, 1.0f / 3);
  ASSERT_TRUE(SaveGame(running, &error)) << error;
  // The next save gives back the sample's own text byte for byte, with points and no 0 before
  // them.
  EXPECT_EQ(folder.Read("kbx.sav"), pointed);
}

}  // namespace
}  // namespace kbx
