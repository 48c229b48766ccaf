// Fuzzes the tuning of a difficulty section: any section text is read as kbx.ini reads it and
// checked. A tuning the check accepts must keep every promise the check makes: the fees,
// wages, buyer count, scores and technology ceiling it bounds come out exact, never stopped
// at a field's edge, and a market week, an offer and the running costs work with it.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "core/numbers.h"
#include "core/tuning.h"
#include "files/tuning_check.h"
#include "files/tuning_file.h"
#include "fuzz/fuzz_support.h"
#include "market/review.h"
#include "market/sales.h"
#include "sim/expo.h"
#include "sim/new_game.h"
#include "sim/turn.h"

using kbx::fuzz::Check;

namespace {

// The candidates' fees and wages lie between half and one and a half times Skill × factor.
void CheckCandidates(const kbx::GameState& state) {
  const kbx::Tuning& t = state.tuning;
  auto within = [](const kbx::Candidate& c, int16_t feeFactor, int16_t payFactor) {
    const double fee = static_cast<double>(c.Skill) * feeFactor;
    const double pay = static_cast<double>(c.Skill) * payFactor;
    return c.HireFee >= std::floor(fee * 0.5) && c.HireFee <= fee * 1.5 &&
           c.Pay >= std::floor(pay * 0.5) && c.Pay <= pay * 1.5;
  };
  for (int i = 1; i <= kbx::kCandidateCount; ++i) {
    Check(within(state.PrgCandidates[i], t.PrgAPay, t.PrgPay), "programmers' terms are exact");
    Check(within(state.DesCandidates[i], t.DesAPay, t.DesPay), "designers' terms are exact");
    Check(within(state.QACandidates[i], t.QAAPay, t.QAPay), "testers' terms are exact");
  }
}

// A game in stock that passes, or fails, every test of a buyer or a reviewer.
kbx::MarketGame Game(bool pleasing, int32_t price, int16_t tech) {
  kbx::MarketGame g;
  g.Name = pleasing ? "Best" : "Worst";
  g.Quality = pleasing ? 1 : 0;
  g.Tech = tech;
  g.Publisher = 1;
  g.Action = g.Logic = g.Strategy = pleasing ? 1.0f : 0.0f;
  g.Price = price;
  g.ProfitShare = 0.5f;
  g.Circulation = 1000;
  g.Developer = 0;
  g.BugFactor = pleasing ? 1.0f : 0.0f;  // a game free of bugs pleases
  g.Rating = 5;
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path& folder = kbx::fuzz::ScratchFolder::Path();
  kbx::fuzz::WriteFile(folder / "kbx.ini", "<T>\r\n" + std::string(body));
  const kbx::Tuning t = kbx::ReadTuning(folder / "kbx.ini", "<T>");
  const std::vector<std::string> problems = kbx::CheckTuning(t, "<T>");
  for (const std::string& problem : problems)
    Check(problem.rfind("kbx.ini, section <T>: ", 0) == 0, "a problem names file and section");
  if (!problems.empty()) return 0;

  kbx::GameState state;
  state.session.folder = folder;  // no name files: the names are blank, the numbers are what counts
  state.rng.Seed(kbx::fuzz::Hash(body));
  state.tuning = t;
  state.MaxTech = t.MaxTech;
  state.CurCash = t.CurCash;

  kbx::AddPrg(state);
  CheckCandidates(state);

  // The technology ceiling grows for the whole checked span without reaching an edge.
  int64_t ceiling = state.MaxTech;
  for (int week = 0; week < kbx::kTuningCheckYears * 48; ++week) ceiling += t.TechSpeed;
  Check(ceiling >= 1 && ceiling <= INT16_MAX, "the technology ceiling stays in its field");

  // Ten games in stock bring NPeople × 10 buyers, exactly.
  for (int i = 0; i < 10; ++i) state.Games.push_back(Game(i % 2 == 0, t.MinPrice, 0));
  Check(kbx::SalesBuyerCount(state) == t.NPeople * 10, "the buyer count is exact");

  // A reviewer pleased by everything gives the top score, and the stars follow from it
  // without any sum stopping at an edge.
  state.Reviewers[1] = kbx::Reviewer{"", 1, 1, 1, 0.5f, 0.5f, 0.5f, -1, 0.5f, -1, 0.5f};
  state.Publishers[1].Reputation = 0.5f;
  state.Games[1] = Game(true, t.MinPrice, state.MaxTech);
  const int64_t top = 3 * int64_t{t.SGenre} + t.SRepPub + t.SQual + t.STech + t.SBugs;
  Check(kbx::ReviewerScore(state, 1, 1) == top, "a reviewer's score is exact");
  for (int64_t best : {int64_t{0}, top < 0 ? int64_t{0} : top}) {
    const double exact = std::floor(5.0 * static_cast<double>(best) / static_cast<double>(top + 1));
    Check(kbx::ReviewStars(t, static_cast<int16_t>(best)) == exact + 1, "the stars are exact");
  }

  // A week of the market with a few buyers, an offer and the running costs.
  if (t.NPeople <= 50) kbx::Sales(state);
  state.Projects.push_back(kbx::Project{});
  state.Publishers[2].Money = 50000;
  const kbx::OfferTerms terms = kbx::DrawOfferTerms(state, 2, 1);
  Check(terms.circulation >= 0, "a publisher offers no negative circulation");
  Check(terms.price >= t.MinPrice && terms.price <= t.MaxPrice, "the price lies in its range");
  state.Programmers.assign(100, kbx::StaffMember{.Name = "A", .Skill = 1, .Pay = 1});
  Check(
      kbx::RunningCosts(state) == kbx::Clamp32(int64_t{t.TechCash} + int64_t{100} * t.Maintenance),
      "the running costs are the fixed cost and 100 wages of upkeep");
  return 0;
}
