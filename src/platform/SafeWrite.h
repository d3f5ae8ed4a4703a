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

// Whether the program may write, on its own and not at the user's choosing,
// the file at path that belongs to folder (the result log, a first-run
// picture, the PDF file the print dialog offers): when nothing is there yet,
// or when it is a plain file inside folder, or a link that leads to a plain
// file inside folder. Anything else is refused: writing through a link that
// leads out of the folder would replace a file that is not the program's
// (someone else's link in a shared class folder), and a pipe, a device or a
// folder is no file to replace. Files the user chose in a chooser are written
// as chosen and need no asking.
bool MayRewriteOwnFile(const QString &path, const QString &folder);
