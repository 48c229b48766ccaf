// A path that passes through a low folder on its way to a higher one.
#include "core/../sim/turn.h"
