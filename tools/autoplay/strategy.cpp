#include "tools/autoplay/strategy.h"

#include <algorithm>
#include <charconv>

#include "core/null_frontend.h"
#include "core/random_word.h"
#include "sim/hiring.h"
#include "sim/new_project.h"
#include "sim/selection.h"
#include "sim/turn.h"

namespace kbx::autoplay {

void Strategy::PlayWeek(GameState& state) {
  NullFrontend nobody;
  CommandIssuer commands(state, nobody);
  PlayWeek(commands);
}

namespace {

// Weekly outgoings as they stand: every wage plus the running costs.
int64_t WeeklyCost(const GameState& state) {
  int64_t cost = RunningCosts(state);
  for (const auto* staff : {&state.Programmers, &state.Designers, &state.Testers})
    for (const StaffMember& member : *staff) cost += member.Pay;
  return cost;
}

int CountStaff(const GameState& state, StaffKind kind) {
  return static_cast<int>(StaffOf(state, kind).size());
}

// Hires the candidate of `kind` with the most skill for his wage among those with at least
// `minSkill` whose fee leaves `reserveWeeks` weeks of outgoings (with his own wage) in the
// cash. False when nobody fits.
bool HireBest(CommandIssuer& commands, StaffKind kind, int reserveWeeks, int minSkill = 0) {
  const GameState& state = commands.State();
  const Candidate* pool = CandidatePool(state, kind);
  int best = 0;
  for (int k = 1; k <= kCandidateCount; ++k) {
    const Candidate& c = pool[k];
    if (c.Name.starts_with("*") || c.Skill < minSkill) continue;
    const int64_t outgoings = (WeeklyCost(state) + c.Pay + state.tuning.Maintenance) * reserveWeeks;
    if (state.CurCash - c.HireFee < outgoings) continue;
    if (best == 0 || c.Skill * pool[best].Pay > pool[best].Skill * c.Pay) best = k;
  }
  return best != 0 && commands.Issue(HireCommand{kind, best}).done;
}

std::vector<int16_t> ProjectsInStages(const GameState& state, std::initializer_list<int> stages) {
  std::vector<int16_t> found;
  for (int16_t p = 1; p <= state.ProjCount(); ++p)
    if (std::find(stages.begin(), stages.end(), state.Projects[p].Stage) != stages.end())
      found.push_back(p);
  return found;
}

// Puts every free programmer and designer on project `p`.
void AssignFreeStaff(CommandIssuer& commands, int16_t p) {
  for (int mode : {kSelectProgrammers, kSelectDesigners})
    commands.Issue(ChooseTeamCommand{mode, p, FreeRows(commands.State(), mode)});
}

// Starts a project that spends `quality` on quality, at the lowest technology allowed.
int16_t StartProject(CommandIssuer& commands, double quality) {
  GameState& state = commands.State();
  NewProjectInput input;
  const float action = static_cast<float>(state.rng.R());
  const float strategy = static_cast<float>(state.rng.R());
  const float logic = static_cast<float>(state.rng.R());
  if (auto shares = ComputeShares(action, strategy, logic)) input.shares = *shares;
  input.quality = std::max(0.0, quality);
  input.tech = TechMinimum(state);
  input.name = RandomWord(state.rng);
  return commands.Issue(StartProjectCommand{input}).project;
}

class Idle : public Strategy {
 public:
  std::string_view Name() const override { return "idle"; }
  void PlayWeek(CommandIssuer&) override {}
  int BetaWeeks(const GameState&, std::string_view) const override { return 0; }
  bool Accept(const GameState&, const OfferTerms&) const override { return false; }
};

class Steady : public Strategy {
 public:
  Steady(bool testing, int weeks) : testing_(testing), weeks_(weeks) {}
  std::string_view Name() const override { return "steady"; }

  void PlayWeek(CommandIssuer& commands) override {
    GameState& state = commands.State();
    if (CountStaff(state, StaffKind::kProgrammer) < 2)
      HireBest(commands, StaffKind::kProgrammer, kReserve);
    if (CountStaff(state, StaffKind::kDesigner) < 1)
      HireBest(commands, StaffKind::kDesigner, kReserve);
    if (testing_ && CountStaff(state, StaffKind::kTester) < 1)
      HireBest(commands, StaffKind::kTester, kReserve);

    const auto developing =
        ProjectsInStages(state, {kStageDeveloping, kStageContract, kStageReady});
    if (developing.empty()) {
      if (state.Programmers.empty() || state.Designers.empty()) return;
      const double spare = static_cast<double>(state.CurCash) - WeeklyCost(state) * kReserve;
      const int16_t p = StartProject(commands, spare * 0.15);
      if (p != 0) AssignFreeStaff(commands, p);
    } else {
      AssignFreeStaff(commands, developing.back());
    }
  }

  int BetaWeeks(const GameState&, std::string_view) const override { return testing_ ? weeks_ : 0; }
  bool Accept(const GameState&, const OfferTerms& terms) const override {
    return terms.advanceFee >= 0;
  }

 private:
  static constexpr int kReserve = 12;  // weeks of outgoings kept in the cash
  bool testing_;
  int weeks_;
};

// Staff rows handed out in order, a team at a time.
class StaffRows {
 public:
  explicit StaffRows(size_t count) : count_(count) {}
  size_t Left() const { return count_ - next_; }
  std::vector<int> Take(size_t wanted) {
    std::vector<int> rows;
    while (next_ < count_ && rows.size() < wanted) rows.push_back(static_cast<int>(next_++));
    return rows;
  }

