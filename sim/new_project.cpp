#include "sim/new_project.h"

#include <algorithm>
#include <cmath>

#include "core/budget.h"
#include "core/numbers.h"

namespace kbx {

namespace {

std::optional<std::string> Changed(std::string text, std::string_view original) {
  if (text == original) return std::nullopt;
  return text;
}

}  // namespace

std::optional<std::string> GenreBoxRest(std::string_view text) {
  if (Val(text) < 0) return std::string("0");
  return std::nullopt;
}

std::optional<std::string> QualityBoxRest(std::string_view text, int32_t cash) {
  const double value = Val(text);
  if (value < 0) return std::string("0");
  // With negative cash the two limits contradict each other; the box then rests at 0 and OK
  // refuses the project.
  const int32_t most = std::max<int32_t>(cash, 0);
  if (value > most) return Changed(std::to_string(most), text);
  return std::nullopt;
}

std::optional<std::string> TechBoxRest(std::string_view text, int t0) {
  // Above the minimum of 100 and T0 the last digit goes; below T0 the value is raised to it.
  // When T0 is above 100 both limits meet at T0, where the box rests.
  const double most = std::max(100, t0);
  std::string current(text);
  // Each cut divides by ten, so a 32-bit number is cut back within ten steps.
  for (int step = 0; step < 32; ++step) {
    const double value = Val(current);
    if (value > most) {
      current = std::to_string(ToInt32(value) / 10);
    } else if (value < t0) {
      current = std::to_string(t0);
    } else {
      break;
    }
  }
  return Changed(std::move(current), text);
}

int TechMinimum(const GameState& state) {
  if (state.MaxTech <= 0) return 0;
  return static_cast<int>(Clamp32(Int(static_cast<double>(state.CurTech) / state.MaxTech * 100)));
}

std::optional<GenreShares> ComputeShares(double action, double strategy, double logic) {
  double sum = action + strategy + logic;
  if (sum == 0) return std::nullopt;
  if (!std::isfinite(sum)) {
    // Three huge values: compare them relative to the largest so the sum stays finite.
    const double largest = std::max({std::fabs(action), std::fabs(strategy), std::fabs(logic)});
    action /= largest;
    strategy /= largest;
    logic /= largest;
    sum = action + strategy + logic;
  }
  GenreShares shares;
  shares.Action = static_cast<float>(action / sum);
  shares.Logic = static_cast<float>(logic / sum);
  shares.Strategy = static_cast<float>(strategy / sum);
  return shares;
}

int32_t QualityPercent(const GameState& state, double quality) {
  const double bought =
      100 * (1 - std::pow(static_cast<double>(state.tuning.QualExp), -quality / 5000));
  return Clamp32(Int(bought));
}

std::string QualityLabel(const GameState& state, double quality) {
  return std::to_string(QualityPercent(state, quality)) + "%";
}

ProjectPoints CalcPoints(const GameState& state, const NewProjectInput& input) {
  const Tuning& t = state.tuning;
  const GenreShares& s = input.shares;
  // Shares and balances are single precision, and so is their weighted sum: a half-action,
  // half-strategy mix with balances 0.7 and 0.4 needs 550 points out of 1000, not 549.
  const float programming =
      (s.Action * t.ActionBalance + s.Logic * t.LogicBalance + s.Strategy * t.StrategyBalance) *
      static_cast<float>(t.BasePoints);
  int64_t prg = Int(programming);
  int64_t des = t.BasePoints - prg;
  des += Int(input.quality * t.QualPtsMod);
  const int64_t bonus = Int(static_cast<double>(state.MaxTech) * (input.tech - TechMinimum(state)) /
                            100 * t.TechPtsMod);
  prg += bonus;
  if (input.compatible) prg += bonus;
  return {Clamp32(prg), Clamp32(des)};
}

std::string ProjectName(std::string_view typed) {
  std::string name;
  for (char c : typed)
    if (c != '\r' && c != '\n') name += c;
  return name;
}

std::string NewProjectInputRefusal(const GameState& state, const NewProjectInput& input) {
  const GenreShares& s = input.shares;
  const auto share = [](float x) { return std::isfinite(x) && x >= 0 && x <= 1; };
  if (!share(s.Action) || !share(s.Strategy) || !share(s.Logic) ||
      std::fabs(static_cast<double>(s.Action) + s.Strategy + s.Logic - 1) > 1e-3)
    return "The shares of action, strategy and logic must each lie between 0 and 1 and add up "
           "to 1.";
  if (!std::isfinite(input.quality) || input.quality < 0)
    return "The money spent on quality cannot be less than 0$.";
  // The technology box rests between the firm's own technology and 100%, or at the firm's
  // own when that is above 100%.
  const int low = TechMinimum(state);
  const int high = std::max(low, 100);
  if (!std::isfinite(input.tech) || input.tech < low || input.tech > high)
    return "The technology must lie between " + std::to_string(low) + "% and " +
           std::to_string(high) + "%.";
  return {};
}

NewProjectResult CreateProject(GameState& state, const NewProjectInput& input) {
  if (std::string refusal = NewProjectInputRefusal(state, input); !refusal.empty())
    return {0, std::move(refusal)};
  if (input.quality > state.CurCash) return {0, std::string(kCannotAffordQuality)};
  if (state.ProjCount() >= kMaxProjects)
    return {0, "The firm already has " + std::to_string(kMaxProjects) +
                   " projects; there is no room for another one."};

  const ProjectPoints points = CalcPoints(state, input);
  Spend(state, &BudgetTable::ProjectDeveloping, Clamp32(Int(input.quality)));

  Project project;
  project.Name = ProjectName(input.name);
  project.PrgNeeded = points.Prg;
  project.DesNeeded = points.Des;
  project.Quality = QualityPercent(state, input.quality);
  project.Tech = Clamp32(Int(input.tech / 100 * state.MaxTech));
  project.Action = input.shares.Action;
  project.Strategy = input.shares.Strategy;
  project.Logic = input.shares.Logic;
  project.Compatible = input.compatible ? -1 : 0;
  state.Projects.push_back(std::move(project));
  return {state.ProjCount(), {}};
}

}  // namespace kbx
