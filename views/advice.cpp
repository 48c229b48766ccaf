/*
 * AdviceFactsOf reads the game into plain figures: the cash runway, the next exhibition, projects
 * by stage, idle teams, projects that need a tester, and the pass shares of the newest own game.
 * PickAdvice then tries the rules of kRules in order and returns the first sentence one of them
 * makes, with its kind. Each rule reads only an AdviceFacts and returns nullopt when it does not
 * apply, so the order of kRules alone decides which remark wins when several apply.
 */
#include "views/advice.h"

#include <cmath>

#include "core/numbers.h"
#include "market/estimates.h"
#include "sim/development.h"
#include "sim/outlook.h"
#include "sim/project_outlook.h"

namespace kbx {

namespace {

using Rule = std::optional<std::string> (*)(const AdviceFacts&);

std::optional<std::string> CashBeforeExhibition(const AdviceFacts& f) {
  if (f.cashSafe) return std::nullopt;
  // A runway of 0 weeks gets its own wording; any other count goes through WeeksText.
  const std::string lasts = f.cashWeeks == 0 ? std::string("The cash will not last the week")
                                             : "The cash lasts about " + WeeksText(f.cashWeeks);
  // With a dated exhibition the warning depends only on reaching it: 3 weeks of cash with the
  // exhibition 5 away warns, while 5 and 5 says nothing.
  if (f.weeksToExhibition) {
    if (f.cashWeeks >= *f.weeksToExhibition) return std::nullopt;
    return lasts + ", but " + f.exhibitionName + " is " + WeeksText(*f.weeksToExhibition) +
           " away: let staff go or spend less until a contract pays.";
  }
  // Without a date the fixed limit applies: 7 weeks warns, 8 does not.
  if (f.cashWeeks >= kShortCash) return std::nullopt;
  return lasts + " at this week's costs: let staff go or spend less.";
}

std::optional<std::string> ProjectWithNobody(const AdviceFacts& f) {
  // Only the first project found is named.
  if (f.projectsWithNobody.empty()) return std::nullopt;
  return "Nobody works on " + f.projectsWithNobody.front() +
         ": it makes no progress until you give it programmers and designers.";
}

// Only exactly 1 takes the singular, so 0 reads "0 programmers".
std::string Count(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string Members(const IdleTeam& t) {
  std::string text;
  if (t.programmers > 0) text = Count(t.programmers, "programmer", "programmers");
  // " and " is added only when both counts are positive; for example, 2 and 1 gives "2 programmers
  // and 1 designer".
  if (t.programmers > 0 && t.designers > 0) text += " and ";
  if (t.designers > 0) text += Count(t.designers, "designer", "designers");
  return text;
}

std::optional<std::string> IdleStaff(const AdviceFacts& f) {
  // The first team with anyone in it gives the sentence, and IdleStaffOf puts the team with no
  // project first.
  for (const IdleTeam& t : f.idle) {
    if (t.programmers + t.designers <= 0) continue;
    // A team of exactly one person takes the singular verbs and "him"; every larger team takes
    // "them".
    const bool one = t.programmers + t.designers == 1;
    const std::string makes = one ? " makes nothing" : " make nothing";
    if (t.project.empty())
      return Members(t) + (one ? " has" : " have") + " no project and" + makes +
             ": start one under Projects, or put " + (one ? "him" : "them") + " on one.";
    if (t.waitsForContract)
      return Members(t) + " on " + t.project + makes +
             " until it is signed at an exhibition: put " + (one ? "him" : "them") +
             " on another project meanwhile.";
    return Members(t) + " on " + t.project + (one ? " has finished his" : " have finished their") +
           " part of it and" + makes + ": put " + (one ? "him" : "them") + " on another project.";
  }
  return std::nullopt;
}

std::optional<std::string> NoTesterSoon(const AdviceFacts& f) {
  if (f.testerNeeded.empty()) return std::nullopt;
  const TesterNeeded& t = f.testerNeeded.front();
  return t.project + " finishes development in about " + WeeksText(t.weeks) +
         " and no tester is free: hire one (Hire staff) before then, or its beta-testing "
         "removes no bugs.";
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
  // A dated exhibition is required and must be more than kLongWait weeks away: 4 weeks says
  // nothing, 5 warns.
  if (f.readyGames.empty() || !f.weeksToExhibition || *f.weeksToExhibition <= kLongWait)
    return std::nullopt;
  return f.readyGames.front() + " is ready, but " + f.exhibitionName + " is " +
         WeeksText(*f.weeksToExhibition) + " away, and its technology ages every week.";
}

std::optional<std::string> NoProject(const AdviceFacts& f) {
  // projectUnderWay is set by any project not yet released.
  if (f.projectUnderWay) return std::nullopt;
  if (!f.anyStaff)
    return "No game is being made: hire programmers and designers (Hire staff), then start a "
           "project under Projects.";
  return "No game is being made: start a project under Projects and give it your staff.";
}

// Pairs a rule with its kind, so PickAdvice can report which rule spoke.
struct Entry {
  AdviceKind kind;
  Rule rule;
};

// The rules, most urgent first.
constexpr Entry kRules[] = {
    {AdviceKind::kProjectWithNobody, ProjectWithNobody},
    {AdviceKind::kIdleStaff, IdleStaff},
    {AdviceKind::kNoTesterSoon, NoTesterSoon},
    {AdviceKind::kCashBeforeExhibition, CashBeforeExhibition},
    {AdviceKind::kReadyGameWaits, ReadyGameWaits},
    {AdviceKind::kStockFailsQuality, StockFailsQuality},
    {AdviceKind::kStockFailsPrice, StockFailsPrice},
    {AdviceKind::kNoProject, NoProject},
};

// Who makes no points this week: staff with no project, the team of a game waiting to be
// signed, and members whose part of their project is done.
void IdleStaffOf(const GameState& state, AdviceFacts& facts) {
  IdleTeam free;
  // Indexed by project number; slot 0 stays empty because staff with no project go to `free`.
  std::vector<IdleTeam> onProjects(static_cast<size_t>(state.ProjCount()) + 1);
  auto count = [&](const std::vector<StaffMember>& staff, bool programmer) {
    for (const StaffMember& m : staff) {
      IdleTeam* team = nullptr;
      // A project number outside 1..ProjCount() puts the member in no team.
      if (m.Project == 0) {
        team = &free;
      } else if (m.Project >= 1 && m.Project <= state.ProjCount()) {
        const Project& p = state.Projects[m.Project];
        // Under contract, a part is done at the full points needed; before that, it is done at the
        // announcement cap.
        const bool partDone =
            programmer
                ? p.PrgDone >= (p.Stage == kStageContract ? p.PrgNeeded : PrgAnnounceCap(state, p))
                : p.DesDone >= (p.Stage == kStageContract ? p.DesNeeded : DesAnnounceCap(state, p));
        const bool working = p.Stage == kStageDeveloping || p.Stage == kStageContract;
        // Everyone on a ready project counts as idle. On a working project, only those whose part
        // is done count. Staff on projects in any other stage are not counted.
        if (p.Stage == kStageReady || (working && partDone)) {
          team = &onProjects[static_cast<size_t>(m.Project)];
          team->project = p.Name;
          // Before a contract their part stops at the announcement level.
          team->waitsForContract = p.Stage != kStageContract;
        }
      }
      if (team != nullptr) ++(programmer ? team->programmers : team->designers);
    }
  };
  // Both calls fill the same teams, so one IdleTeam holds a project's programmers and designers
  // together.
  count(state.Programmers, true);
  count(state.Designers, false);
  if (free.programmers + free.designers > 0) facts.idle.push_back(free);
  // Project teams follow in project-number order, after the team with no project.
  for (const IdleTeam& team : onProjects)
    if (team.programmers + team.designers > 0) facts.idle.push_back(team);
}

}  // namespace

Advice PickAdvice(const AdviceFacts& facts) {
  for (const Entry& entry : kRules)
    if (std::optional<std::string> text = entry.rule(facts)) return {entry.kind, std::move(*text)};
  return {AdviceKind::kNothing, "Nothing needs you this week."};
}

AdviceFacts AdviceFactsOf(const GameState& state) {
  AdviceFacts facts;
  // cashWeeks keeps the runway's count even when safe; only CashBeforeExhibition reads it, and
  // only when not safe.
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
    // Only projects in development or under contract can be "with nobody"; a ready project has no
    // pace to check.
    if (p.Stage != kStageDeveloping && p.Stage != kStageContract) continue;
    const TeamPace pace = PaceOf(state, i);
    if (pace.programming == 0 && pace.design == 0) facts.projectsWithNobody.push_back(p.Name);
  }
  // Testers count as staff here, so a firm with only testers gets the shorter NoProject sentence.
  facts.anyStaff = !state.Programmers.empty() || !state.Designers.empty() || !state.Testers.empty();
  IdleStaffOf(state, facts);
  const bool testerFree = FreeTesters(state).testers > 0;
  // When any tester is free, the loop condition fails at once and testerNeeded stays empty.
  for (int16_t i = 1; i <= state.ProjCount() && !testerFree; ++i) {
    const Project& p = state.Projects[i];
    if (p.Stage != kStageContract) continue;
    const ProjectDates dates = DatesWithTeam(state, p, ProjectTeam(state, i));
    // A project with no estimated end date is skipped; one ending in 6 weeks or fewer is listed.
    if (dates.developmentEnds && dates.developmentEnds->weeks <= kTesterWarningWeeks)
      facts.testerNeeded.push_back({p.Name, dates.developmentEnds->weeks});
  }
  // The price and quality tests are simple enough for their shares to be exact. A test whose
  // weight is 0 or less wins a game no buyer, so its share is no advice.
  const Tuning& t = state.tuning;
  // The own game with the highest index is kept, so later entries replace earlier ones.
  int16_t newest = 0;
  for (int16_t g = 1; g <= state.GameCount(); ++g)
    if (state.Games[g].Developer == 0) newest = g;
  // A game with no copies in circulation adds no entry, so both stock rules stay silent.
  if (newest != 0 && state.Games[newest].Circulation > 0) {
    const MarketGame& game = state.Games[newest];
    StockGameShares& shares = facts.stock.emplace_back(StockGameShares{game.Name, {}, {}});
    // A share left as nullopt because its weight is 0 or less never triggers StockFailsPrice or
    // StockFailsQuality.
    if (t.SPrice > 0) shares.priceShare = PricePassShare(game.Price, t);
    if (t.SQual > 0) shares.qualityShare = QualityPassShare(game.Quality);
  }
  return facts;
}

}  // namespace kbx
