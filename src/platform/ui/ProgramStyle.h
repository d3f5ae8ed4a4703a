#pragma once
// The style of every window: a proxy over the style Qt picks for the run (the
// desktop's own, the one that -style or QT_STYLE_OVERRIDE names, Fusion where
// nothing names one), with one picture drawn rather than read.

#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
public:
    // Over the style named key (the desktop's when key is empty or unknown).
    explicit ProgramStyle(const QString &key = QString());

    // The arrow of a toolbar's (and the menu bar's) extension button, which
    // every toolbar builds (hidden until its buttons do not fit): two chevrons
    // pointing the way the bar runs on, drawn at the size asked for in the
    // shape and grey of Qt's own pictures. The base style would look in the
    // desktop's icon theme and have every image-format plugin probe its
    // pictures first, which loads those plugins and the SVG library into every
    // start-up.
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

    // Tick boxes and option buttons under a dark palette get an outline in
    // the palette's own text colour, a quarter of the way to its base: the base style
    // draws them as dark squares whose edge is darker still, which cannot be
    // told from the windows' grey and the seat boxes. A light palette leaves
    // the base style's drawing as it is.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

// A palette whose boxes are darker than their text, as a dark theme's are.
bool IsDarkPalette(const QPalette &palette);

// Makes ProgramStyle, over the style the application would use now, the
// application's style. Call it once the QApplication exists.
void InstallProgramStyle();
