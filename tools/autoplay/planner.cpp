// The planner: an automatic player that decides only from what the windows show a player: what
// a candidate would cost and do a week for the skills his fee and wage allow, the cash runway,
// the buyers' quality mark, a project's expected bugs, and an offer's forecast and worth
// against the publishers still to come. It never looks at a hidden value.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/random_word.h"
#include "core/staff.h"
#include "sim/bug_outlook.h"
#include "sim/hiring.h"
#include "sim/new_project.h"
#include "sim/offer_outlook.h"
#include "sim/outlook.h"
#include "sim/selection.h"
#include "tools/autoplay/strategy.h"
#include "views/bug_lines.h"
#include "views/hire_yield.h"

namespace kbx::autoplay {

namespace {

// The runway a hire must leave: the weeks the cash lasts at the costs with his wage.
constexpr int32_t kHireRunway = 30;
// The weeks of costs a new project's quality money must leave in the cash.
constexpr int32_t kProjectRunway = 16;
// One programmer and one designer: a small wage bill carries the firm to its first contract
// (measured: a second programmer from the start ends more firms than it helps). A second one
// comes once the cash would last this many weeks with the staff as it is.
constexpr size_t kProgrammers = 1;
constexpr int32_t kSecondProgrammerRunway = 100;
// An offer whose price passes fewer buyers than this, and that the forecast sees sell nothing,
// is refused in the hope of a better one.
constexpr double kPoorPriceShare = 0.2;
// A second tester joins when the game under contract would need more weeks than this with
// the testers the firm has.
constexpr int kTestingWeeksForOneTester = 6;
constexpr size_t kMostTesters = 2;

bool AnyContract(const GameState& state) {
  for (int16_t p = 1; p <= state.ProjCount(); ++p)
    if (state.Projects[p].Stage >= kStageContract) return true;
  return false;
}

bool Developing(const GameState& state) {
  for (int16_t p = 1; p <= state.ProjCount(); ++p) {
    const int16_t stage = state.Projects[p].Stage;
    if (stage == kStageDeveloping || stage == kStageContract || stage == kStageReady) return true;
  }
  return false;
}

int16_t LatestDeveloping(const GameState& state) {
  for (int16_t p = state.ProjCount(); p >= 1; --p) {
    const int16_t stage = state.Projects[p].Stage;
    if (stage == kStageDeveloping || stage == kStageContract) return p;
  }
  return 0;
}

// The weeks the cash lasts once `extraWage` a week is paid too; a safe runway counts as long.
int32_t RunwayWith(const GameState& state, int32_t extraWage, int32_t spend = 0) {
  const CashRunway runway = EstimateRunway(state);
  const double costs = runway.weeklyCosts + extraWage - runway.averageIncome;
  if (costs <= 0) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>((static_cast<double>(state.CurCash) - spend) / costs);
}

// Hires the candidate of `kind` whose work a week (points, or bugs removed) per dollar of
// weekly cost is the highest in the hiring window, as long as the runway allows him. False
// when nobody fits.
bool HireShown(CommandIssuer& commands, StaffKind kind) {
  const GameState& state = commands.State();
  const Candidate* pool = CandidatePool(state, kind);
  const int mode = SelectionModeOf(kind);
  int best = 0;
  double bestValue = 0;
  for (int k = 1; k <= kCandidateCount; ++k) {
    const Candidate& c = pool[k];
    if (c.Name.starts_with("*")) continue;
    const std::optional<HireYield> yield = YieldOfCandidate(state.tuning, mode, c);
    if (!yield || !yield->PerDollar()) continue;
    if (RunwayWith(state, c.Pay, c.HireFee) < kHireRunway) continue;
    const double value = *yield->PerDollar();
    if (best == 0 || value > bestValue) best = k, bestValue = value;
  }
  return best != 0 && commands.Issue(HireCommand{kind, best}).done;
}

// Whether the game under contract, as the project window shows its bugs when development
// ends, needs more testing than the firm's testers give in kTestingWeeksForOneTester weeks.
bool NeedsAnotherTester(const GameState& state) {
  std::vector<int16_t> testers;
  for (const StaffMember& member : state.Testers) testers.push_back(member.Skill);
  for (int16_t p = 1; p <= state.ProjCount(); ++p) {
    const Project& project = state.Projects[p];
    if (project.Stage != kStageContract) continue;
    const std::optional<double> bugs =
        BugsWhenDeveloped(state, project, TeamSkills(state, kSelectProgrammers, p));
    if (bugs && RecommendedTestingWeeks(state.tuning, *bugs, testers) > kTestingWeeksForOneTester)
      return true;
  }
  return false;
}

void AssignFreeStaff(CommandIssuer& commands, int16_t p) {
  for (int mode : {kSelectProgrammers, kSelectDesigners})
    commands.Issue(ChooseTeamCommand{mode, p, FreeRows(commands.State(), mode)});
}

class Planner : public Strategy {
 public:
  explicit Planner(bool testing) : testing_(testing) {}
  std::string_view Name() const override { return "planner"; }

