// A rule that leans on the automatic players, which are built on the rules.
#include "tools/autoplay/play_game.h"
