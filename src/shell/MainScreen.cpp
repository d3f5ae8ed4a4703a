/*
 * Works out the background gradient as a list of coloured bands and picks the picture editor to
 * start. The functions keep no state: the bands are returned for the caller to paint, and the
 * editor is returned as a program name, empty when none was found.
 */
#include "shell/MainScreen.h"

#include "platform/Services.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

int ClampComponent(int value) { return std::clamp(value, 0, 255); }

QList<GradientBand> GradientBands(int width, double height, int red, int green, int blue)
{
    QList<GradientBand> bands;
    const int h = int(std::lround(height));
    if (h <= 0 || width <= 0)
        return bands;
    // The step is a sixteenth of the height; a window shorter than sixteen
    // pixels still gets bands one pixel apart instead of never finishing.
    const int step = std::max(1, h / 16);
    const QColor top(ClampComponent(red), ClampComponent(green), ClampComponent(blue));
    // At height 600 the step is 37 and i runs from 0 to 592, giving 17 bands. With blue 255 the
    // last one has 255 - 251 = 4.
    for (int i = 0; i <= h; i += step) {
        const int b = blue - (blue * i) / h;
        QColor c = top;
        c.setBlue(ClampComponent(b));
        bands.append({QRect(QPoint(-1, i - 1), QPoint(width, i + step)), c});
    }
    return bands;
}

QStringList StandardPaintPrograms()
{
    return {QStringLiteral("kolourpaint"), QStringLiteral("pinta"), QStringLiteral("mtpaint"), QStringLiteral("gimp")};
}

EditorChoice ChooseEditorProgram(const QString &optEdit, const QString &optEdit2, const Launcher &launcher)
{
    // This branch never falls back to PATH: a missing file gives an empty choice.
    if (optEdit != QLatin1String("0")) {
        if (!optEdit2.isEmpty() && launcher.fileExists(optEdit2))
            return {optEdit2};
        return {};
    }
    if (optEdit2.compare(QLatin1String("MSPAINT.EXE"), Qt::CaseInsensitive) == 0) {
        for (const QString &name : StandardPaintPrograms()) {
            const QString found = launcher.findOnPath(name);
            if (!found.isEmpty())
                return {found};
        }
        return {};
    }
    if (optEdit2.isEmpty())
        return {};
    return {launcher.findOnPath(optEdit2)};
}
