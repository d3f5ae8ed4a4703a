/*
 * Finds the bytes a file name is stored under and looks at the disk through them. DiskPath turns
 * shown text into those bytes, and the existence tests and ListFolder build on it. ListFolder goes
 * the other way, from stored bytes to shown text, and checks whether the way back would work. The
 * answers describe the disk at the moment of the call, since nothing is cached.
 */
#include "platform/DiskNames.h"

#include "platform/Cp932.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cstdlib>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// lstat does not follow a link, so a dangling link counts as there.
bool IsThere(const QByteArray &native)
{
    struct stat st {};
    return ::lstat(native.constData(), &st) == 0;
}

bool IsUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes); // decodes only when made a QString
    return !utf8.hasError();
}

// The spelling of one part of a path inside the folder `prefix` (its bytes,
// with the separator at the end, or "" for the current folder).
QByteArray SpellPart(const QByteArray &prefix, const QString &part)
{
    const QByteArray utf8 = QFile::encodeName(part);
    if (IsThere(prefix + utf8))
        return utf8;
    // An ASCII name needs no second lookup, as its code-page-932 form is not a different name to
    // search for.
    bool ascii = true;
    for (const QChar c : part)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        return utf8;
    const Cp932::Encoded cp = Cp932::Encode(part);
    // Bytes that happen to be valid UTF-8 are ruled out because DecodeFileName would show such a
    // file under another name; accepting them here would let one shown name lead to a file listed
    // as something else.
    if (cp.ok && cp.bytes != utf8 && !IsUtf8(cp.bytes) && IsThere(prefix + cp.bytes))
        return cp.bytes;
    return utf8;
}

} // namespace

QByteArray DiskPath(const QString &path)
{
    const QByteArray whole = QFile::encodeName(path);
    if (path.isEmpty() || IsThere(whole))
        return whole;
    QByteArray spelled;
    const QStringList parts = path.split(QLatin1Char('/'));
    // Each part is looked up inside the folder as spelled so far, so UTF-8 and code-page-932 parts
    // can mix in one path. "/home/名簿.MEM" splits into "", "home" and "名簿.MEM", which are looked up
    // under the prefixes "/" and "/home/"; the empty first part just yields the leading slash.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            spelled += '/';
        const QString &part = parts[i];
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            spelled += QFile::encodeName(part);
        else
            spelled += SpellPart(spelled, part);
    }
    return spelled;
}

static bool StatIs(const QString &path, mode_t kind)
{
    struct stat st {};
    return !path.isEmpty() && ::stat(DiskPath(path).constData(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

bool DiskFileExists(const QString &path) { return StatIs(path, S_IFREG); }
bool DiskFolderExists(const QString &path) { return StatIs(path, S_IFDIR); }
bool DiskExists(const QString &path)
{
    struct stat st {};
    return !path.isEmpty() && ::stat(DiskPath(path).constData(), &st) == 0;
}
bool DiskEntryExists(const QString &path) { return !path.isEmpty() && IsThere(DiskPath(path)); }

QByteArray ResolvedNative(const QByteArray &native)
{
    if (native.isEmpty())
        return QByteArray();
    // Given a null buffer, realpath allocates the result, which is copied into real and must then
    // be freed here.
    char *resolved = ::realpath(native.constData(), nullptr);
    if (!resolved)
        return QByteArray();
    const QByteArray real(resolved);
    std::free(resolved);
    return real;
}

QList<FolderEntry> ListFolder(const QString &folder, bool withHidden)
{
    QList<FolderEntry> entries;
    QByteArray base = DiskPath(folder.isEmpty() ? QStringLiteral(".") : folder);
    DIR *dir = ::opendir(base.constData());
    if (!dir)
        return entries;
    if (!base.endsWith('/'))
        base += '/';
    while (const dirent *d = ::readdir(dir)) {
        const QByteArray name(d->d_name);
        if (name == "." || name == ".." || (!withHidden && name.startsWith('.')))
            continue;
        FolderEntry e;
        e.native = name;
        e.shown = Cp932::DecodeFileName(name);
        struct stat st {};
        // When stat fails, as for a dangling link, the entry is still listed, with size 0, no date
        // and folder false.
        if (::stat((base + name).constData(), &st) == 0) {
            e.folder = S_ISDIR(st.st_mode);
            e.size = S_ISREG(st.st_mode) ? qint64(st.st_size) : 0;
            e.modified = QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000
                                                        + st.st_mtim.tv_nsec / 1000000);
        }
        if (!IsUtf8(name)) {
            const Cp932::Encoded back = Cp932::Encode(e.shown);
            e.reachable = back.ok && back.bytes == name;
        }
        entries.append(std::move(e));
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const FolderEntry &a, const FolderEntry &b) {
        if (a.folder != b.folder)
            return a.folder;
        const int c = a.shown.compare(b.shown, Qt::CaseInsensitive);
        // Names that differ only in case, or show the same marks, are ordered by their bytes, so
        // the order does not depend on how readdir returned them.
        return c != 0 ? c < 0 : a.native < b.native;
    });
    return entries;
}

bool MatchesPatterns(const QString &name, const QStringList &patterns)
{
    for (const QString &raw : patterns) {
        const QString pattern = raw.trimmed();
        if (pattern.isEmpty())
            continue;
        // Handled before the wildcard conversion, which would demand a dot in the name: "*.*" has
        // to match "README" as well.
        if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*"))
            return true;
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(name).hasMatch())
            return true;
    }
    return false;
}
