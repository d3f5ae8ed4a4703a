/*
 * Converts between 32-bit colour values and QColor, and builds one fixed palette that callers can
 * pass in to resolve system colours independently of the desktop theme.
 */
#include "platform/Colours.h"

namespace Colours {

QColor ToQColor(quint32 value, const QPalette &palette)
{
    // The top bit alone selects a system colour, and only the low byte then counts: 0x8000000F
    // gives the Button role.
    if (value & 0x80000000u) {
        // Windows system colour indices, mapped onto the palette roles they mean.
        switch (value & 0xFFu) {
        case 0x01: return palette.color(QPalette::Window);          // desktop
        case 0x04: return palette.color(QPalette::Window);          // menu
        case 0x05: return palette.color(QPalette::Base);            // window
        case 0x06: return palette.color(QPalette::Dark);            // window frame
        case 0x07: return palette.color(QPalette::WindowText);      // menu text
        case 0x08: return palette.color(QPalette::Text);            // window text
        case 0x09: return palette.color(QPalette::HighlightedText); // caption text
        case 0x0D: return palette.color(QPalette::Highlight);       // highlight
        case 0x0E: return palette.color(QPalette::HighlightedText); // highlight text
        case 0x0F: return palette.color(QPalette::Button);          // button face
        case 0x10: return palette.color(QPalette::Mid);             // button shadow
        case 0x11: return palette.color(QPalette::PlaceholderText); // grey text
        case 0x12: return palette.color(QPalette::ButtonText);      // button text
        case 0x14: return palette.color(QPalette::Light);           // button highlight
        case 0x15: return palette.color(QPalette::Shadow);          // 3D dark shadow
        case 0x16: return palette.color(QPalette::Midlight);        // 3D light
        case 0x17: return palette.color(QPalette::ToolTipText);     // tool tip text
        case 0x18: return palette.color(QPalette::ToolTipBase);     // tool tip back
        // An index without a case, such as 0x02, still yields a colour.
        default: return palette.color(QPalette::Window);
        }
    }
    // Red is the lowest byte: 0x00C08010 gives red 0x10, green 0x80, blue 0xC0.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

const QPalette &ClassicPalette()
{
    // Built once, on the first call; later calls return a reference to the same object.
    static const QPalette palette = [] {
        const QColor face(0xD4, 0xD0, 0xC8), black(Qt::black), white(Qt::white);
        // Arguments go by position: window text, button, light, dark, mid, text, bright text,
        // base, window. The roles set below have no argument here.
        QPalette p(black, face, white, QColor(0x40, 0x40, 0x40), QColor(0x80, 0x80, 0x80), black, white, white, face);
        p.setColor(QPalette::ButtonText, black);
        p.setColor(QPalette::Midlight, face);
        p.setColor(QPalette::Highlight, QColor(0x0A, 0x24, 0x6A));
        p.setColor(QPalette::HighlightedText, white);
        p.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
        p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        p.setColor(QPalette::ToolTipText, black);
        return p;
    }();
    return palette;
}

quint32 FromQColor(const QColor &c)
{
    // Alpha is dropped and the top byte stays 0, so the result is never taken for a system colour
    // and ToQColor gives back the same red, green and blue.
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

} // namespace Colours