 private:
  size_t count_;
  size_t next_ = 0;
};

class Greedy : public Strategy {
 public:
  explicit Greedy(bool testing) : testing_(testing) {}
  std::string_view Name() const override { return "greedy"; }

  void PlayWeek(CommandIssuer& commands) override {
    GameState& state = commands.State();
    // Projects that need work: those under contract first (they pay on release), then those
    // still being developed. A game waiting for a publisher needs nobody, so its team moves on.
    std::vector<int16_t> working = ProjectsInStages(state, {kStageContract});
    for (int16_t p : ProjectsInStages(state, {kStageDeveloping})) working.push_back(p);
    const size_t waiting = ProjectsInStages(state, {kStageReady}).size();

    // Hand out the whole staff again, a team to each project in that order.
    StaffRows programmers(state.Programmers.size()), designers(state.Designers.size());
    for (int16_t p : working)
      GiveTeam(commands, p, programmers.Take(kTeamProgrammers), designers.Take(kTeamDesigners));
    const bool teamLeft =
        programmers.Left() >= kTeamProgrammers && designers.Left() >= kTeamDesigners;
    if (teamLeft && working.size() < kTeams && waiting < kMaxWaiting) {
      const double spare = static_cast<double>(state.CurCash) - WeeklyCost(state) * kQualityReserve;
      if (const int16_t p = StartProject(commands, spare * kQualityShare)) {
        GiveTeam(commands, p, programmers.Take(kTeamProgrammers), designers.Take(kTeamDesigners));
        working.push_back(p);
      }
    }
    // Whoever is left over helps the first project; without one he waits.
    const int16_t helped = working.empty() ? 0 : working.front();
    GiveTeam(commands, helped, programmers.Take(programmers.Left()),
             designers.Take(designers.Left()));

    if (waiting < kMaxWaiting) Grow(commands);
  }

  int BetaWeeks(const GameState&, std::string_view) const override { return testing_ ? 2 : 0; }
  bool Accept(const GameState&, const OfferTerms& terms) const override {
    return terms.advanceFee >= 0;
  }

 private:
  // Hires one person towards two full teams, while the reserve allows: programmers and
  // designers in the teams' proportion, a tester for every two teams when it tests.
  void Grow(CommandIssuer& commands) const {
    const GameState& state = commands.State();
    const size_t programmers = state.Programmers.size(), designers = state.Designers.size();
    const size_t testers = state.Testers.size();
    if (testing_ && testers * 2 * (kTeamProgrammers + kTeamDesigners) < programmers + designers)
      HireBest(commands, StaffKind::kTester, kHireReserve, kMinSkill);
    else if (programmers < kTeams * kTeamProgrammers &&
             programmers * kTeamDesigners < (designers + 1) * kTeamProgrammers)
      HireBest(commands, StaffKind::kProgrammer, kHireReserve, kMinSkill);
    else if (designers < kTeams * kTeamDesigners)
      HireBest(commands, StaffKind::kDesigner, kHireReserve, kMinSkill);
  }

  static void GiveTeam(CommandIssuer& commands, int16_t project,
                       const std::vector<int>& programmers, const std::vector<int>& designers) {
    commands.Issue(ChooseTeamCommand{kSelectProgrammers, project, programmers});
    commands.Issue(ChooseTeamCommand{kSelectDesigners, project, designers});
  }

  static constexpr size_t kTeams = 2;  // projects developed side by side
  static constexpr size_t kTeamProgrammers = 2;
  static constexpr size_t kTeamDesigners = 1;
  static constexpr size_t kMaxWaiting = 2;  // waiting games: no new project, nobody hired
  static constexpr int kHireReserve = 26;   // weeks of outgoings a hire must leave in the cash
  static constexpr int kQualityReserve = 13;
  static constexpr double kQualityShare = 0.15;  // of the cash beyond the quality reserve
  static constexpr int16_t kMinSkill = 20;       // cheaper hands than this slow a team down
  bool testing_;
};

}  // namespace

std::unique_ptr<Strategy> MakeIdle() { return std::make_unique<Idle>(); }
std::unique_ptr<Strategy> MakeSteady(bool testing, int weeks) {
  return std::make_unique<Steady>(testing, weeks);
}
std::unique_ptr<Strategy> MakeGreedy(bool testing) { return std::make_unique<Greedy>(testing); }

std::unique_ptr<Strategy> MakeStrategy(std::string_view name) {
  bool testing = true;
  if (name.ends_with(kWithoutTesting)) {
    name.remove_suffix(kWithoutTesting.size());
    testing = false;
  }
  int weeks = kSteadyTestingWeeks;
  if (const size_t at = name.find(kTestingWeeks); at != std::string_view::npos) {
    const std::string_view number = name.substr(at + kTestingWeeks.size());
    const auto read = std::from_chars(number.data(), number.data() + number.size(), weeks);
    if (read.ec != std::errc() || read.ptr != number.data() + number.size() || weeks < 0 ||
        weeks > kMaxTypedTestingWeeks)
      return nullptr;
    name = name.substr(0, at);
    if (name != "steady") return nullptr;
  }
  if (name == "idle") return MakeIdle();
  if (name == "steady") return MakeSteady(testing, weeks);
  if (name == "greedy") return MakeGreedy(testing);
  if (name == "planner") return MakePlanner(testing);
  return nullptr;
}

std::vector<std::string> StrategyNames() { return {"idle", "steady", "greedy", "planner"}; }

}  // namespace kbx::autoplay
