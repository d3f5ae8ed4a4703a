#pragma once
// The result log: the list file "ぽとらん.ini" in the working folder, one
// result-file name per line, oldest first, at most 15.

#include <QString>
#include <QStringList>
#include <functional>

// The list file's name, always spelled this way.
QString ListFileName();

// The most entries the log keeps.
constexpr int MaxLogEntries = 15;

// The entries of a list file's bytes: each line split at commas, blanks
// around a piece and a pair of enclosing double quotes dropped.
QStringList ParseLogEntries(const QByteArray &bytes);

// What reading the list file gives. A missing file reads as an empty log;
// one that is there but cannot be read, or is refused (not a plain file, or
// far larger than any log), is not ok and has no entries.
struct LogRead {
    bool ok = true;
    QStringList entries;
};
LogRead ReadLogFile(const QString &path);

// The entries of the list file, or none when it cannot be read (the Log menu
// at start-up treats it as a missing one).
QStringList ReadLogEntries(const QString &path);

// The entries after a save of `name`: appended at the end (also when it is
// listed already), the oldest dropped so that at most 15 remain.
QStringList AppendedLog(QStringList entries, const QString &name);

// Why `name` cannot be logged so that it reads back as itself (a comma, blanks
// at either end, a leading double quote, a line break, a character CP932
// cannot hold), or "" when it can.
QString LogEntryProblem(const QString &name);

// Rewrites the list file with the entries, one per line, CP932, CR LF. The
// file is replaced whole or not at all; false when it could not be written.
// The list file belongs to the folder it is in: it is written as
// WriteOwnFile writes (never through a link out of that folder, never into a
// pipe or a device), else false and nothing is written.
bool WriteLogEntries(const QString &path, const QStringList &entries);

// A read-change-write of the list file, holding the lock of its folder from
// the read to the write, so that two copies of the program saving at the same
// time each add their entry.
enum class LogUpdate {
    Written,
    LeftMissing, // there was no list file and keepMissing asked to leave it so
    CannotRead,  // there but unreadable: left as it is
    CannotWrite, // the old file is as it was
};
LogUpdate UpdateLogFile(const QString &path, const std::function<QStringList(const QStringList &)> &change,
                        bool keepMissing = false);

// Reads the list file (a missing one counts as empty), appends the name and
// rewrites it. False, with the old file untouched, when it could not be read
// or written.
bool AppendLogEntry(const QString &path, const QString &name);
