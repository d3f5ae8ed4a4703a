#include "app/ui/Quit.h"
#include "app/AppContext.h"

// Placeholder until the quit confirmation lands.
bool ConfirmQuit(AppContext &, QWidget *, bool) { return true; }
