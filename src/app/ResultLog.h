#pragma once
// The result log: the list file "ぽとらん.ini" in the working folder, one
// result-file name per line, oldest first, at most 15.

#include <QString>
#include <QStringList>

// The list file's name, always spelled this way.
QString ListFileName();

// Reads every entry: each line split at commas, blanks around a piece and a
// pair of enclosing double quotes dropped. A missing file has no entries.
QStringList ReadLogEntries(const QString &path);
