#pragma once
// A class list pasted into a name box of the roster editor in one go: each
// line fills one entry, starting with the box pasted into. A line may carry
// the sex after a tab or a comma, as a spreadsheet's two columns copy:
// "女", "F", "f", "2" female; "男", "M", "m", "1" or nothing male.
// Either every line goes in or nothing changes.

#include "roster/RosterFile.h"

#include <QString>

// A paste is a class list when it holds a line break or a tab; a plain name
// is pasted into the box as it is.
bool IsClassListPaste(const QString &text);

struct ClassListPaste {
    bool pasted = false; // false: refused, entries unchanged; the message says why
    QString message;
    QString title;
    RosterEntries entries; // the editor's entries after the paste
    int first = 0;         // the entries filled, first to last (indexes 0..55)
    int last = -1;
};

// Pastes text into the entries from entry `first` (0..55) on. Refused before
// anything changes when the lines run past entry 56 (the message says how
// many did not fit), when a sex cannot be read, or when a name would not be
// saved as pasted (the roster save's name check, line by line).
ClassListPaste PasteClassList(const RosterEntries &entries, int first, const QString &text);
