// A rule that includes a Qt header: the layer check must refuse it.
#include <QString>
