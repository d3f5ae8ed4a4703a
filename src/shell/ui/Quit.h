#pragma once
struct AppContext;
class QCloseEvent;
class QWidget;

// The quit confirmation shared by the quit command, the double-click quit and
// closing the main window. Stores S_Top/S_Left first (also in memory when
// fromClose), then asks. True when the program is to end.
bool ConfirmQuit(AppContext &ctx, QWidget *mainWindow, bool fromClose);

// The main window's close: stores its position (in memory too), asks only when
// the user or the session asked for the close (a spontaneous close event), and
// on OK ends the program; Cancel ignores the event and the window stays.
// Call it from MainWindow::closeEvent.
void HandleMainWindowClose(AppContext &ctx, QWidget *mainWindow, QCloseEvent *event);

// The decision behind HandleMainWindowClose: stores the position (in memory
// too) and, for a close the user asked for, asks. True when the window may close.
bool MainWindowMayClose(AppContext &ctx, QWidget *mainWindow, bool askedByUser);

// Ends the program at once: every other window still open is hidden without
// running its own closing steps, and the event loop is left.
void EndProgram(QWidget *mainWindow = nullptr);
