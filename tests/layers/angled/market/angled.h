// A higher folder's header in angle brackets.
#include <sim/turn.h>
