/*
 * Turns a "|"-joined filter list into the ";;"-joined form that Qt's file dialogs read.
 */
#include "platform/Dialogs.h"

QString QtFilterString(const QString &vbFilter)
{
    const QStringList parts = vbFilter.split(QLatin1Char('|'));
    QStringList out;
    // A trailing description without a pattern is dropped: "a|*.X|b" gives "a (*.X)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        // Qt separates patterns by spaces: "*.A;*.B" becomes "*.A *.B".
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
