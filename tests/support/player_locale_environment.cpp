// Built into every test program, so that each runs its tests under KBX_TEST_LOCALE when the
// locale tests set it, not only the programs whose tests include the header themselves.
#include "tests/support/player_locale.h"
