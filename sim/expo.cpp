/*
 * Runs an exhibition week. ExhibitionCheck announces each exhibition due this week and lets the
 * player pick rows of ready games, and ShowSelectedGames passes each picked game to AskPublishers.
 * AskPublishers draws for each publisher in order against OfferChance, builds terms with
 * DrawOfferTerms and, on the player's yes, signs through AcceptOffer. The publisher and project of
 * the offer being made are left in session.OfferPublisher and OfferProject. Every draw comes from
 * state.rng, so the order of these calls fixes the sequence of random numbers used.
 */
#include "sim/expo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/budget.h"
#include "core/numbers.h"
#include "sim/selection.h"

namespace kbx {

void ExhibitionCheck(GameState& state, Frontend& frontend) {
  for (int16_t e = 1; e <= kExpoCount; ++e) {
    const Expo& expo = state.Expos[e];
    // Only month and week are compared, never the year, so an exhibition opens in every year. Two
    // exhibitions on the same week open one after the other.
    if (expo.Month != state.curDate.Month || expo.Week != state.curDate.Week) continue;
    frontend.Message("It is " + expo.Name +
                         " today! You have a unique chance to make contracts with publishers! "
                         "Select ready to announcement games to show them on this exposition!",
                     kProgramTitle, Icon::kNone);
    // With nothing ready the selection window is never opened for this exhibition.
    if (ReadyProjects(state).empty()) {
      frontend.Message("You haven't any games that ready for announcement", kProgramTitle,
                       Icon::kNone);
      continue;
    }
    state.session.SelectCaption = "Select games";
    const std::vector<int> rows = frontend.ChooseRows(Ask::kExpoGames, state.session.SelectCaption,
                                                      SelectionRows(state, kSelectGames));
    ShowSelectedGames(state, frontend, rows);
  }
}

void ShowSelectedGames(GameState& state, Frontend& frontend, std::vector<int> rows) {
  // Sorting and dropping duplicates makes each row count once and in ascending order, which the
  // running count of signed games depends on.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  int taken = 0;
  for (int row : rows) {
    // The count of games signed so far is passed along, so a later row still maps to the game
    // shown on it after earlier ones left the list. A row with no game gives 0 and is skipped.
    const int16_t project = ReadyProjectForRow(state, row, taken);
    if (project == 0) continue;
    if (AskPublishers(state, frontend, project)) ++taken;
  }
}

double OfferChance(const GameState& state, int16_t project) {
  const Project& p = state.Projects[project];
  const Tuning& t = state.tuning;
  // Without a technology ceiling (a broken kbx.ini) the technology term is left out.
  const double techShare = state.MaxTech != 0 ? static_cast<double>(p.Tech) / state.MaxTech : 0.0;
  const double chance = std::exp(-static_cast<double>(p.Bugs) * static_cast<double>(t.BugsMod)) +
                        p.Quality / 100.0 + static_cast<double>(t.KQual) +
                        techShare * static_cast<double>(t.KTech);
  // Example: 0 bugs gives 1, Quality 40 adds 0.4, and with KQual 0, Tech equal to MaxTech and
  // KTech 0.5 the sum is 1.9. The 0.01 floor keeps a small chance when negative tuning pushes the
  // sum to zero or below.
  return std::max(chance, 0.01);
}

bool AskPublishers(GameState& state, Frontend& frontend, int16_t project) {
  if (project < 1 || project > state.ProjCount()) return false;
  for (int16_t k = 1; k <= kPublisherCount; ++k) {
    if (OfferChance(state, project) > state.rng.R()) {
      state.session.OfferPublisher = k;
      state.session.OfferProject = project;
      const OfferTerms terms = DrawOfferTerms(state, k, project);
      // A declined offer moves on to the next publisher. An accepted offer that AcceptOffer
      // refuses ends the asking with a warning and false.
      if (frontend.Offer(terms)) {
        const std::string refusal = AcceptOffer(state, frontend, terms);
        if (refusal.empty()) return true;
        frontend.Message(refusal, "Error!", Icon::kWarning);
        return false;
      }
    }
  }
  return false;
}

int32_t OfferProfitPercent(float share) {
  const float percent = share * 100.0f;
  return ToInt32(percent);
}

OfferTerms DrawOfferTerms(GameState& state, int16_t publisher, int16_t project) {
  const Tuning& t = state.tuning;
  const double money = state.Publishers[publisher].Money;
  OfferTerms terms;
  terms.publisher = publisher;
  terms.project = project;
  terms.publisherName = state.Publishers[publisher].Name;
  terms.gameName = state.Projects[project].Name;
  // The advance fee and the circulation both scale with the publisher's Money, and the price lies
  // between MinPrice and MaxPrice.
  terms.advanceFee = ToInt32(money * static_cast<double>(t.PubAdvFee) * state.rng.R());
  const double range = static_cast<double>(t.MaxPrice) - static_cast<double>(t.MinPrice);
  terms.price = ToInt32(static_cast<double>(t.MinPrice) + range * state.rng.R());
  terms.share = state.rng.RF();
  terms.circulation = ToInt32(static_cast<double>(t.PubCrc) * money * state.rng.R());
  return terms;
}

std::string AcceptOffer(GameState& state, Frontend& frontend, const OfferTerms& terms) {
  if (terms.publisher < 1 || terms.publisher > kPublisherCount)
    return "There is no such publisher.";
  if (terms.project < 1 || terms.project > state.ProjCount()) return "There is no such game.";
  if (state.Projects[static_cast<size_t>(terms.project)].Stage != kStageReady)
    return "Only a game ready for announcement can be signed.";
  Project& p = state.Projects[terms.project];
  Publisher& publisher = state.Publishers[terms.publisher];
  p.Publisher = terms.publisher;
  p.Price = terms.price;
  publisher.Money = AddMoney(publisher.Money, -static_cast<int64_t>(terms.advanceFee));
  // The advance leaves the publisher's Money and is booked to the firm's Advances line, and the
  // cash shown is refreshed at once.
  Earn(state, &BudgetTable::Advances, terms.advanceFee);
  frontend.ShowCash(CashText(state.CurCash));
  p.Stage = kStageContract;
  p.ProfitShare = terms.share;
  p.Circulation = terms.circulation;
  // The publisher also pays for making the copies.
  const double factors =
      static_cast<double>(state.tuning.PubAdvFee) + static_cast<double>(state.tuning.PubCrc);
  // The copies cost circulation / (PubAdvFee + PubCrc). For example, circulation 3000 with factors
  // summing to 1.5 takes 2000 from the publisher. A zero circulation costs nothing and skips the
  // division.
  const double copies = terms.circulation == 0 ? 0.0 : terms.circulation / factors;
  publisher.Money = ToInt32(static_cast<double>(publisher.Money) - copies);
  return {};
}

}  // namespace kbx
