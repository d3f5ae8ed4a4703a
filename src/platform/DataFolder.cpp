/*
 * Sets up the folder the program works in: Prepare creates it, writes the files that are missing
 * and then makes it the current directory. Pictures and drag pointers are painted in memory and
 * encoded there before they reach the disk. The list from SeedFileNames fixes the names and, by
 * position, what Prepare writes under each. A failed write is reported in the result but stops
 * neither the remaining files nor the change of directory.
 */
#include "platform/DataFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>

#include "platform/SafeWrite.h"

namespace DataFolder {

namespace {

// Position decides the numeral: entry 0, ONE.BMP, gets the picture of 1 and entry 9, TEN.BMP, that
// of 10.
const char *const kPictureNames[] = {"ONE.BMP", "TWO.BMP",   "THREE.BMP", "FOUR.BMP", "FIVE.BMP",
                                     "SIX.BMP", "SEVEN.BMP", "EIGHT.BMP", "NINE.BMP", "TEN.BMP"};

// The image is encoded into memory first, so when the encoder fails nothing is written at path.
bool WriteImage(const QString &path, const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    return writer.write(image) && WriteOwnFile(path, bytes).ok;
}

bool WriteEmpty(const QString &path) { return WriteOwnFile(path, QByteArray()).ok; }

// A small name card, the thing being dragged.
void DrawCard(QPainter &p, const QColor &face)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(face);
    // With a pen one wide, an edge at 6.5 covers x from 6 to 7, a whole pixel column, so
    // antialiasing does not blur it.
    p.drawRect(QRectF(6.5, 9.5, 19, 13));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(10, 14), QPointF(22, 14));
    p.drawLine(QPointF(10, 18), QPointF(18, 18));
}

} // namespace

QString DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/POTORAN");
}

QStringList SeedFileNames()
{
    QStringList names;
    for (const char *n : kPictureNames)
        names << QLatin1String(n);
    names << QStringLiteral("DRAG.ICO") << QStringLiteral("DRAG2.ICO") << QStringLiteral("ぽとらん.ini");
    return names;
}

QImage CountdownPicture(int n)
{
    QImage img(640, 480, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    // Two digits take more width than one, so 10 is drawn at 340 pixels and 1 to 9 at 400.
    f.setPixelSize(n >= 10 ? 340 : 400);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(img.rect(), Qt::AlignCenter, QString::number(n));
    return img;
}

QImage DragCursorImage(bool overValidTarget)
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (overValidTarget) {
        DrawCard(p, Qt::white);
    } else {
        DrawCard(p, QColor(0xC0, 0xC0, 0xC0));
        // A "no entry" ring over the card.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xD0, 0, 0), 3));
        p.drawEllipse(QRectF(4.5, 4.5, 23, 23));
        p.drawLine(QPointF(8.5, 8.5), QPointF(23.5, 23.5));
    }
    return img;
}

QString CannotCreateMessage(const QString &folder)
{
    return QStringLiteral("データフォルダ「%1」を作成できません。　フォルダの場所と書き込みの権限を確かめて下さい。　")
        .arg(QDir::toNativeSeparators(folder));
}

QString CannotWriteMessage(const QString &folder, const QString &file)
{
    return QStringLiteral(
               "データフォルダ「%1」に「%2」を作成できません。　フォルダの書き込みの権限を確かめて下さい。　")
        .arg(QDir::toNativeSeparators(folder), file);
}

Prepared Prepare(const QString &folder)
{
    Prepared result;
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        result.ok = false;
        result.usable = false;
        result.message = CannotCreateMessage(folder);
        return result;
    }
    const QDir dir(folder);
    const QStringList names = SeedFileNames();
    for (int i = 0; i < names.size(); ++i) {
        const QString path = dir.filePath(names[i]);
        // Seeded once: a picture the user replaced stays theirs. Whatever
        // else stands under the name (a pipe, a link, even one that leads
        // nowhere) is left alone too: a write would go through the link.
        const QFileInfo there(path);
        if (there.exists() || there.isSymLink())
            continue;
        bool written;
        // i follows the order of SeedFileNames: 0 to 9 are the pictures of 1 to 10, 10 is DRAG.ICO
        // (over a valid target), 11 is DRAG2.ICO and 12 the empty ini. A name inserted there
        // shifts these bounds.
        if (i < 10)
            written = WriteImage(path, CountdownPicture(i + 1), "bmp");
        else if (i < 12)
            written = WriteImage(path, DragCursorImage(i == 10), "ico");
        else
            written = WriteEmpty(path);
        if (written) {
            result.seeded << names[i];
        } else if (result.ok) {
            // ok is still true only at the first failure, so the message keeps naming that file
            // when later ones fail too.
            result.ok = false;
            result.message = CannotWriteMessage(folder, names[i]);
        }
    }
    // A folder that cannot be entered (no search permission) cannot be used either.
    if (!QDir::setCurrent(folder))
        result.usable = false;
    return result;
}

} // namespace DataFolder
