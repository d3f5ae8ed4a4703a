#include "platform/Dialogs.h"

QString DefaultSuffix(const QString &vbFilter, int index)
{
    const QStringList parts = vbFilter.split(QLatin1Char('|'));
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

QString QtFilterString(const QString &vbFilter)
{
    const QStringList parts = vbFilter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString desc = parts[i];
        // "名簿ﾌｧｲﾙ(*.MEM)" already names its pattern the way Qt reads it.
        if (desc.endsWith(QLatin1Char('(') + pattern + QLatin1Char(')')))
            out << desc;
        else
            out << desc + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}
