/*
 * Reads a colour setting as a number and resolves it against the palette.
 */
#include "settings/ColourSetting.h"

#include "settings/NumberReading.h"

namespace Colours {

QColor FromSetting(const QString &text, const QPalette &palette) { return ToQColor(quint32(ReadInt(text)), palette); }

} // namespace Colours
