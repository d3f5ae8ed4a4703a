#pragma once
// The commands of the record of seatings: the record window for the roster
// in use, and the note a saved result makes in its record. The main window
// calls the first from its 過去ﾛｸﾞ menu; the shell wires both into the
// context for the result window (AppContext::showRecord, ::resultSaved).

#include <QString>

struct AppContext;
class QWidget;

// Shows the record window "席替えの記録" for the roster in use (RosterInUse),
// modally, its members in the order of the roster file. A roster never saved is told to be saved first; a record that
// cannot be read is named, and the window shows nothing recorded.
void ShowRecordWindow(AppContext &ctx, QWidget *parent);

// A result was saved to savedPath: its seating enters the record of the
// roster in use when its names belong to that roster, once per seating (the
// initial copy tells which seating it was opened as). A failure is told; the
// result stays saved.
void RecordSavedResult(AppContext &ctx, QWidget *parent, const QString &savedPath, const QString &name);
