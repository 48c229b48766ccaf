// Exhibitions and publishers' offers: at an exhibition the player shows games that are ready
// for announcement, publishers make offers, and an accepted offer puts a game under contract.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/frontend.h"
#include "core/game_state.h"

namespace kbx {

// Opens every exhibition that falls on the current month and week: announces it and lets the
// player choose which games ready for announcement to show.
void ExhibitionCheck(GameState& state, Frontend& frontend);

// Asks the publishers about the games on the chosen rows of the game list (ascending row
// order). Each row stays on the game listed on it, even after a game on an earlier row has
// been signed and left the list.
void ShowSelectedGames(GameState& state, Frontend& frontend, std::vector<int> rows);

// The chance that a publisher makes an offer for the project: fewer bugs, more quality and a
// technology close to the ceiling raise it; it is never below 0.01.
double OfferChance(const GameState& state, int16_t project);

// Asks publishers 1 to 10 in turn about the project; each one whose draw falls under the
// chance makes an offer. The asking stops when the player accepts one; true when he did.
bool AskPublishers(GameState& state, Frontend& frontend, int16_t project);

// The whole percentage shown for the firm's share of the price (0.456 gives 46): the share is
// single precision, and so is its product with 100; halves go to even.
int32_t OfferProfitPercent(float share);

// Draws the terms of publisher `publisher`'s offer for the project, in this order: advance
// fee, price, the firm's share, circulation.
OfferTerms DrawOfferTerms(GameState& state, int16_t publisher, int16_t project);

// The player agrees: the advance is paid (a negative one lowers the cash), the price, share
// and circulation are fixed, the publisher pays for the contract and the copies, and the
// project goes under contract. Refuses (changing nothing, returning why) terms for a
// publisher or a game the game does not have, or for a game not ready for announcement; empty
// when signed.
std::string AcceptOffer(GameState& state, Frontend& frontend, const OfferTerms& terms);

}  // namespace kbx
