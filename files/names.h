// The name files named in kbx.ini: the countries file (the list <COUNTRIES>, and for every
// country c a section <c> whose Nameset names its name set S) and the names file (the lists
// <SF> of first names and <SL> of last names of every set S).
#pragma once

#include "core/person_names.h"
#include "files/sectioned_file.h"

namespace kbx {

// The names of the two files as the game draws them. A missing list or section gives no
// entries; a list holds at most 1000 lines, blank ones included, and the last line of a file
// is never one. A name line that is not UTF-8 is read as Latin-1.
PersonNames ReadPersonNames(const SectionedFile& countries, const SectionedFile& names);

}  // namespace kbx
