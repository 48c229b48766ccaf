// A window may include Qt and every folder below it.
#include <QString>
#include <qstring.h>

#include "../views/advice.h"
#include "sim/turn.h"
