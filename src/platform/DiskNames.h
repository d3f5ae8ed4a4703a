#pragma once
// File names as the file system spells them. Names here are UTF-8, but a
// roster or result brought from Windows may carry its name in code page 932.
// The program shows and keeps such a name decoded (Cp932::DecodeFileName),
// and every read, write and look at a file goes through DiskPath, which finds
// the bytes the file is stored under.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The bytes of path on disk. Each part of the path is spelled as it is found
// in its folder: its UTF-8 form when that is there, else its code-page-932
// form when that is there (a name brought from Windows), else UTF-8, the
// spelling a new file gets. A path without such names costs one lstat.
QByteArray DiskPath(const QString &path);

// Whether path is there, as a plain file (a link is followed).
bool DiskFileExists(const QString &path);
// Whether path is there, as a folder (a link is followed).
bool DiskFolderExists(const QString &path);
// Whether path leads to anything (a link is followed).
bool DiskExists(const QString &path);
// Whether anything stands at path: a file, a folder, or a link (a dangling
// one, too).
bool DiskEntryExists(const QString &path);

// The path as the file system spells it (DiskPath) with every link resolved,
// or "" when it leads nowhere. Two such paths are compared by their bytes:
// names that are no UTF-8 may differ where both show the same marks.
QByteArray ResolvedNative(const QByteArray &native);

// One entry of a folder.
struct FolderEntry {
    QByteArray native;     // the name as the file system spells it
    QString shown;         // as the program shows and keeps it
    bool folder = false;   // a folder, or a link to one
    bool reachable = true; // DiskPath of the shown name leads back here
    qint64 size = 0;
    QDateTime modified;
};

// The entries of folder but "." and "..", hidden ones (a leading dot) left
// out unless asked for; folders first, then by shown name. Names that are not
// UTF-8 are listed too, decoded as code page 932, with a replacement mark for
// each byte that is neither; `reachable` says whether the program can open
// one by its shown name (it cannot when the name holds such a mark, or when
// the decoding does not lead back to the same bytes).
QList<FolderEntry> ListFolder(const QString &folder, bool withHidden = false);

// Whether a name matches one of the patterns ("*.MEM", "*.*", "*"), ignoring
// case as the Windows program did. "*.*" matches every name.
bool MatchesPatterns(const QString &name, const QStringList &patterns);
