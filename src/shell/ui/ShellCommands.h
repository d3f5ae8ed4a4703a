#pragma once
// The commands of the shell: opening rosters (new, through the chooser, from
// the recent list) and reopening a logged result. The main window's menus
// call them; each returns when the modal windows it opened have closed.

#include <QString>

struct AppContext;

void mnuFileNew(AppContext &ctx);
void mnuFileOpen(AppContext &ctx);
void OpenRecentRoster(AppContext &ctx, int k); // k >= 1

void OpenLoggedResult(AppContext &ctx, int k, const QString &caption);
