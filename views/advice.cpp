#include "views/advice.h"

#include <cmath>

#include "core/numbers.h"
#include "core/staff.h"
#include "market/estimates.h"
#include "sim/outlook.h"

namespace kbx {

namespace {

using Rule = std::optional<std::string> (*)(const AdviceFacts&);

std::optional<std::string> CashBeforeExhibition(const AdviceFacts& f) {
  if (f.cashSafe) return std::nullopt;
  const std::string lasts = f.cashWeeks == 0 ? std::string("The cash will not last the week")
                                             : "The cash lasts about " + WeeksText(f.cashWeeks);
  if (f.weeksToExhibition) {
    if (f.cashWeeks >= *f.weeksToExhibition) return std::nullopt;
    return lasts + ", but " + f.exhibitionName + " is " + WeeksText(*f.weeksToExhibition) +
           " away: let staff go or spend less until a contract pays.";
  }
  if (f.cashWeeks >= kShortCash) return std::nullopt;
  return lasts + " at this week's costs: let staff go or spend less.";
}

std::optional<std::string> ProjectWithNobody(const AdviceFacts& f) {
  if (f.projectsWithNobody.empty()) return std::nullopt;
  return "Nobody works on " + f.projectsWithNobody.front() +
         ": it makes no progress until you give it programmers and designers.";
}

std::optional<std::string> StockFailsQuality(const AdviceFacts& f) {
  for (const StockGameShares& g : f.stock)
    if (g.qualityShare && *g.qualityShare < kAlmostNoBuyers)
      return g.name + " passes " + PercentText(*g.qualityShare) +
             " of the buyers' quality tests: its quality is below their mark, so it hardly "
             "sells. Spend more on quality in the next project.";
  return std::nullopt;
}

std::optional<std::string> StockFailsPrice(const AdviceFacts& f) {
  for (const StockGameShares& g : f.stock)
    if (g.priceShare && *g.priceShare < kAlmostNoBuyers)
      return "The price of " + g.name + " passes only " + PercentText(*g.priceShare) +
             " of the buyers' price tests: weigh the price of the next offer.";
  return std::nullopt;
}

std::optional<std::string> ReadyGameWaits(const AdviceFacts& f) {
  if (f.readyGames.empty() || !f.weeksToExhibition || *f.weeksToExhibition <= kLongWait)
    return std::nullopt;
  return f.readyGames.front() + " is ready, but " + f.exhibitionName + " is " +
         WeeksText(*f.weeksToExhibition) +
         " away, and its technology ages every week: start the next project meanwhile.";
}

std::optional<std::string> NoProject(const AdviceFacts& f) {
  if (f.projectUnderWay) return std::nullopt;
  if (!f.anyStaff)
    return "No game is being made: hire programmers and designers (Hire staff), then start a "
           "project under Projects.";
  return "No game is being made: start a project under Projects and give it your staff.";
}

struct Entry {
  AdviceKind kind;
  Rule rule;
};

// The rules, most urgent first.
constexpr Entry kRules[] = {
    {AdviceKind::kCashBeforeExhibition, CashBeforeExhibition},
    {AdviceKind::kProjectWithNobody, ProjectWithNobody},
    {AdviceKind::kStockFailsQuality, StockFailsQuality},
    {AdviceKind::kStockFailsPrice, StockFailsPrice},
    {AdviceKind::kReadyGameWaits, ReadyGameWaits},
    {AdviceKind::kNoProject, NoProject},
};

}  // namespace

Advice PickAdvice(const AdviceFacts& facts) {
  for (const Entry& entry : kRules)
    if (std::optional<std::string> text = entry.rule(facts)) return {entry.kind, std::move(*text)};
  return {AdviceKind::kNothing, "Nothing needs you this week."};
}

AdviceFacts AdviceFactsOf(const GameState& state) {
  AdviceFacts facts;
  const CashRunway runway = EstimateRunway(state);
  facts.cashSafe = runway.safe;
  facts.cashWeeks = runway.weeks;
  if (const std::optional<NextExhibition> next = FindNextExhibition(state)) {
    facts.weeksToExhibition = next->weeksAway;
    facts.exhibitionName = next->name;
  }
  for (int16_t i = 1; i <= state.ProjCount(); ++i) {
    const Project& p = state.Projects[i];
    if (p.Stage == kStageReady) facts.readyGames.push_back(p.Name);
    if (p.Stage != kStageReleased) facts.projectUnderWay = true;
    if (p.Stage != kStageDeveloping && p.Stage != kStageContract) continue;
    const TeamPace pace = PaceOf(state, i);
    if (pace.programming == 0 && pace.design == 0) facts.projectsWithNobody.push_back(p.Name);
  }
  facts.anyStaff = !state.Programmers.empty() || !state.Designers.empty() || !state.Testers.empty();
  // The price and quality tests are simple enough for their shares to be exact. A test whose
  // weight is 0 or less wins a game no buyer, so its share is no advice.
  const Tuning& t = state.tuning;
  for (int16_t g = 1; g <= state.GameCount(); ++g) {
    const MarketGame& game = state.Games[g];
    if (game.Developer != 0 || game.Circulation <= 0) continue;
    StockGameShares& shares = facts.stock.emplace_back(StockGameShares{game.Name, {}, {}});
    if (t.SPrice > 0) shares.priceShare = PricePassShare(game.Price, t);
    if (t.SQual > 0) shares.qualityShare = QualityPassShare(game.Quality);
  }
  return facts;
}

}  // namespace kbx
