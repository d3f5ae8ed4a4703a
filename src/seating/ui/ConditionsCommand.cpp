#include "app/ui/Commands.h"
#include "app/AppContext.h"

// Placeholder until the conditions editor lands.
void ShowConditionsEditor(AppContext &) {}
