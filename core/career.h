// The career's identity: which career a game is, made when a new game starts and kept beside
// every save, so that a career loaded back and played on is known as the same one (the Hall
// of Fame keeps one place for it). It draws no number from the game's generator.
#pragma once

#include <string>
#include <string_view>

namespace kbx {

struct CareerIdentity {
  // Lower-case hexadecimal digits; empty when the career has none.
  std::string id;
  // Set for a career loaded from a save that carried no identity: the same career may stand
  // anywhere under its player and firm names, so it is known by them as well.
  bool matchByName = false;
};

// A fresh identity, different for every new game on every machine.
CareerIdentity NewCareerIdentity();

// True when `id` could be an identity: 1 to 64 lower-case hexadecimal digits.
bool IsCareerId(std::string_view id);

}  // namespace kbx
