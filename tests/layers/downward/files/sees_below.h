// Headers of the file's own folder and the one below it: this compiles against the include
// root of files/, and not against that of core/.
#include "files/sectioned_file.h"
#include <core/random.h>
