#pragma once
#include <QSizeF>

struct AppContext;

// The program's entry: builds the application and the context, runs start-up
// and shows the main window. Qt's own options on the command line reach Qt;
// any other text is ignored.
int RunProgram(int argc, char **argv);

// What the program sets on the application once it exists: its name and
// desktop entry, the Japanese locale, the font stand-ins, the program's
// style over the one Qt chose, and the window icon.
void SetUpApplication();

// The primary screen's size in twips (0 × 0 without a screen).
QSizeF ScreenSizeTwips();

// Clears from the data folder ctx.programFolder what a killed copy of the
// program left (temporary save files, the rules of a half-done rename or
// delete), creates and seeds it and makes it the current directory; a
// folder that cannot be made or written gives one message and start-up goes
// on (one that cannot be made or entered is marked unusable in ctx, so that
// choosers start in the home folder).
void PrepareProgramFolder(AppContext &ctx);

// When the settings cannot be kept (their folder cannot be made or written,
// or the settings path is no plain file), says so once, naming the folder;
// the program goes on with what it could read and its defaults.
void ReportUnkeptSettings(AppContext &ctx);

// Start-up steps 2 to 8: fills the state from the settings store, showing the
// splash INITDISP modally (through ShowModal) when OptLogo is "1".
void RunStartup(AppContext &ctx, const QSizeF &screenTwips);
