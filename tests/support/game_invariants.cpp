/*
 * Checks a game state against the rules that must hold between player actions and follows the cash
 * across them. BrokenInvariants runs every check through one Report, which appends a line only
 * when a rule fails, so an empty result means every rule held. CheckBudget and CheckStaff are
 * helpers that feed the same Report. CashBook keeps a running base of closed years' profit, and it
 * needs Open once, then BeforeAction and AfterAction around each player action.
 */
#include "tests/support/game_invariants.h"

#include <algorithm>
#include <cmath>

namespace kbx::test {

namespace {

// Writes failures into a vector the caller owns, so that vector must outlive the Report.
class Report {
 public:
  explicit Report(std::vector<std::string>& lines) : lines_(lines) {}

  void Check(bool holds, const std::string& what) {
    if (!holds) lines_.push_back(what);
  }
  // The message carries the value and the bounds, e.g. "week = 5, not in [1, 4]"; the range
  // includes both ends.
  void InRange(int64_t value, int64_t low, int64_t high, const std::string& what) {
    Check(value >= low && value <= high, what + " = " + std::to_string(value) + ", not in [" +
                                             std::to_string(low) + ", " + std::to_string(high) +
                                             "]");
  }
  // Rejects NaN and infinities as well as values outside 0 to 1.
  void Share(float value, const std::string& what) {
    Check(std::isfinite(value) && value >= 0 && value <= 1,
          what + " = " + std::to_string(value) + ", not a share from 0 to 1");
  }
  void OneLine(const std::string& text, const std::string& what) {
    Check(text.find_first_of("\r\n") == std::string::npos, what + " holds a line break");
  }

