#include "platform/ResourceIcons.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPixmap>
#include <QtMath>

namespace {

void AddPng(QIcon &icon, const QString &file)
{
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (!image.isNull())
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
}

// The file drawn for a density of ratio (name@2x.png for 2), falling back to
// lower ratios, or "" when there is none.
QString AtRatioFile(const QString &file, qreal ratio)
{
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    for (int n = qCeil(ratio); n > 1; --n) {
        const QString candidate = file.left(dot) + QStringLiteral("@%1x").arg(n) + file.mid(dot);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

} // namespace

QIcon IconFromPngFiles(const QStringList &files)
{
    QIcon icon;
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    for (const QString &file : files) {
        AddPng(icon, file);
        if (ratio > 1.0) {
            const QString dense = AtRatioFile(file, ratio);
            if (!dense.isEmpty())
                AddPng(icon, dense);
        }
    }
    return icon;
}

QStringList ProgramIconFiles()
{
    // The 32-pixel picture first: the order the main window has always listed
    // them in. The window system gets every picture of the icon for every
    // window (a 256-pixel one would be a quarter of a megabyte, converted and
    // sent at each window's first showing); larger sizes come from the icons
    // installed with the desktop entry, which the desktop finds through the
    // window class.
    return {QStringLiteral(":/icons/potoran.png"), QStringLiteral(":/icons/potoran-16.png"),
            QStringLiteral(":/icons/potoran-48.png")};
}

namespace {

// The program's pictures are made once per run and shared by every window
// that shows them. An icon made afresh for each window would also give Qt's
// pixmap cache new entries for its sizes and states at each opening (the
// cache knows an icon by its identity), which only stop when the cache is
// full.
QIcon MadeOnce(const QString &key, const QStringList &files)
{
    static QHash<QString, QIcon> made;
    auto it = made.constFind(key);
    if (it == made.constEnd())
        it = made.insert(key, IconFromPngFiles(files));
    return *it;
}

} // namespace

QIcon ProgramIcon() { return MadeOnce(QString(), ProgramIconFiles()); }

QStringList ToolbarPictureFiles(const QString &name) { return {QStringLiteral(":/icons/%1.png").arg(name)}; }

QIcon ToolbarPicture(const QString &name) { return MadeOnce(name, ToolbarPictureFiles(name)); }
