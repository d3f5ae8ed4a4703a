/*
 * Looks the option text up in a fixed table and copies the matching row's two title colours and
 * three gradient parts into the AppState; nothing is repainted here.
 */
#include "state/Appearance.h"

#include "state/AppState.h"

void ApplyColourScheme(AppState &state, const QString &optMColor)
{
    struct Scheme {
        const char *key;
        quint32 fore, shade;
        qint16 red, green, blue;
    };
    // The colours are 0x00BBGGRR, so 0x000080FF is red 255, green 128, blue 0.
    static const Scheme schemes[] = {
        {"0", 0x00808000, 0x00004000, 10, 50, 110},   // 深海
        {"1", 0x000080FF, 0x00000080, 200, 100, 150}, // 夕焼け
        {"2", 0x00808000, 0x00004000, 50, 80, 130},   // 青空
        {"3", 0x0000C0C0, 0x00008080, 300, 300, 200}, // レモン: 300 is drawn as 255
    };
    for (const Scheme &s : schemes) {
        if (optMColor == QLatin1String(s.key)) {
            state.TitleForeColor = s.fore;
            state.TitleShadeColor = s.shade;
            state.GradRed = s.red;
            state.GradGreen = s.green;
            state.GradBlue = s.blue;
            return;
        }
    }
}
