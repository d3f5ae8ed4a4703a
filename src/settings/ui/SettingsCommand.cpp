#include "app/ui/Commands.h"
#include "app/AppContext.h"

// Placeholder until the settings dialog lands.
void ShowSettingsDialog(AppContext &, QWidget *) {}
