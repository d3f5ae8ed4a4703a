// Draws the program icon into the hicolor theme folders, one PNG per size, so
// that a Linux desktop's menu, task bar and file manager each find a picture
// drawn at the size they show instead of a scaled one.
//
// The drawing itself is the one the program's own window icon uses
// (resources/icons/draw-icons.cpp); it is compiled in here unchanged.
// Run packaging/make-icons after changing that drawing.

#define main DrawToolbarPictures
#include "../resources/icons/draw-icons.cpp"
#undef main

#include <QDir>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/icons/hicolor");
    for (int px : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2x%2").arg(root).arg(px);
        if (!QDir().mkpath(folder))
            return 1;
        Save(folder, QStringLiteral("potoran"), Program, px);
    }
    return 0;
}
