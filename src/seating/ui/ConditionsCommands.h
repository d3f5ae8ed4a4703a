#pragma once
// The commands of the conditions editor and the registrant list, which are
// not modal.

struct AppContext;

void ShowConditionsEditor(AppContext &ctx);
// Closes an open conditions editor and its list as their close box would
// (positions stored, conditions left as they are); nothing when none is open.
void CloseConditionsEditor(AppContext &ctx);
// Shows the roster again in an open registrant list, on the page it is at
// (after a run has put the roster into its drawn order).
void RefreshRegistrantList(AppContext &ctx);
