#include "platform/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>

bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error, QFileDevice::FileError *code)
{
    QSaveFile file(path);
    auto fail = [&] {
        if (error)
            *error = file.errorString();
        if (code)
            *code = file.error();
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail();
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail();
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        if (code)
            *code = file.error();
        return false;
    }
    return true;
}

bool MayRewriteOwnFile(const QString &path, const QString &folder)
{
    const QString home = QFileInfo(folder).canonicalFilePath();
    if (path.isEmpty() || home.isEmpty())
        return false;
    // Inside: the folder itself or anything below it, every link resolved.
    const auto inside = [&home](const QString &canonical) {
        if (canonical.isEmpty())
            return false;
        return canonical == home
               || canonical.startsWith(home.endsWith(QLatin1Char('/')) ? home : home + QLatin1Char('/'));
    };
    const QByteArray native = QFile::encodeName(path);
    struct stat entry {};
    if (::lstat(native.constData(), &entry) != 0) {
        // Nothing there: a new file, made in the folder it is named in.
        return errno == ENOENT && inside(QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath());
    }
    // What a write would replace, following every link (a dangling link or a
    // loop fails here and is refused: the write would create its target).
    struct stat target {};
    if (::stat(native.constData(), &target) != 0 || !S_ISREG(target.st_mode))
        return false;
    return inside(QFileInfo(path).canonicalFilePath());
}
