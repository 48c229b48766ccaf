// Month names, dates, random words and random person names.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "files/sectioned_file.h"

namespace kbx {

// "January" … "December" for 1 to 12; the empty text otherwise.
std::string MonthName(int month);

// The date as the player sees it: 8-March-1981 for week 2 of March 1981.
std::string DateText(const CurDate& date);

// True when the one-character text `ch` is one of the characters of `set`.
bool IsCharIn(char ch, std::string_view set);

// A pronounceable word of 4 to 11 letters with a capital first letter.
std::string RandomWord(Random& rng);

// The name files as they stand at one moment, for many names: the candidates of a week look
// at the disk once, not once per name.
class NameFiles {
 public:
  explicit NameFiles(const GameState& state);  // the files of RandomPersonName
  std::string RandomPersonName(Random& rng) const;

 private:
  SectionedFile countries_, names_;
};

// A first and a last name from the name files named by state.CountryFile and state.NameFile
// (found by FindGameFile). Missing files or lists give empty name parts.
std::string RandomPersonName(GameState& state);

}  // namespace kbx
