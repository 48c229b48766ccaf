// The whole state of a running game: one plain struct, passed by reference to every rule.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/capacities.h"
#include "core/career.h"
#include "core/content.h"
#include "core/random.h"
#include "core/tuning.h"

namespace kbx {

// Every game starts in January of this year.
inline constexpr int16_t kFirstYear = 1980;

struct CurDate {
  int16_t Month = 0;
  int16_t Year = 0;
  int16_t Week = 0;
};

struct BudgetEntry {
  int32_t Week = 0;
  int32_t Month = 0;
  int32_t Year = 0;
};

// The eight budget rows, in their stored order.
struct BudgetTable {
  BudgetEntry TotalProfit;
  BudgetEntry TotalRevenue;
  BudgetEntry TotalExpenditure;
  BudgetEntry SalesIncome;
  BudgetEntry Advances;
  BudgetEntry Wages;
  BudgetEntry OtherLosses;
  BudgetEntry ProjectDeveloping;
};

struct Candidate {
  std::string Name;  // a leading "*" marks a candidate hired this week
  int16_t Skill = 0;
  int16_t HireFee = 0;
  int16_t Pay = 0;
};

struct StaffMember {
  std::string Name;
  int16_t Skill = 0;
  int16_t Pay = 0;
  int16_t Project = 0;  // index in Projects, 0 = not assigned
  // The line of the saved game he was loaded from. While his record still reads as that line
  // says, the next save writes the line back as it stood, odd forms included (a name holding
  // "/", a pay that is no plain number); once the game rewrites him (RewriteStaff) it is gone.
  std::optional<std::string> savedLine = std::nullopt;

  bool operator==(const StaffMember&) const = default;
};

// Project stage codes.
enum Stage : int16_t {
  kStageDeveloping = 0,  // "Not ready for announcement"
  kStageContract = 1,    // "In progress"
  kStageReady = 2,       // "Ready for announcement"
  kStageTesting = 3,     // "Testing"
  kStageReleased = 4,
};

struct Project {
  std::string Name;
  int32_t PrgDone = 0;
  int32_t PrgNeeded = 0;
  int32_t DesDone = 0;
  int32_t DesNeeded = 0;
  int32_t Bugs = 0;
  int32_t Quality = 0;
  int32_t Tech = 0;
  int16_t Publisher = 0;
  int32_t Price = 0;
  float Action = 0;
  float Strategy = 0;
  float Logic = 0;
  int16_t Stage = kStageDeveloping;
  float ProfitShare = 0;
  int32_t Circulation = 0;
  int16_t BetaWeeks = 0;
  int16_t Compatible = 0;  // Boolean: -1 true, 0 false
};

struct MarketGame {
  std::string Name;
  int16_t Quality = 0;
  int16_t Tech = 0;
  int16_t Publisher = 0;
  float Action = 0;
  float Strategy = 0;
  float Logic = 0;
  int32_t Price = 0;
  int32_t Takings = 0;
  float ProfitShare = 0;
  int32_t Circulation = 0;
  int16_t Developer = 0;  // 0 = the player's firm
  float BugFactor = 0;
  int32_t WeekSales = 0;
  int16_t Rating = 0;
};

struct Publisher {
  std::string Name;
  float Reputation = 0;
  int32_t Money = 0;
};

struct Expo {
  std::string Name;
  int16_t Month = 0;
  int16_t Spare = 0;
  int16_t Week = 0;
};

struct Reviewer {
  std::string Name;
  int16_t ActionTaste = 0;
  int16_t LogicTaste = 0;
  int16_t StrategyTaste = 0;
  float ActionLevel = 0;
  float LogicLevel = 0;
  float StrategyLevel = 0;
  float PublisherLevel = 0;
  float QualityLevel = 0;
  float TechLevel = 0;
  float BugLevel = 0;
};

// The firm's history: one row for every week played (core/history.h records it). It draws
// no random number and the rules never read it.
struct HistoryGame {  // one of the firm's own released games in one week
  int16_t game = 0;   // index in Games
  int32_t weekSales = 0;
  int32_t circulation = 0;  // copies left
  int32_t takings = 0;
};

// One week of the firm. The cash and the budget are the week's final standing: what the turn
// left, brought up to date with what the player booked before the next turn began.
struct HistoryWeek {
  CurDate date;
  int32_t cash = 0;
  BudgetTable budget;  // all eight rows, with their week, month and year totals
  int16_t gamesOnMarket = 0;
  int16_t gamesInStock = 0;
  // The firm's own released games this week: History::games[firstGame, firstGame + ownGames).
  uint32_t firstGame = 0;
  uint32_t ownGames = 0;
};

struct History {
  std::vector<HistoryWeek> weeks;
  std::vector<HistoryGame> games;  // the own games of every week, week after week
  // Set when the game was loaded without its history: the weeks up to this date (the loaded
  // week included) are not known.
  std::optional<CurDate> unknownUntil;

