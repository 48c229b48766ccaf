// One whole game played by an automatic player, without a window.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace kbx::autoplay {

struct PlayOptions {
  std::filesystem::path folder;      // game folder with kbx.ini and the name files
  std::filesystem::path dataFolder;  // name files the game folder lacks; may be empty
  std::string skill;                 // difficulty section, "<EASY>" …; empty: the one in kbx.ini
  std::string strategy = "steady";
  uint64_t seed = 1;
  int years = 20;  // the game stops after this many years, or at the Hall of Fame year
  std::filesystem::path journal;  // the career's journal is written here; empty: none
  std::string program;            // the version a journal names
};

struct PlayResult {
  uint64_t seed = 0;
  bool bankrupt = false;
  bool reachedHallOfFame = false;
  int weeks = 0;  // turns played
  CurDate end;
  int32_t cash = 0;
  int released = 0;  // the player's games on the market
  int32_t bestTakings = 0;
  int16_t bestStars = 0;
  // The stars of the games on the market at the end, 1 to 5 (index stars - 1): the firm's
  // own, and every game's; and what the firm's games took in all.
  std::array<int, 5> ownStars{};
  std::array<int, 5> allStars{};
  int64_t ownTakings = 0;
  History history;  // the firm's history: one row for every turn played
  // What of kbx.ini and the name files could not be read when the game began (the game goes on
  // without it, as a player's would), one sentence each.
  std::vector<std::string> contentProblems;
};

// Plays one game. kbx.ini and the name files are read, never written: the Hall of Fame and
// the difficulty choice are left alone. `state`, when given, receives the final game.
PlayResult PlayGame(const PlayOptions& options, GameState* finalState = nullptr);

}  // namespace kbx::autoplay
