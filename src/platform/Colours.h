#pragma once
// Colours are 32-bit 0x00BBGGRR values; 0x800000nn names system colour nn.

#include <QColor>
#include <QPalette>

namespace Colours {
// An RGB colour of the form 0x00BBGGRR, or a system colour 0x800000nn
// resolved through the palette (button text, button face, window, ...).
QColor ToQColor(quint32 value, const QPalette &palette = QPalette());
// The colours of the classic Windows scheme, the desktop the program's colour
// settings were made for (black text on white boxes and grey faces). The
// program's own colours (the name colours, the boy/girl pattern, the title
// lettering) resolve their system colours through it, so that they look the
// same under any desktop theme, a dark one included.
const QPalette &ClassicPalette();
// 0x00BBGGRR of an RGB colour.
quint32 FromQColor(const QColor &c);
} // namespace Colours
