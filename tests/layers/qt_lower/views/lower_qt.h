// A Qt header by its lower-case file name.
#include <qstring.h>
