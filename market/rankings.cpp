#include "market/rankings.h"

#include <algorithm>
#include <vector>

#include "core/genre.h"
#include "core/numbers.h"

namespace kbx {
namespace {

constexpr int kPlaces = 10;
constexpr std::string_view kCrLf = "\r\n";

// The ten places of a ranking: the largest keys among the games that pass the filter, and
// among equal keys the later game first. A key below -1 never takes a place.
template <typename Key, typename Filter>
std::vector<int16_t> Rank(const GameState& state, Key key, Filter passes) {
  std::vector<int16_t> games;
  for (int16_t k = 1; k <= state.GameCount(); ++k)
    if (passes(state.Games[k]) && key(state.Games[k]) >= -1) games.push_back(k);
  auto before = [&](int16_t a, int16_t b) {
    const int32_t ka = key(state.Games[a]), kb = key(state.Games[b]);
    return ka != kb ? ka > kb : a > b;
  };
  const size_t places = std::min<size_t>(kPlaces, games.size());
  std::partial_sort(games.begin(), games.begin() + static_cast<std::ptrdiff_t>(places), games.end(),
                    before);
  games.resize(places);
  return games;
}

std::string Stars(int16_t rating) { return std::string(std::max<int16_t>(rating, 0), '*'); }

// " Crc:12" while copies are left, " SOLD" afterwards. A circulation counts single copies,
// so the number carries no "K".
std::string Circulation(const MarketGame& g) {
  return g.Circulation != 0 ? " Crc:" + std::to_string(g.Circulation) : " SOLD";
}

std::string Genre(const MarketGame& g) {
  return " (" + GenreName(g.Action, g.Strategy, g.Logic) + ") ";
}

// The line's start: Name(Developer/Publisher)- and a blank.
std::string Head(const GameState& state, const MarketGame& g) {
  return g.Name + "(" + std::string(DeveloperName(state, g.Developer)) + "/" +
         std::string(PublisherName(state, g.Publisher)) + ")- ";
}

std::string TakingsLine(const GameState& state, const MarketGame& g) {
  return Head(state, g) + std::to_string(g.Takings) + Circulation(g) + Genre(g) + Stars(g.Rating);
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += kCrLf;
    text += lines[i];
  }
  return text;
}

template <typename Filter>
std::string TakingsRanking(const GameState& state, Filter passes) {
  std::vector<std::string> lines;
  for (int16_t k : Rank(
           state, [](const MarketGame& g) { return g.Takings; }, passes))
    lines.push_back(TakingsLine(state, state.Games[k]));
  return Join(lines);
}

}  // namespace

std::string_view DeveloperName(const GameState& state, int16_t developer) {
  if (developer < 0 || developer > kDeveloperCount) return {};
  return state.Developers[developer];
}

std::string_view PublisherName(const GameState& state, int16_t publisher) {
  if (publisher < 1 || publisher > kPublisherCount) return {};
  return state.Publishers[publisher].Name;
}

std::string Top10(const GameState& state) {
  return TakingsRanking(state, [](const MarketGame&) { return true; });
}

std::string Top10NBU(const GameState& state) {
  return TakingsRanking(state, [](const MarketGame& g) { return g.Circulation > 0; });
}

std::string Top10Publisher(const GameState& state, int16_t publisher) {
  return TakingsRanking(state,
                        [publisher](const MarketGame& g) { return g.Publisher == publisher; });
}

std::string Top10BS(const GameState& state) {
  std::vector<std::string> lines;
  for (int16_t k : Rank(
           state, [](const MarketGame& g) { return g.WeekSales; },
           [](const MarketGame& g) { return g.WeekSales > 0; })) {
    const MarketGame& g = state.Games[k];
    lines.push_back(Head(state, g) + std::to_string(g.WeekSales) + Genre(g) + Stars(g.Rating));
  }
  return Join(lines);
}

std::string GamesInformation(const GameState& state) {
  std::vector<std::string> lines;
  for (int16_t k = 1; k <= state.GameCount(); ++k) {
    const MarketGame& g = state.Games[k];
    if (g.Developer != 0) continue;
    const int32_t earned = ToInt32(static_cast<double>(g.Takings) * g.ProfitShare);
    lines.push_back(g.Name + "(" + std::string(PublisherName(state, g.Publisher)) + ") - " +
                    std::to_string(earned) + Circulation(g) + Genre(g) + Stars(g.Rating));
  }
  return Join(lines);
}

void ShowGamesInformation(const GameState& state, Frontend& frontend) {
  const std::string text = GamesInformation(state);
  if (text.empty())
    frontend.Message(kNoGamesMessage, kProgramTitle, Icon::kInformation);
  else
    frontend.Message(text, kGamesInformationTitle, Icon::kNone);
}

}  // namespace kbx
