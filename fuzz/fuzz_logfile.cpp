// The result-log reader on any list file, read from a real "ぽとらん.ini" in
// a data folder as the program reads it (ReadOutsideFile, the own-file rule
// of the writer): never a crash, a plain file always reads, and entries that
// can be logged are written and read back unchanged.
#include "platform/Cp932.h"
#include "state/ResultLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // In memory where there is such a folder: every run writes the file.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/potoran-fuzz-XXXXXX")
                                                                       : QString());
    const QString path = dir.filePath(ListFileName());
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const LogRead read = ReadLogFile(path);
    if (!read.ok || read.entries != ReadLogEntries(path))
        std::abort();
    QStringList loggable;
    for (const QString &e : read.entries)
        if (!e.isEmpty() && LogEntryProblem(e).isEmpty())
            loggable << e;
    // The list file of the data folder is the program's own to rewrite.
    if (!WriteLogEntries(path, loggable))
        std::abort();
    {
        // Bytes that also read as plausible Japanese UTF-8 are taken for
        // UTF-8 by the reader's detection; only those are exempt.
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray written = f.readAll();
        if (Cp932::Decode(written) != Cp932::DecodeCp932(written))
            return 0;
    }
    QStringList expected;
    for (const QString &e : loggable)
        expected << Cp932::MapLookAlikes(e);
    if (ReadLogEntries(path) != expected)
        std::abort();
    return 0;
}
