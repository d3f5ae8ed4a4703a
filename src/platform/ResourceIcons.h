#pragma once
// Icons from the program's own PNG pictures in its resources.

#include <QIcon>
#include <QImage>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <vector>

// An icon holding every picture of the list (a file per drawn size), each read
// as PNG. On a screen of higher pixel density a file's "@2x" twin is added too,
// as QIcon::addFile does. Reading with the format named keeps the image-format
// plugins (GIF, JPEG, SVG, ICO) unloaded: a QIcon built from file names has
// every installed plugin probe each picture first, which costs the start-up
// more than reading all the pictures.
QIcon IconFromPngFiles(const QStringList &files);

// The files of the program icon, in the order it lists them.
QStringList ProgramIconFiles();

// The program icon of every window, at 32, 16 and 48 pixels (in that order);
// made once per run, as are the toolbar pictures.
QIcon ProgramIcon();

// The files of the toolbar picture `name` ("new", "roster/save", "result/left", ...),
// as resources/icons/draw-icons.cpp draws them; and the picture as an icon.
QStringList ToolbarPictureFiles(const QString &name);
QIcon ToolbarPicture(const QString &name);

// Pictures decoded ahead of the windows that show them, on a helper thread.
// While a preload exists, IconFromPngFiles takes each picture it names from
// it, waiting for the helper when that picture is not decoded yet, instead of
// reading the file again. decode() uses libpng alone and creates no Qt object,
// so it may run before the application object exists. Only one preload
// exists at a time.
class PngPreload {
public:
    // Reads the files' bytes from the resources (on the constructing thread)
    // and installs the preload. A file that is missing is read later as usual.
    explicit PngPreload(const QStringList &files);
    // Uninstalls the preload; the pictures nobody took are dropped.
    ~PngPreload();
    PngPreload(const PngPreload &) = delete;
    PngPreload &operator=(const PngPreload &) = delete;

    // Decodes every picture, in the order given (on the helper thread).
    void decode();
    // The helper will not run: the pictures not decoded yet are read as usual.
    void cancel();

    // The decoded picture of file, handed over once; a null image when the
    // preload does not hold it (or it could not be decoded).
    static QImage take(const QString &file);

private:
    struct Entry {
        QString file;
        QByteArray bytes;
        QImage image;
        bool done = false;
        bool taken = false;
    };
    QImage takeEntry(const QString &file);

    std::mutex mutex_;
    std::condition_variable decoded_;
    std::vector<Entry> entries_;
    bool cancelled_ = false;
};

// A PNG picture decoded with libpng into a premultiplied ARGB32 image, as the
// program's windows use it; null when the bytes are not a PNG picture. Safe on
// any thread, before the application object too.
QImage DecodePngPremultiplied(const QByteArray &bytes);
