#pragma once
struct AppContext;
class QWidget;

// The quit confirmation shared by the quit command, the double-click quit and
// closing the main window. Stores S_Top/S_Left first (also in memory when
// fromClose), then asks. True when the program is to end.
bool ConfirmQuit(AppContext &ctx, QWidget *mainWindow, bool fromClose);
