#include "state/ResultLog.h"

#include "platform/Cp932.h"
#include "platform/OutsideFile.h"
#include "platform/SafeWrite.h"

#include <QFileInfo>

QString ListFileName() { return QStringLiteral("ぽとらん.ini"); }

namespace {
// Blanks around a piece are spaces and tabs; other white space (the
// ideographic blank above all) belongs to the name.
QString TrimBlanks(const QString &text)
{
    qsizetype b = 0, e = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (b < e && blank(text[b]))
        ++b;
    while (e > b && blank(text[e - 1]))
        --e;
    return text.mid(b, e - b);
}
} // namespace

QStringList ParseLogEntries(const QByteArray &bytes)
{
    QString text = Cp932::Decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList entries;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList pieces = line.split(QLatin1Char(','));
        for (QString piece : pieces) {
            piece = TrimBlanks(piece);
            // A lone quote is shorter than two characters and stays as it is. Blanks were trimmed
            // before this, so those inside the quotes survive; commas were split earlier still, so
            // quotes do not protect them: "a,b" gives two pieces with one quote each.
            if (piece.size() >= 2 && piece.startsWith(QLatin1Char('"')) && piece.endsWith(QLatin1Char('"')))
                piece = piece.mid(1, piece.size() - 2);
            // Blank lines and empty pieces name no file; the writer never makes them.
            if (!piece.isEmpty())
                entries << piece;
        }
    }
    return entries;
}

LogRead ReadLogFile(const QString &path)
{
    const OutsideRead file = ReadOutsideFile(path, OutsideLimit::ResultLog);
    if (file.status == OutsideReadStatus::Missing)
        return {};
    if (!file.ok())
        return {false, {}};
    return {true, ParseLogEntries(file.bytes)};
}

QStringList ReadLogEntries(const QString &path) { return ReadLogFile(path).entries; }

QStringList AppendedLog(QStringList entries, const QString &name)
{
    entries << name;
    // A log of 15 grows to 16 and loses one; an overlong file of 20 loses six.
    while (entries.size() > MaxLogEntries)
        entries.removeFirst();
    return entries;
}

QString LogEntryProblem(const QString &name)
{
    if (name.contains(QLatin1Char(',')))
        return QStringLiteral("「,」");
    if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n')))
        return QStringLiteral("改行");
    if (name != TrimBlanks(name))
        return QStringLiteral("前後の空白");
    // A quote at the end alone is accepted, since parsing strips quotes only as a pair.
    if (name.startsWith(QLatin1Char('"')))
        return QStringLiteral("先頭の「\"」");
    const Cp932::Encoded e = Cp932::Encode(name);
    if (!e.ok)
        return QStringLiteral("「%1」").arg(e.badChar);
    return QString();
}

bool WriteLogEntries(const QString &path, const QStringList &entries)
{
    QByteArray bytes;
    for (const QString &entry : entries) {
        const Cp932::Encoded e = Cp932::Encode(entry);
        if (!e.ok)
            return false;
        bytes += e.bytes;
        bytes += "\r\n";
    }
    return WriteOwnFile(path, bytes).ok;
}

LogUpdate UpdateLogFile(const QString &path, const std::function<QStringList(const QStringList &)> &change,
                        bool keepMissing)
{
    // Another copy saving at the same moment waits here until this one has
    // written, and then reads what this one wrote.
    const FolderLock lock(QFileInfo(path).absolutePath());
    const OutsideRead file = ReadOutsideFile(path, OutsideLimit::ResultLog);
    if (file.status == OutsideReadStatus::Missing && keepMissing)
        return LogUpdate::LeftMissing;
    QStringList entries;
    if (file.status != OutsideReadStatus::Missing) {
        // A list that is there but cannot be read is not replaced by one
        // that holds the new entries alone.
        if (!file.ok())
            return LogUpdate::CannotRead;
        entries = ParseLogEntries(file.bytes);
    }
    return WriteLogEntries(path, change(entries)) ? LogUpdate::Written : LogUpdate::CannotWrite;
}

bool AppendLogEntry(const QString &path, const QString &name)
{
    return UpdateLogFile(path, [&name](const QStringList &entries) { return AppendedLog(entries, name); })
           == LogUpdate::Written;
}
