#pragma once
// The commands the main window starts. Each lives with the windows it opens;
// the main window only calls them. All run on the user-interface thread and
// return when the modal windows they opened have closed.

#include <QString>

struct AppContext;
class QWidget;

// Roster opening and the recent list (app/ui/RosterOpening.cpp).
void mnuFileNew(AppContext &ctx);
void mnuFileOpen(AppContext &ctx);
void OpenRecentRoster(AppContext &ctx, int k); // k >= 1

// The conditions editor and the registrant list, not modal (seating/ui).
void ShowConditionsEditor(AppContext &ctx);
// Closes an open conditions editor and its list as their close box would
// (positions stored, conditions left as they are); nothing when none is open.
void CloseConditionsEditor(AppContext &ctx);
// Shows the roster again in an open registrant list, on the page it is at
// (after a run has put the roster into its drawn order).
void RefreshRegistrantList(AppContext &ctx);

// The seat-change run (engine/ui).
void SeatChangeRun(AppContext &ctx);

// The result window for the last run, and a logged result (app/ui/ResultLogCommands.cpp).
void ShowLastResult(AppContext &ctx);
void OpenLoggedResult(AppContext &ctx, int k, const QString &caption);

// The settings dialog, modal (settings/ui).
void ShowSettingsDialog(AppContext &ctx, QWidget *parent);

// Data management (datamgmt/ui).
void mnuFilesCopy(AppContext &ctx);
void mnuFilesRename(AppContext &ctx);
void mnuFilesBackup(AppContext &ctx);
void mnuFilesDelete(AppContext &ctx);

// The about box, modal (about/ui).
void ShowAboutBox(AppContext &ctx, QWidget *parent);
