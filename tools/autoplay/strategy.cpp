#include "tools/autoplay/strategy.h"

#include <algorithm>

#include "core/hiring.h"
#include "core/names.h"
#include "core/new_project.h"
#include "core/selection.h"
#include "core/staff.h"
#include "sim/turn.h"

namespace kbx::autoplay {

namespace {

// Weekly outgoings as they stand: every wage plus the running costs.
int64_t WeeklyCost(const GameState& state) {
  int64_t cost = RunningCosts(state);
  for (const auto* staff : {&state.Programmers, &state.Designers, &state.Testers})
    for (const std::string& member : *staff) cost += DecodeStaff(member).Pay;
  return cost;
}

int CountStaff(const GameState& state, StaffKind kind) {
  return static_cast<int>(StaffOf(state, kind).size());
}

// Hires the candidate of `kind` with the most skill for his wage among those whose fee leaves
// `reserve` weeks of outgoings (with his own wage) in the cash. False when nobody fits.
bool HireBest(GameState& state, StaffKind kind, int reserveWeeks) {
  const Candidate* pool = CandidatePool(state, kind);
  int best = 0;
  for (int k = 1; k <= kCandidateCount; ++k) {
    const Candidate& c = pool[k];
    if (c.Name.starts_with("*")) continue;
    const int64_t outgoings = (WeeklyCost(state) + c.Pay + state.tuning.Maintenance) * reserveWeeks;
    if (state.CurCash - c.HireFee < outgoings) continue;
    if (best == 0 || c.Skill * pool[best].Pay > pool[best].Skill * c.Pay) best = k;
  }
  return best != 0 && HireCandidate(state, kind, best) == HireResult::kHired;
}

std::vector<int16_t> ProjectsInStages(const GameState& state, std::initializer_list<int> stages) {
  std::vector<int16_t> found;
  for (int16_t p = 1; p <= state.ProjCount(); ++p)
    if (std::find(stages.begin(), stages.end(), state.Projects[p].Stage) != stages.end())
      found.push_back(p);
  return found;
}

// Puts every free programmer and designer on project `p`.
void AssignFreeStaff(GameState& state, int16_t p) {
  for (int mode : {kSelectProgrammers, kSelectDesigners})
    ApplyStaffSelection(state, mode, p, FreeRows(state, mode));
}

bool HasFree(const GameState& state, int mode) { return !FreeRows(state, mode).empty(); }

// Starts a project that spends `quality` on quality, at the lowest technology allowed.
int16_t StartProject(GameState& state, double quality) {
  NewProjectInput input;
  const float action = static_cast<float>(state.rng.R());
  const float strategy = static_cast<float>(state.rng.R());
  const float logic = static_cast<float>(state.rng.R());
  if (auto shares = ComputeShares(action, strategy, logic)) input.shares = *shares;
  input.quality = std::max(0.0, quality);
  input.tech = TechMinimum(state);
  input.name = RandomWord(state.rng);
  return CreateProject(state, input).project;
}

class Idle : public Strategy {
 public:
  std::string_view Name() const override { return "idle"; }
  void PlayWeek(GameState&) override {}
  int BetaWeeks(const GameState&) const override { return 0; }
  bool Accept(const GameState&, const OfferTerms&) const override { return false; }
};

class Steady : public Strategy {
 public:
  std::string_view Name() const override { return "steady"; }

  void PlayWeek(GameState& state) override {
    if (CountStaff(state, StaffKind::kProgrammer) < 2)
      HireBest(state, StaffKind::kProgrammer, kReserve);
    if (CountStaff(state, StaffKind::kDesigner) < 1)
      HireBest(state, StaffKind::kDesigner, kReserve);
    if (CountStaff(state, StaffKind::kTester) < 1) HireBest(state, StaffKind::kTester, kReserve);

    const auto developing =
        ProjectsInStages(state, {kStageDeveloping, kStageContract, kStageReady});
    if (developing.empty()) {
      if (state.Programmers.empty() || state.Designers.empty()) return;
      const double spare = static_cast<double>(state.CurCash) - WeeklyCost(state) * kReserve;
      const int16_t p = StartProject(state, spare * 0.15);
      if (p != 0) AssignFreeStaff(state, p);
    } else {
      AssignFreeStaff(state, developing.back());
    }
  }

  int BetaWeeks(const GameState&) const override { return 3; }
  bool Accept(const GameState&, const OfferTerms& terms) const override {
    return terms.advanceFee >= 0;
  }

 private:
  static constexpr int kReserve = 12;  // weeks of outgoings kept in the cash
};

class Greedy : public Strategy {
 public:
  std::string_view Name() const override { return "greedy"; }

  void PlayWeek(GameState& state) override {
    // Grow the team as far as a short reserve allows: two programmers for each designer,
    // a tester for every three developers.
    for (int round = 0; round < 3; ++round) {
      const int programmers = CountStaff(state, StaffKind::kProgrammer);
      const int designers = CountStaff(state, StaffKind::kDesigner);
      const int testers = CountStaff(state, StaffKind::kTester);
      if (programmers <= 2 * designers)
        HireBest(state, StaffKind::kProgrammer, kReserve);
      else
        HireBest(state, StaffKind::kDesigner, kReserve);
      if (testers * 3 < programmers + designers) HireBest(state, StaffKind::kTester, kReserve);
    }
    // A new project for every free pair of hands.
    const double spare = static_cast<double>(state.CurCash) - WeeklyCost(state) * kReserve;
    if (spare > 0 && HasFree(state, kSelectProgrammers) && HasFree(state, kSelectDesigners)) {
      const int16_t p = StartProject(state, spare * 0.25);
      if (p != 0) AssignFreeStaff(state, p);
    }
  }

  int BetaWeeks(const GameState&) const override { return 1; }
  bool Accept(const GameState&, const OfferTerms&) const override { return true; }

 private:
  static constexpr int kReserve = 4;
};

}  // namespace

std::unique_ptr<Strategy> MakeIdle() { return std::make_unique<Idle>(); }
std::unique_ptr<Strategy> MakeSteady() { return std::make_unique<Steady>(); }
std::unique_ptr<Strategy> MakeGreedy() { return std::make_unique<Greedy>(); }

std::unique_ptr<Strategy> MakeStrategy(std::string_view name) {
  if (name == "idle") return MakeIdle();
  if (name == "steady") return MakeSteady();
  if (name == "greedy") return MakeGreedy();
  return nullptr;
}

std::vector<std::string> StrategyNames() { return {"idle", "steady", "greedy"}; }

}  // namespace kbx::autoplay
