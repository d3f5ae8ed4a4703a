/*
 * Works out, from a chooser's filter text, the extension for a typed name and the filter to show.
 */
#include "platform/Dialogs.h"

QString DefaultSuffix(const QString &vbFilter, int index)
{
    const QStringList parts = vbFilter.split(QLatin1Char('|'));
    // Pair 0 has its pattern at part 1, pair 1 at part 3; value gives an empty string past the
    // end.
    const QString pattern = parts.value(2 * index + 1).trimmed();
    if (!pattern.startsWith(QLatin1String("*.")))
        return QString();
    const QString suffix = pattern.mid(2);
    if (suffix.isEmpty() || suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?'))
        || suffix.contains(QLatin1Char(';')) || suffix.contains(QLatin1Char(' ')) || suffix.contains(QLatin1Char('.')))
        return QString();
    return suffix;
}

QString ShownFilter(const QString &vbFilter)
{
    return vbFilter.isEmpty() ? QStringLiteral("すべてのﾌｧｲﾙ(*.*)|*.*") : vbFilter;
}
