#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Replaces the file at path with bytes, or leaves the old file as it was.
// QSaveFile alone is not enough: its commit() goes ahead when the buffered
// data fail to reach the disk (a full disk), putting an empty file in place
// of the old one and reporting success; so the buffer is flushed and checked
// first. On failure *error gets Qt's reason and *code its kind.
bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                    QFileDevice::FileError *code = nullptr);
