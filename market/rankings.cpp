/*
 * Builds the market's top-ten rankings and the player's games list as tables, and shows them
 * through the frontend. Every ranking goes through Rank, which filters game indices and orders
 * them by a key; TakingsRanking or Top10BS then turns the chosen indices into rows whose cells
 * follow the column order. The cell helpers format circulation, genre, stars and firm names. The
 * firm names come from DeveloperName and PublisherName, which give an empty view for an index
 * outside their tables. Nothing here changes the state.
 */
#include "market/rankings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/genre.h"
#include "core/numbers.h"

namespace kbx {
namespace {

// Most places a ranking can have; when fewer games pass the filter, the ranking is shorter.
constexpr int kPlaces = 10;

// The ten places of a ranking: the largest keys among the games that pass the filter, and
// among equal keys the later game first. A key below -1 never takes a place.
template <typename Key, typename Filter>
std::vector<int16_t> Rank(const GameState& state, Key key, Filter passes) {
  std::vector<int16_t> games;
  // Games are indexed from 1 to GameCount, so slot 0 is never ranked.
  for (int16_t k = 1; k <= state.GameCount(); ++k)
    if (passes(state.Games[k]) && key(state.Games[k]) >= -1) games.push_back(k);
  // Orders by descending key, then by descending index; indices are unique, so the order is
  // strict, as partial_sort needs. Example: game 2 and game 7 both with key 50 put game 7 first.
  auto before = [&](int16_t a, int16_t b) {
    const int32_t ka = key(state.Games[a]), kb = key(state.Games[b]);
    return ka != kb ? ka > kb : a > b;
  };
  // With 4 passing games, places is 4, so partial_sort orders all of them and the resize below
  // keeps all four.
  const size_t places = std::min<size_t>(kPlaces, games.size());
  std::partial_sort(games.begin(), games.begin() + static_cast<std::ptrdiff_t>(places), games.end(),
                    before);
  // Drops the tail that partial_sort leaves unordered beyond the places.
  games.resize(places);
  return games;
}

// The cells are the pieces of a list's line, each as the line writes it; the blanks between
// the pieces become the gaps between the columns.

std::string Stars(int16_t rating) { return std::string(std::max<int16_t>(rating, 0), '*'); }

// "Crc:12" while copies are left, "SOLD" afterwards. A circulation counts single copies, so
// the number carries no "K".
std::string Circulation(const MarketGame& g) {
  return g.Circulation != 0 ? "Crc:" + std::to_string(g.Circulation) : "SOLD";
}

std::string Genre(const MarketGame& g) {
  // The genre name is built from the game's action, strategy and logic shares, passed in that
  // order.
  return "(" + GenreName(g.Action, g.Strategy, g.Logic) + ")";
}

// "(Developer/Publisher)-" after the game's name.
std::string Firms(const GameState& state, const MarketGame& g) {
  return "(" + std::string(DeveloperName(state, g.Developer)) + "/" +
         std::string(PublisherName(state, g.Publisher)) + ")-";
}

// Columns shared by the rankings and the games list, so their headers and alignment stay alike.
const TableColumn kGameColumn{"Game"};
const TableColumn kFirmsColumn{"Developer/Publisher"};
const TableColumn kCopiesLeftColumn{"Copies left", Align::kRight};
const TableColumn kGenreColumn{"Genre"};
const TableColumn kStarsColumn{"Stars"};

template <typename Filter>
Table TakingsRanking(const GameState& state, Filter passes) {
  Table table{std::string(kTop10Title),
              {},
              {kGameColumn,
               kFirmsColumn,
               {"Takings", Align::kRight},
               kCopiesLeftColumn,
               kGenreColumn,
               kStarsColumn},
              {}};
  // Each row's cells follow the order of the six columns above, so a new column needs its cell in
  // the same place.
  for (int16_t k : Rank(
           state, [](const MarketGame& g) { return g.Takings; }, passes)) {
    const MarketGame& g = state.Games[k];
    table.rows.push_back({g.Name, Firms(state, g), std::to_string(g.Takings), Circulation(g),
                          Genre(g), Stars(g.Rating)});
  }
  return table;
}

}  // namespace

std::string_view DeveloperName(const GameState& state, int16_t developer) {
  // Developer index 0 is accepted, unlike publisher 0; GamesInformation treats developer 0 as the
  // player's own games.
  if (developer < 0 || developer > kDeveloperCount) return {};
  return state.Developers[developer];
}

std::string_view PublisherName(const GameState& state, int16_t publisher) {
  // Publishers are numbered from 1, so 0 or any index past kPublisherCount gives an empty name.
  if (publisher < 1 || publisher > kPublisherCount) return {};
  return state.Publishers[publisher].Name;
}

Table Top10(const GameState& state) {
  return TakingsRanking(state, [](const MarketGame&) { return true; });
}

Table Top10NBU(const GameState& state) {
  // Games with Circulation 0, the sold-out ones, take no place.
  return TakingsRanking(state, [](const MarketGame& g) { return g.Circulation > 0; });
}

Table Top10Publisher(const GameState& state, int16_t publisher) {
  // The lambda captures the publisher by value and ranks only the games whose Publisher equals it.
  return TakingsRanking(state,
                        [publisher](const MarketGame& g) { return g.Publisher == publisher; });
}

Table Top10BS(const GameState& state) {
  Table table{
      std::string(kTop10Title),
      {},
      {kGameColumn, kFirmsColumn, {"Sold last week", Align::kRight}, kGenreColumn, kStarsColumn},
      {}};
  for (int16_t k : Rank(
           state, [](const MarketGame& g) { return g.WeekSales; },
           [](const MarketGame& g) { return g.WeekSales > 0; })) {
    const MarketGame& g = state.Games[k];
    table.rows.push_back(
        {g.Name, Firms(state, g), std::to_string(g.WeekSales), Genre(g), Stars(g.Rating)});
  }
  return table;
}

void ShowRanking(const Table& ranking, Frontend& frontend) {
  if (!ranking.rows.empty()) frontend.ShowTable(ranking);
}

Table GamesInformation(const GameState& state) {
  Table table{std::string(kGamesInformationTitle),
              {},
              {kGameColumn,
               {"Publisher"},
               {"Earned", Align::kRight},
               kCopiesLeftColumn,
               kGenreColumn,
               kStarsColumn},
              {}};
  for (int16_t k = 1; k <= state.GameCount(); ++k) {
    const MarketGame& g = state.Games[k];
    // Only games with developer 0, the player's, are listed, in index order, which is not sorted
    // by any key.
    if (g.Developer != 0) continue;
    // The firm's share of the takings; for example, Takings 1000 and ProfitShare 0.25 give 250.
    const int32_t earned = ToInt32(static_cast<double>(g.Takings) * g.ProfitShare);
    table.rows.push_back({g.Name, "(" + std::string(PublisherName(state, g.Publisher)) + ") -",
                          std::to_string(earned), Circulation(g), Genre(g), Stars(g.Rating)});
  }
  return table;
}

void ShowGamesInformation(const GameState& state, Frontend& frontend) {
  const Table table = GamesInformation(state);
  // An empty table is never shown; the message takes its place.
  if (table.rows.empty())
    frontend.Message(kNoGamesMessage, kProgramTitle, Icon::kInformation);
  else
    frontend.ShowTable(table);
}

}  // namespace kbx
