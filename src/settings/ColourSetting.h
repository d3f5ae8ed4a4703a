#pragma once
// A colour as the settings store keeps it: "&H0080C0FF&" or decimal digits,
// 0x00BBGGRR, with 0x800000nn naming a system colour.

#include "platform/Colours.h"

#include <QHash>
#include <QString>

namespace Colours {
// A colour setting text read as a number.
QColor FromSetting(const QString &text, const QPalette &palette = QPalette());
} // namespace Colours

// The name colour OptHCol(n) (0 male text, 1 male background, 2 female text,
// 3 female background) from the in-memory options: a key that is empty or
// missing gives the key table's default.
QString NameColourSetting(const QHash<QString, QString> &options, int n);