 private:
  std::vector<std::string>& lines_;
};

// Held as int64_t so that they compare with the widened values passed to InRange.
constexpr int64_t kMax32 = INT32_MAX;
constexpr int64_t kMax16 = INT16_MAX;

// Spending rows are stored as negative numbers, so profit is revenue plus expenditure: revenue 500
// and expenditure -300 must give a profit of 200.
void CheckBudget(const BudgetTable& b, Report& report) {
  // Pointers to members let the same three sum rules run once for each of Week, Month and Year.
  const struct {
    int32_t BudgetEntry::*field;
    const char* name;
  } periods[] = {
      {&BudgetEntry::Week, "Week"}, {&BudgetEntry::Month, "Month"}, {&BudgetEntry::Year, "Year"}};
  for (const auto& [p, name] : periods) {
    const std::string period = std::string(" (") + name + ")";
    // Widening to int64_t keeps a sum of two large int32 rows from overflowing before it is
    // compared.
    report.Check(int64_t{b.TotalRevenue.*p} == int64_t{b.SalesIncome.*p} + b.Advances.*p,
                 "revenue is not sales plus advances" + period);
    report.Check(int64_t{b.TotalExpenditure.*p} ==
                     int64_t{b.Wages.*p} + b.OtherLosses.*p + b.ProjectDeveloping.*p,
                 "expenditure is not wages plus other losses plus projects" + period);
    report.Check(int64_t{b.TotalProfit.*p} == int64_t{b.TotalRevenue.*p} + b.TotalExpenditure.*p,
                 "profit is not revenue plus expenditure" + period);
  }
  // A week lies inside its month and a month inside its year: income only grows from week
  // to year, spending only falls.
  for (const BudgetEntry* in : {&b.TotalRevenue, &b.SalesIncome, &b.Advances})
    report.Check(0 <= in->Week && in->Week <= in->Month && in->Month <= in->Year,
                 "an income row is negative or its periods do not nest");
  // For spending the nesting is reversed: a week of -10 and a month of -40 nest, while a month of
  // -5 does not.
  for (const BudgetEntry* out :
       {&b.TotalExpenditure, &b.Wages, &b.OtherLosses, &b.ProjectDeveloping})
    report.Check(0 >= out->Week && out->Week >= out->Month && out->Month >= out->Year,
                 "a spending row is positive or its periods do not nest");
}

// Labels each member by role and 1-based position, e.g. "designer 3".
void CheckStaff(const GameState& s, const std::vector<StaffMember>& staff, const char* role,
                Report& report) {
  for (size_t k = 0; k < staff.size(); ++k) {
    const std::string who = std::string(role) + " " + std::to_string(k + 1);
    const StaffMember& m = staff[k];
    report.OneLine(m.Name, who);
    report.Check(!m.Name.empty() && m.Name.find('/') == std::string::npos,
                 who + " has no name a save can hold: " + m.Name);
    report.InRange(m.Skill, 1, 100, who + " skill");
    report.InRange(m.Pay, 0, kMax16, who + " pay");
    // Project 0 passes the range check and is skipped by the stage lookup below, which only
    // indexes Projects when the number lies within 1 to ProjCount.
    report.InRange(m.Project, 0, s.ProjCount(), who + " project");
    if (m.Project >= 1 && m.Project <= s.ProjCount())
      report.Check(s.Projects[m.Project].Stage != kStageReleased,
                   who + " still works on released project " + std::to_string(m.Project));
  }
}

}  // namespace

std::vector<std::string> BrokenInvariants(const GameState& s) {
  std::vector<std::string> lines;
  Report report(lines);

  report.InRange(s.curDate.Week, 1, 4, "week");
  report.InRange(s.curDate.Month, 1, 12, "month");
  // The year must be at least 1980 and must fit in 16 bits.
  report.InRange(s.curDate.Year, 1980, kMax16, "year");
  report.InRange(s.MaxTech, 0, kMax16, "MaxTech");
  report.InRange(s.CurTech, 0, kMax16, "CurTech");
  report.OneLine(s.PlayerName, "player's name");
  report.OneLine(s.FirmName, "firm's name");
  // Slot 0 of Developers must always hold the firm's own name.
  report.Check(s.Developers[0] == s.FirmName, "Developers(0) is not the firm");
  CheckBudget(s.Budget, report);

  CheckStaff(s, s.Programmers, "programmer", report);
  CheckStaff(s, s.Designers, "designer", report);
  CheckStaff(s, s.Testers, "tester", report);
  // The candidate pools are indexed from 1 up to and including kCandidateCount.
  for (const Candidate* pool : {s.PrgCandidates, s.DesCandidates, s.QACandidates}) {
    for (int i = 1; i <= kCandidateCount; ++i) {
      const Candidate& c = pool[i];
      const std::string who = "candidate " + c.Name;
      report.InRange(c.Skill, 1, 100, who + " skill");
      report.InRange(c.HireFee, 0, kMax16, who + " fee");
      report.InRange(c.Pay, 0, kMax16, who + " pay");
      report.Check(c.Name.find('/') == std::string::npos, who + " holds a /");
      report.OneLine(c.Name, who);
    }
  }

  report.InRange(s.ProjCount(), 0, kMaxProjects, "project count");
  for (int i = 1; i <= s.ProjCount(); ++i) {
    const Project& p = s.Projects[i];
    const std::string what = "project " + std::to_string(i) + " ";
    report.OneLine(p.Name, what + "name");
    report.InRange(p.Stage, kStageDeveloping, kStageReleased, what + "stage");
    report.InRange(p.PrgDone, 0, kMax32, what + "PrgDone");
    report.InRange(p.DesDone, 0, kMax32, what + "DesDone");
    report.InRange(p.PrgNeeded, 0, kMax32, what + "PrgNeeded");
    report.InRange(p.DesNeeded, 0, kMax32, what + "DesNeeded");
    report.InRange(p.Bugs, 0, kMax32, what + "Bugs");
    report.InRange(p.Quality, 0, kMax32, what + "Quality");
    report.InRange(p.Tech, 0, kMax32, what + "Tech");
    report.InRange(p.Price, 0, kMax32, what + "Price");
    report.InRange(p.Circulation, 0, kMax32, what + "Circulation");
    report.InRange(p.BetaWeeks, 0, kMax16, what + "BetaWeeks");
    report.Share(p.Action, what + "Action");
    report.Share(p.Strategy, what + "Strategy");
    report.Share(p.Logic, what + "Logic");
    report.Share(p.ProfitShare, what + "ProfitShare");
    // Once a project is under contract, in testing or released it needs a publisher from 1 upward.
    // A project at kStageContract with Publisher 0 is reported as "project 2 Publisher = 0, not in
    // [1, …]", while an earlier stage may keep 0.
    const bool contracted =
        p.Stage == kStageContract || p.Stage == kStageTesting || p.Stage == kStageReleased;
    report.InRange(p.Publisher, contracted ? 1 : 0, kPublisherCount, what + "Publisher");
  }

  report.InRange(s.GameCount(), 0, kMaxGames, "game count");
  for (int i = 1; i <= s.GameCount(); ++i) {
    const MarketGame& g = s.Games[i];
    const std::string what = "game " + std::to_string(i) + " ";
    report.OneLine(g.Name, what + "name");
    report.InRange(g.Developer, 0, kDeveloperCount, what + "Developer");
    // A market game always needs a real publisher, but Developer may be 0.
    report.InRange(g.Publisher, 1, kPublisherCount, what + "Publisher");
    report.InRange(g.Quality, 0, kMax16, what + "Quality");
    report.InRange(g.Tech, 0, kMax16, what + "Tech");
    report.InRange(g.Price, 0, kMax32, what + "Price");
    report.InRange(g.Takings, 0, kMax32, what + "Takings");
    report.InRange(g.Circulation, 0, kMax32, what + "Circulation");
    report.InRange(g.WeekSales, 0, kMax32, what + "WeekSales");
    report.InRange(g.Rating, 0, 5, what + "Rating");
    report.Share(g.Action, what + "Action");
    report.Share(g.Strategy, what + "Strategy");
    report.Share(g.Logic, what + "Logic");
    report.Share(g.ProfitShare, what + "ProfitShare");
    report.Check(std::isfinite(g.BugFactor) && g.BugFactor >= 0, what + "BugFactor");
  }

  for (int i = 1; i <= kPublisherCount; ++i)
    report.Check(std::isfinite(s.Publishers[i].Reputation) && s.Publishers[i].Reputation >= 0,
                 "publisher " + std::to_string(i) + " reputation");
  for (int i = 1; i <= kExpoCount; ++i) {
    report.InRange(s.Expos[i].Month, 1, 12, "exhibition " + std::to_string(i) + " month");
    report.InRange(s.Expos[i].Week, 1, 4, "exhibition " + std::to_string(i) + " week");
  }
  return lines;
}

void CashBook::Open(const GameState& state) {
  // The base is the cash with this year's profit taken out. Cash 1000 with a year's profit of 200
  // gives a base of 800.
  base_ = int64_t{state.CurCash} - state.Budget.TotalProfit.Year;
  year_ = state.curDate.Year;
  yearProfit_ = state.Budget.TotalProfit.Year;
}

void CashBook::BeforeAction(const GameState& state) {
  year_ = state.curDate.Year;
  yearProfit_ = state.Budget.TotalProfit.Year;
}

// Continuing that example: BeforeAction saw 1990 with a profit of 500. The action runs into 1991,
// the year's totals restart, and 30 is booked. The base becomes 1300, and the cash must be 1330.
std::string CashBook::AfterAction(const GameState& state) {
  // A turn into a new year clears the year's totals first; the old year's profit is kept.
  if (state.curDate.Year != year_) base_ += yearProfit_;
  // Takes the new year and profit as the starting point, so that a later AfterAction compares from
  // here.
  BeforeAction(state);
  const int64_t expected = base_ + state.Budget.TotalProfit.Year;
  if (expected == state.CurCash) return {};
  return "cash " + std::to_string(state.CurCash) + " is not the start plus the booked profit " +
         std::to_string(expected);
}

}  // namespace kbx::test
