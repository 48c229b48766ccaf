// A file of the lowest folder that climbs out of its folder into a higher one.
#include "../sim/turn.h"
