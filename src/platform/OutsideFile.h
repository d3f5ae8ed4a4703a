#pragma once
// Reading a file that comes from outside the program (a roster, a result, the
// result log, a picture in the data folder): only a plain file is read, a
// link only when it leads to one. A folder, a pipe, a device or a socket is
// refused without being opened, so that nothing can block the program or
// feed it without end; a file larger than the caller's limit is refused
// without being read.

#include <QByteArray>
#include <QString>

enum class OutsideReadStatus {
    Ok,
    Missing,      // no such file (or the path is empty)
    NotPlainFile, // a folder, a pipe, a device, a socket, a dangling link
    TooLarge,     // more than the limit
    CannotRead,   // a plain file that could not be opened or read
};

struct OutsideRead {
    OutsideReadStatus status = OutsideReadStatus::Missing;
    QByteArray bytes;
    bool ok() const { return status == OutsideReadStatus::Ok; }
};

// Reads the whole file, at most maxBytes of it.
OutsideRead ReadOutsideFile(const QString &path, qint64 maxBytes);
// The same for a path as the file system spells it (a name that is no UTF-8).
OutsideRead ReadOutsideFileNative(const QByteArray &nativePath, qint64 maxBytes);

// The size limits of the files the program reads. Each is far above any real
// file of its kind.
namespace OutsideLimit {
constexpr qint64 Roster = 1024 * 1024;         // a class of 56 is a few kilobytes
constexpr qint64 Result = 1024 * 1024;         // 56 lines
constexpr qint64 ResultLog = 1024 * 1024;      // 15 names
constexpr qint64 Picture = 64 * 1024 * 1024;   // a countdown picture or a drag pointer
constexpr qint64 DataFile = 256 * 1024 * 1024; // a file copied or backed up, held whole in memory on the way
constexpr qint64 Rules = 1024 * 1024;          // the seat rules of a roster: a few hundred lines at most
} // namespace OutsideLimit
