#include "app/ui/Commands.h"
#include "app/AppContext.h"

// Placeholder until the result window lands.
void ShowLastResult(AppContext &) {}
void OpenLoggedResult(AppContext &, int, const QString &) {}
