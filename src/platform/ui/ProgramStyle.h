#pragma once
// The style of every window: the desktop's own (Fusion where the desktop names
// none), with one picture drawn rather than read.

#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
public:
    // The arrow of a toolbar's (and the menu bar's) extension button, which
    // every toolbar builds (hidden until its buttons do not fit): two chevrons
    // pointing the way the bar runs on, drawn at the size asked for in the
    // shape and grey of Qt's own pictures. The base style would look in the
    // desktop's icon theme and have every image-format plugin probe its
    // pictures first, which loads those plugins and the SVG library into every
    // start-up.
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
