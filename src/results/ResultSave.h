#pragma once
// The result window's save: choose the file (or overwrite the result it was
// opened from), write the working copy, log its name and report.

#include "results/ResultFile.h"

struct AppContext;
struct FileChooser;
class QWidget;

// What the save needs of the result window.
class ResultSaveHost {
public:
    virtual ~ResultSaveHost() = default;
    virtual ResultSeats workingCopy() const = 0;
    virtual QWidget *dialogParent() = 0;
    // The window's own save-file chooser.
    virtual FileChooser &saveChooser() = 0;
    // Stores the window's position and its heading, as every save does first.
    virtual void storeWindow() = 0;
    // Closes the window after a save.
    virtual void closeWindow() = 0;
};

enum class ResultSaveOutcome {
    Saved,             // written, logged and reported; the window is closed
    NoName,            // the chooser was cancelled, or there is no file to overwrite
    OverwriteDeclined, // a name typed without extension named an existing file, and the user said no
    NameRefused,       // the name would not read back from the result log
    NotEncodable,      // a seat's name cannot be written (the message names the seat)
    WriteFailed,       // the file could not be written; the old file is as it was
    LogFailed,         // the file was written but the result log could not be
};

// overwrite: write to the result the window was opened from
// (CurrentResultName in the program folder); otherwise ask for a file name.
// ResultSaveName is set to the name chosen ("" when none).
ResultSaveOutcome SaveResult(AppContext &ctx, ResultSaveHost &host, bool overwrite);
