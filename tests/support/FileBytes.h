#pragma once
// Whole-file reads and writes for the tests' fixtures and checks. Every test
// reads and writes files through these, so a fixture is written one way and
// a file's bytes are compared one way.

#include <QByteArray>
#include <QFile>
#include <QString>

// Reads the whole file into bytes; false when it cannot be opened. For checks
// that look into the bytes (a missing file must not pass a "does not
// contain").
[[nodiscard]] inline bool ReadBytes(const QString &path, QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    bytes = f.readAll();
    return true;
}

// The file's bytes, or "<missing>" when it cannot be read: for comparing with
// the bytes expected, where a missing file then fails and says so.
inline QByteArray FileBytes(const QString &path)
{
    QByteArray bytes;
    return ReadBytes(path, bytes) ? bytes : QByteArray("<missing>");
}

// Replaces the file with bytes (an empty one when bytes is empty); false when
// it cannot be created or not every byte reached it.
[[nodiscard]] inline bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}
