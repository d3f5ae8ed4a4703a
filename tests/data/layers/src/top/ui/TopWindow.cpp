// A window that spells a Qt header as one of src/.

#include "QWidget"
#include "low/ui/LowWindow.h"
#include "top/Top.h"
