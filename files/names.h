// Random person names from the name files that kbx.ini names.
#pragma once

#include <string>

#include "core/game_state.h"
#include "files/sectioned_file.h"

namespace kbx {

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
