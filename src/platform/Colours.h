#pragma once
// Colours are 32-bit 0x00BBGGRR values; 0x800000nn names system colour nn.

#include <QColor>
#include <QPalette>

namespace Colours {
// An RGB colour of the form 0x00BBGGRR, or a system colour 0x800000nn
// resolved through the palette (button text, button face, window, ...).
QColor ToQColor(quint32 value, const QPalette &palette = QPalette());
// 0x00BBGGRR of an RGB colour.
quint32 FromQColor(const QColor &c);
} // namespace Colours
