#include "app/ui/Commands.h"
#include "app/AppContext.h"

// Placeholder until data management lands.
void mnuFilesCopy(AppContext &) {}
void mnuFilesRename(AppContext &) {}
void mnuFilesBackup(AppContext &) {}
void mnuFilesDelete(AppContext &) {}