  std::span<const HistoryGame> GamesOf(const HistoryWeek& week) const {
    return {games.data() + week.firstGame, week.ownGames};
  }
};

// What one employee did in a week's development step.
struct StaffWork {
  StaffMember member;       // as he was when he worked, his project included
  int32_t points = 0;       // programming or design points added to his project
  int32_t bugsMade = 0;     // a programmer's
  int32_t bugsRemoved = 0;  // a tester's
};

// The development step of the last week played: one entry for every employee, in the order of
// each collection at that moment. It draws no random number and the rules never read it.
struct LastWeekWork {
  CurDate week;
  std::vector<StaffWork> programmers;
  std::vector<StaffWork> designers;
  std::vector<StaffWork> testers;
};

// What a run of the program keeps beside the saved records: where its files are, what the
// rules read from them (the content), how the headless simulator and the tests play, the turn
// guard, what the windows hand over, and what is kept beside the saved game rather than in it
// (the history, the career, last week's work).
struct Session {
  // Folder that holds kbx.ini and the saved game, and where every file is written; name files
  // and pictures are read from it too when it has them.
  std::filesystem::path folder = ".";
  // Folder of the shipped name files and pictures of an installed game (FindGameFile); empty
  // when `folder` holds everything.
  std::filesystem::path dataFolder;

  // The name files of the game in play: CountryFile and NameFile of <LOAD> in kbx.ini as the
  // new game read them. The saved game does not hold them: a load keeps them.
  std::string CountryFile;
  std::string NameFile;

  // What the rules read from kbx.ini and the name files, as last read: at a new game, before a
  // load, at the start of every week and after every write the game makes to kbx.ini.
  ContentHolder content;

  // Set by the headless simulator: the difficulty section to play instead of the one named in
  // kbx.ini, and whether the Hall of Fame may be written back to kbx.ini.
  std::string skillOverride;
  bool writeHallOfFame = true;

  // The firm's history, and whether the turn records it (a test turns it off to show that
  // the history changes nothing).
  History history;
  bool recordHistory = true;

  // Which career this is; kept beside the saved game, not in it.
  CareerIdentity career;

  // What the staff did in the last week played. The saved game does not hold it: after a load
  // it is not known (nullopt) until a week has been played.
  std::optional<LastWeekWork> lastWeekWork;

  // The month's magazine as the reviews write it, shown in the month's last week and begun
  // afresh with the next, and the exhibitions' dates as the new game announces them. The saved game
  // holds neither: a load keeps what the session had.
  std::string MagazineText;
  std::string ExpoNotice;

  // Hand-over values of the selection list and the offer dialog.
  std::string SelectCaption;
  int16_t OfferPublisher = 0;
  int16_t OfferProject = 0;

  // True while EndOfTurn runs; a second turn never starts inside a running one.
  bool turnRunning = false;
};

// The game: the records the saved game holds, the generator and the tuning, and beside them
// the session. Tables that the game counts from 1 keep an unused element 0, so that an index
// reads as in the rules: Projects[1] is the first project, Publishers[10] the last publisher.
struct GameState {
  Session session;  // kept beside the saved records, never in the saved game
  Random rng;
  Tuning tuning;

  CurDate curDate;
  BudgetTable Budget;
  int32_t CurCash = 0;
  std::string PlayerName;
  std::string FirmName;
  int16_t MaxTech = 0;
  int16_t CurTech = 0;

  // Employees in order of hiring.
  std::vector<StaffMember> Programmers;
  std::vector<StaffMember> Designers;
  std::vector<StaffMember> Testers;

  Candidate PrgCandidates[kCandidateCount + 1];
  Candidate DesCandidates[kCandidateCount + 1];
  Candidate QACandidates[kCandidateCount + 1];

  // Projects[0] and Games[0] are unused; ProjCount() == Projects.size() - 1.
  std::vector<Project> Projects = std::vector<Project>(1);
  std::vector<MarketGame> Games = std::vector<MarketGame>(1);

  Publisher Publishers[kPublisherCount + 1];
  Expo Expos[kExpoCount + 1];
  std::string Developers[kDeveloperCount + 1];  // 0 = FirmName
  Reviewer Reviewers[kReviewerCount + 1];

  int16_t ProjCount() const { return static_cast<int16_t>(Projects.size() - 1); }
  int16_t GameCount() const { return static_cast<int16_t>(Games.size() - 1); }
};

}  // namespace kbx
