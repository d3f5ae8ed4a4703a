#pragma once
// The roster editor's save: collect the 56 entries, check them, ask for a
// file name when needed, write the file, report and close the editor.

#include "roster/RosterFile.h"

struct AppContext;
struct FileChooser;
class QWidget;

// What the save needs of the roster editor window.
class RosterEditorHost {
public:
    virtual ~RosterEditorHost() = default;
    virtual RosterEntries entries() const = 0;
    // The window's top and left in twips (T_Top / T_Left).
    virtual double topTwips() const = 0;
    virtual double leftTwips() const = 0;
    virtual QWidget *dialogParent() = 0;
    // The editor's own save-file chooser.
    virtual FileChooser &saveChooser() = 0;
    // Closes the window (which stores its position and forgets RosterPath).
    virtual void closeEditor() = 0;
    // The next step of a seat change: the conditions editor or the run command.
    virtual void handOver() = 0;
};

enum class RosterSaveOutcome {
    Saved,            // written and reported; the editor is closed and has handed over
    Duplicate,        // two entries with the same name and tick; the editor stays open
    EmptyKeepEditing, // no names, and the user chose to enter some; the editor stays open
    EmptyDiscarded,   // no names, and the user chose not to; the editor is closed, no hand-over
    NoPath,           // the chooser was cancelled (or there is no file to overwrite)
    NameRefused,      // a name that would not read back unchanged, or that CP932 cannot hold
    WriteFailed,      // the file could not be written; the editor stays open
};

// The save. overwrite: write to RosterPath; otherwise ask for a file name
// first. Whenever the save stops early the roster in memory and RosterPath
// are left as they were, so that closing without saving loses only the edits.
RosterSaveOutcome mnuNewFile(AppContext &ctx, RosterEditorHost &host, bool overwrite);