  void PlayWeek(CommandIssuer& commands) override {
    GameState& state = commands.State();
    if (state.Programmers.size() < kProgrammers ||
        (state.Programmers.size() == kProgrammers && !state.Designers.empty() &&
         RunwayWith(state, 0) >= kSecondProgrammerRunway))
      HireShown(commands, StaffKind::kProgrammer);
    if (state.Designers.empty()) HireShown(commands, StaffKind::kDesigner);
    // A tester earns his wage only once a game goes to testing: he is hired with the first
    // contract.
    if (testing_ && AnyContract(state) &&
        (state.Testers.empty() ||
         (state.Testers.size() < kMostTesters && NeedsAnotherTester(state))))
      HireShown(commands, StaffKind::kTester);

    if (Developing(state)) {
      if (const int16_t p = LatestDeveloping(state)) AssignFreeStaff(commands, p);
      return;
    }
    if (state.Programmers.empty() || state.Designers.empty()) return;
    // Quality money just at the buyers' mark, as the new-project window shows it: more buys
    // no buyer (measured: a margin of a quarter more ends more firms).
    const QualityMark mark = FindQualityMark(state, 0);
    const double quality = mark.money.value_or(0);
    if (RunwayWith(state, 0, static_cast<int32_t>(quality)) < kProjectRunway) return;
    NewProjectInput input;
    const float action = static_cast<float>(state.rng.R());
    const float strategy = static_cast<float>(state.rng.R());
    const float logic = static_cast<float>(state.rng.R());
    if (auto shares = ComputeShares(action, strategy, logic)) input.shares = *shares;
    input.quality = std::min<double>(quality, std::max<int32_t>(state.CurCash, 0));
    input.tech = TechMinimum(state);
    input.name = RandomWord(state.rng);
    if (const int16_t p = commands.Issue(StartProjectCommand{input}).project)
      AssignFreeStaff(commands, p);
  }

  // As many weeks as the beta-testing question's panel shows are needed to bring the bugs
  // down to BugsWanted with the free testers.
  int BetaWeeks(const GameState& state, std::string_view prompt) const override {
    if (!testing_) return 0;
    const int16_t p = BetaTestingProject(state, prompt);
    if (p == 0) return 0;
    return RecommendedTestingWeeks(state.tuning, state.Projects[p].Bugs,
                                   TeamSkills(state, kSelectTesters, 0));
  }

  bool Accept(const GameState& state, const OfferTerms& terms) const override {
    if (terms.advanceFee < 0) return false;
    // An offer worth less a copy than the publishers still to come are likely to offer waits
    // for them.
    const std::optional<double> later = LaterOffersWorth(state, terms.project, terms.publisher);
    if (later && WorthPerCopy(terms) < *later) return false;
    const OfferOutlook outlook = ForecastOffer(state, terms);
    const bool sells = !outlook.copiesAWeek || *outlook.copiesAWeek > 0;
    return sells || outlook.priceShare >= kPoorPriceShare;
  }

 private:
  bool testing_;
};

}  // namespace

std::unique_ptr<Strategy> MakePlanner(bool testing) { return std::make_unique<Planner>(testing); }

}  // namespace kbx::autoplay
