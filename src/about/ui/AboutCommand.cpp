#include "app/ui/Commands.h"
#include "app/AppContext.h"

// Placeholder until the about box lands.
void ShowAboutBox(AppContext &, QWidget *) {}
