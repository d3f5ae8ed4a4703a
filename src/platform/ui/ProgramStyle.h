#pragma once
// The style of every window: the desktop's own (Fusion where the desktop names
// none), with one picture taken a cheaper way.

#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
public:
    // The arrow of a toolbar's extension button, which every toolbar builds
    // (hidden until its buttons do not fit), comes from Qt's own pictures read
    // as PNG by name. The base style would have every image-format plugin
    // probe those pictures and look in the desktop's icon theme first, which
    // loads those plugins and the SVG library into every start-up.
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
