#pragma once
#include <QDateTime>
#include <QString>

struct AppState;

// The status-bar texts for a moment: the date as "2007/01/05" and the time as
// the AM/PM designator, a blank and hh:mm on the 12-hour clock ("午前 09:05",
// "午前 12:30", "午後 01:07"). The interface is Japanese throughout, so the
// designators are 午前 / 午後 whatever the system locale says.
QString StatusDateText(const QDateTime &t);
QString StatusTimeText(const QDateTime &t);

// Sets StatusDate and StatusTime from the given moment (the context's clock).
void BuildStatusTexts(AppState &state, const QDateTime &now);
