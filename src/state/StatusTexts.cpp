/*
 * Formats a moment as the status-bar date and time, zero-padding the numbers itself, and stores
 * both texts in the AppState, from where a window shows them.
 */
#include "state/StatusTexts.h"

#include "state/AppState.h"

QString StatusDateText(const QDateTime &t)
{
    const QDate d = t.date();
    return QStringLiteral("%1/%2/%3")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

QString StatusTimeText(const QDateTime &t)
{
    const QTime tm = t.time();
    const int h = tm.hour();
    // Hours 0 and 12 both leave 0 and show as 12; 13 leaves 1, shown as 01.
    const int h12 = h % 12 == 0 ? 12 : h % 12;
    return QStringLiteral("%1 %2:%3")
        .arg(h < 12 ? QStringLiteral("午前") : QStringLiteral("午後"))
        .arg(h12, 2, 10, QLatin1Char('0'))
        .arg(tm.minute(), 2, 10, QLatin1Char('0'));
}

void BuildStatusTexts(AppState &state, const QDateTime &now)
{
    state.StatusDate = StatusDateText(now);
    state.StatusTime = StatusTimeText(now);
}
