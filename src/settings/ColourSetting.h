#pragma once
// A colour as the settings store keeps it: "&H0080C0FF&" or decimal digits,
// 0x00BBGGRR, with 0x800000nn naming a system colour.

#include "platform/Colours.h"

#include <QString>

namespace Colours {
// A colour setting text read as a number.
QColor FromSetting(const QString &text, const QPalette &palette = QPalette());
} // namespace Colours
