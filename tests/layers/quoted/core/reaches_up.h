// A file of the lowest folder that reaches up: the layer check must refuse it.
#include "sim/turn.h"
