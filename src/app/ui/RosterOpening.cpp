#include "app/ui/Commands.h"
#include "app/AppContext.h"

// Placeholder until the roster commands land.
void mnuFileNew(AppContext &) {}
void mnuFileOpen(AppContext &) {}
void OpenRecentRoster(AppContext &, int) {}
