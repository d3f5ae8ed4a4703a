// The result-log reader on any list file: never a crash, and entries that
// can be logged are written and read back unchanged.
#include "platform/Cp932.h"
#include "state/ResultLog.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/list.ini");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const QStringList entries = ReadLogEntries(path);
    QStringList loggable;
    for (const QString &e : entries)
        if (!e.isEmpty() && LogEntryProblem(e).isEmpty())
            loggable << e;
    if (!WriteLogEntries(path, loggable))
        return 0;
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
