// Includes that point down or stay in the folder, in every way they may be written: the layer
// check lets them all through.
#include <queue>
#include <vector>

#include <core/random.h>
#include "../core/random.h"
#include "./reads_too.h"
#include "core/random.h"
#include "files/reads_too.h"
#include "reads_too.h"
