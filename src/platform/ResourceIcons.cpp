#include "platform/ResourceIcons.h"

#include <QFileInfo>
#include <QHash>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QResource>
#include <QtMath>

#include <atomic>
#include <cstring>
#include <png.h>

namespace {

std::atomic<PngPreload *> activePreload{nullptr};

void AddPng(QIcon &icon, const QString &file)
{
    QImage image = PngPreload::take(file);
    if (image.isNull()) {
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        image = reader.read();
    }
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

QImage DecodePngPremultiplied(const QByteArray &bytes)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.constData(), size_t(bytes.size())))
        return QImage();
    // Four bytes a pixel in the order of a 32-bit 0xAARRGGBB word, which is
    // the layout of QImage::Format_ARGB32.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png.format = PNG_FORMAT_BGRA;
#else
    png.format = PNG_FORMAT_ARGB;
#endif
    if (png.width == 0 || png.height == 0 || png.width > 4096 || png.height > 4096) {
        png_image_free(&png);
        return QImage();
    }
    QImage image(int(png.width), int(png.height), QImage::Format_ARGB32);
    if (image.isNull()) {
        png_image_free(&png);
        return QImage();
    }
    if (!png_image_finish_read(&png, nullptr, image.bits(), png_int_32(image.bytesPerLine()), nullptr))
        return QImage();
    // Premultiplied, as a picture of the window system needs it: done here, on
    // the decoding thread, rather than by QPixmap on the thread that shows it.
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qPremultiply(line[x]);
    }
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

PngPreload::PngPreload(const QStringList &files)
{
    for (const QString &file : files) {
        const QResource resource(file);
        if (!resource.isValid())
            continue;
        Entry e;
        e.file = file;
        e.bytes = resource.compressionAlgorithm() == QResource::NoCompression
                      ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size())
                      : resource.uncompressedData();
        entries_.push_back(std::move(e));
    }
    PngPreload *none = nullptr;
    activePreload.compare_exchange_strong(none, this);
}

PngPreload::~PngPreload()
{
    cancel();
    PngPreload *self = this;
    activePreload.compare_exchange_strong(self, nullptr);
}

void PngPreload::decode()
{
    for (Entry &e : entries_) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (cancelled_)
                return;
        }
        QImage image = DecodePngPremultiplied(e.bytes);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            e.image = std::move(image);
            e.done = true;
        }
        decoded_.notify_all();
    }
}

void PngPreload::cancel()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        cancelled_ = true;
    }
    decoded_.notify_all();
}

QImage PngPreload::takeEntry(const QString &file)
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (Entry &e : entries_) {
        if (e.file != file)
            continue;
        if (e.taken)
            return QImage(); // a second icon of the same file reads it itself
        decoded_.wait(lock, [this, &e] { return e.done || cancelled_; });
        if (!e.done)
            return QImage();
        e.taken = true;
        return std::move(e.image);
    }
    return QImage();
}

QImage PngPreload::take(const QString &file)
{
    PngPreload *preload = activePreload.load();
    return preload ? preload->takeEntry(file) : QImage();
}
