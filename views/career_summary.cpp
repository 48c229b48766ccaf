/*
 * Builds the end-of-career figures from the game state, its week history and the Hall of Fame, and
 * formats them as tables. CareerSummaryOf gathers the figures, and CareerSummaryTable turns them
 * into one row each. HallOfFameLists lists every stored difficulty section and marks this career's
 * place in the section being played.
 */
#include "views/career_summary.h"

#include <algorithm>
#include <vector>

#include "core/numbers.h"
#include "files/sectioned_file.h"
#include "files/tuning_file.h"
#include "sim/hall_of_fame.h"
#include "views/difficulty.h"

namespace kbx {

CareerSummary CareerSummaryOf(const GameState& state) {
  CareerSummary summary;
  summary.difficulty = DifficultyName(SkillSection(state));
  // The calendar has 4 weeks a month and 48 a year; for example, year kFirstYear+2, month 3, week
  // 2 gives (24+2)*4+1 = 105 weeks, which is 2 whole years. A date before the start counts as 0.
  const int weeks = ((state.curDate.Year - kFirstYear) * 12 + (state.curDate.Month - 1)) * 4 +
                    (state.curDate.Week - 1);
  summary.yearsPlayed = std::max(weeks, 0) / 48;
  for (int16_t k = 1; k <= state.GameCount(); ++k) {
    const MarketGame& game = state.Games[k];
    if (game.Developer != 0) continue;
    ++summary.gamesReleased;
    // A tie on takings keeps the earlier game, since only a strictly greater figure replaces it. A
    // price of 0 gives 0 copies instead of a division by zero.
    if (summary.bestGame.empty() || game.Takings > summary.bestGameTakings) {
      summary.bestGame = game.Name;
      summary.bestGameTakings = game.Takings;
      // Every copy sold adds the game's price to its takings.
      summary.bestGameCopies = game.Price > 0 ? game.Takings / game.Price : 0;
    }
  }
  // A year's profit stands in the budget's year totals of its last week.
  const std::vector<HistoryWeek>& rows = state.session.history.weeks;
  for (size_t w = 0; w < rows.size(); ++w) {
    const HistoryWeek& week = rows[w];
    // A year's last row is the one followed by a row of another year, or the final row of the
    // history.
    const bool lastOfYear = w + 1 == rows.size() || rows[w + 1].date.Year != week.date.Year;
    // The current year is skipped even at its last known week, since its totals are not final.
    if (!lastOfYear || week.date.Year == state.curDate.Year) continue;  // a year not yet over
    const int64_t profit = week.budget.TotalProfit.Year;
    if (!summary.bestYear || profit > summary.bestYearProfit) {
      summary.bestYear = week.date.Year;
      summary.bestYearProfit = profit;
    }
  }
  summary.cash = state.CurCash;
  summary.place = HallOfFamePlace(state);
  return summary;
}

Table CareerSummaryTable(const CareerSummary& summary, const std::string& firm) {
  Table table{"Career summary",
              "The career of " + firm +
                  " has reached the Hall of Fame year. The game goes on "
                  "from here; the Hall of Fame keeps the best this career reaches.",
              {{"Your career", Align::kLeft}, {"Result", Align::kRight}},
              {}};
  auto row = [&table](std::string what, std::string figure) {
    table.rows.push_back({std::move(what), std::move(figure)});
  };
  row("Difficulty", summary.difficulty);
  row("Years played", std::to_string(summary.yearsPlayed));
  row("Games released", GroupedText(summary.gamesReleased));
  row("Best game", summary.bestGame.empty()
                       ? std::string("none released")
                       : summary.bestGame + ": " + GroupedText(summary.bestGameCopies) +
                             " copies, " + GroupedText(summary.bestGameTakings) + "$ taken");
  row("Best year", summary.bestYear ? std::to_string(*summary.bestYear) + ": " +
                                          GroupedText(summary.bestYearProfit) + "$ profit"
                                    : std::string("not known"));
  row("Cash", GroupedText(summary.cash) + "$");
  row("Place in the Hall of Fame",
      summary.place > 0 ? std::to_string(summary.place) + " of " + std::to_string(kHallOfFamePlaces)
                        : std::string("none: the cash beat no place"));
  return table;
}

Table HallOfFameLists(const GameState& state) {
  const Content& content = state.session.content.Current();
  const std::string played = SkillSection(state);
  // The standard sections come first. The one played is added only when its header form is not
  // among them.
  std::vector<std::string> sections(std::begin(kDifficultySections), std::end(kDifficultySections));
  if (!played.empty() &&
      std::find(sections.begin(), sections.end(), SectionHeader(played)) == sections.end())
    sections.push_back(SectionHeader(played));
  Table table{"Hall Of Fame",
              "The ten best firms of each difficulty, by their cash in the Hall of Fame year. "
              "You play on " +
                  DifficultyName(played) + ".",
              {{"Difficulty"}, {"Place", Align::kRight}, {"Player/Firm"}, {"Cash", Align::kRight}},
              {}};
  const int place = HallOfFamePlace(state);
  for (const std::string& section : sections) {
    // Both sides go through SectionHeader, so bracketed and bare names compare equal.
    const bool current = SectionHeader(section) == SectionHeader(played);
    const std::vector<HallOfFameEntry>& places = content.PlacesOf(section);
    for (size_t i = 0; i < places.size(); ++i) {
      // place is 1-based, so row i matches it when i+1 equals it; a place of 0 marks no row.
      const bool mine = current && static_cast<int>(i) + 1 == place;
      // The difficulty name appears only on each section's first row.
      table.rows.push_back(
          {i == 0 ? DifficultyName(section) : std::string(), std::to_string(i + 1) + ".",
           places[i].holder + (mine ? "  (this career)" : ""), HallOfFameCashText(places[i].cash)});
    }
  }
  return table;
}

}  // namespace kbx
