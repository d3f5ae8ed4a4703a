#pragma once
// The command that opens the rules window for the roster in use.

struct AppContext;
class QWidget;

// Reads the rules of the roster in use (RosterInUse), without the members
// the roster no longer holds, and shows the rules window modally; its OK
// saves them. A roster never saved is told to be saved first; a rules file
// that cannot be read is named, and the rules are set anew only on OK.
void ShowRulesWindow(AppContext &ctx, QWidget *parent);
