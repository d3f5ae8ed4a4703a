#include "settings/ColourSetting.h"

#include "settings/KeyTable.h"
#include "settings/NumberReading.h"

namespace Colours {

QColor FromSetting(const QString &text, const QPalette &palette) { return ToQColor(quint32(ReadInt(text)), palette); }

} // namespace Colours

QString NameColourSetting(const QHash<QString, QString> &options, int n)
{
    const QString key = Key::OptHCol(n);
    const QString text = options.value(key);
    return text.isEmpty() ? DefaultOf(key) : text;
}
