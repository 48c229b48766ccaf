/*
 * Names the genre of a mix through a chain of threshold tests in which each later match overwrites
 * the name.
 */
#include "core/genre.h"

namespace kbx {

std::string GenreName(float action, float strategy, float logic) {
  const double a = action, s = strategy, l = logic;
  std::string name;
  if (a > 0.8) name = "Shooter";
  if (l > 0.8) name = "Puzzle";
  if (s > 0.8) name = "Wargame";
  // Action 0.9 with logic 0.4 first gets "Shooter", then "Arcade" here; only a mix that matches
  // nothing stays "Mix".
  if (a > 0.5) {
    if (l > 0.3) name = "Arcade";
    if (s > 0.3) name = "Squad command";
    if (name.empty()) name = "Simulator";
  }
  if (l > 0.5) {
    if (a > 0.3) name = "Action RPG";
    if (s > 0.3) name = "Classic RPG";
    if (name.empty()) name = "Adventure";
  }
  if (s > 0.5) {
    if (l > 0.3) name = "TBS";
    if (a > 0.3) name = "RTS";
    if (name.empty()) name = "Tactics";
  }
  if (name.empty()) name = "Mix";
  return name;
}

}  // namespace kbx
