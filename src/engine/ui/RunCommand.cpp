#include "app/ui/Commands.h"
#include "app/AppContext.h"

// Placeholder until the seat-change run lands.
void SeatChangeRun(AppContext &) {}
