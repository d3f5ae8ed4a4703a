#include "printing/ui/PrintCommands.h"
#include "app/AppContext.h"

// Placeholder until printing lands.
bool ShowPreview(AppContext &, QWidget *, const PageDataProvider &) { return false; }
void PrintResultPage(AppContext &, QWidget *, const PageData &) {}
