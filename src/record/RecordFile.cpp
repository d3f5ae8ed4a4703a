/*
 * Reads, checks, changes and rewrites the record of seatings kept beside a roster file. A saved
 * result enters through NoteSavedResult, which tests it against the roster, reads the record, lets
 * WithSavedResult replace or add a seating, and writes the whole file again. Reading is all or
 * nothing: one line not understood makes the record unusable, so it is not written over.
 * ReadSeating and RecordFileBytes must agree on the fields and on which of them are quoted.
 */
#include "record/RecordFile.h"

#include "plan/SeatPlan.h"
#include "plan/Sex.h"
#include "platform/Cp932.h"
#include "platform/SafeWrite.h"
#include "rules/RulesFile.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace Record {

namespace {

const QString Header = QStringLiteral("POTORAN-RECORD");
constexpr int Version = 1;
// SEATING, when, file, mark, and a name and a code for each seat.
constexpr qsizetype SeatingFields = 4 + 2 * SeatPlan::SeatCount;

QString FileNameOf(const QString &path) { return QFileInfo(path).fileName(); }

// "yyyy/MM/dd HH:mm" of a real day and time.
bool IsWhen(const QString &text)
{
    static const QString form = QStringLiteral("0000/00/00 00:00");
    if (text.size() != form.size())
        return false;
    // isDigit() also accepts digits of other scripts, such as full-width ones, hence the second
    // test against '9'.
    for (qsizetype i = 0; i < form.size(); ++i)
        if (form[i] == QLatin1Char('0') ? !text[i].isDigit() || text[i].unicode() > '9' : text[i] != form[i])
            return false;
    // The shape alone would let "2027/02/29 08:30" through; the calendar test refuses it, 2027
    // being no leap year.
    const auto number = [&text](int from, int count) { return QStringView(text).mid(from, count).toInt(); };
    return QDate::isValid(number(0, 4), number(5, 2), number(8, 2)) && QTime::isValid(number(11, 2), number(14, 2), 0);
}

bool IsMark(const QString &text)
{
    if (text.size() != 16)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
    });
}

bool ReadSeating(const Rules::Record &rec, Seating &out)
{
    // The field count is tested first, so the indexes after it stay in range. Quoting counts too:
    // date and file must be quoted, the keyword and the mark must not.
    if (rec.fields.size() != SeatingFields || rec.quoted[0] || rec.fields[0] != QLatin1String("SEATING")
        || !rec.quoted[1] || !IsWhen(rec.fields[1]) || !rec.quoted[2] || rec.quoted[3] || !IsMark(rec.fields[3]))
        return false;
    out.when = rec.fields[1];
    out.file = rec.fields[2];
    out.origin = rec.fields[3];
    for (int i = 0; i < SeatPlan::SeatCount; ++i) {
        const qsizetype n = 4 + 2 * i;
        const QString &code = rec.fields[n + 1];
        if (!rec.quoted[n] || rec.quoted[n + 1] || code.size() != 1 || code[0] < QLatin1Char('0')
            || code[0] > QLatin1Char('2'))
            return false;
        const QString &name = rec.fields[n];
        // An empty name and code 0 go together: a name without a sex, or a sex without a name,
        // refuses the line.
        if (name.isEmpty() != (code[0] == QLatin1Char('0')))
            return false;
        out.seats[i] = {name, Sex::FlagOf(qint16(code[0].unicode() - '0'))};
    }
    return true;
}

WriteResult WriteFailure(const QString &path, const QString &why)
{
    return {false,
            QStringLiteral("席替えの記録のﾌｧｲﾙ「%1」を保存できませんでした。　保存先を確認して下さい。　\n（%2）")
                .arg(FileNameOf(path), why)};
}

} // namespace

QString RecordFilePath(const QString &rosterPath)
{
    return rosterPath.isEmpty() ? QString() : rosterPath + QStringLiteral(".REC");
}

// Hashes name, tab, code and line end for each seat in order, empty seats included, so moving one
// member changes the mark. The first 8 bytes give the 16 digits IsMark expects. Marks are stored
// in the record, so another text or hash here would no longer match those already written.
QString Mark(const ResultSeats &seats)
{
    QByteArray text;
    for (const ResultSeat &seat : seats) {
        text += seat.name.toUtf8();
        text += '\t';
        text += char('0' + ResultFile::CodeOf(seat));
        text += '\n';
    }
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).left(8).toHex());
}

QString WhenText(const QDateTime &t) { return t.toString(QStringLiteral("yyyy/MM/dd HH:mm")); }

RecordRead ParseRecordText(const QString &text)
{
    RecordRead r;
    r.status = ReadStatus::NotRecord;
    QList<Rules::Record> records;
    int badLine = 0;
    if (!Rules::SplitRecords(text, records, badLine)) {
        r.line = badLine;
        return r;
    }
    if (records.isEmpty() || records[0].fields.size() != 2 || records[0].quoted[0] || records[0].fields[0] != Header
        || records[0].fields[1] != QString::number(Version)) {
        r.line = records.isEmpty() ? 1 : records[0].line;
        return r;
    }
    for (qsizetype i = 1; i < records.size(); ++i) {
        Seating s;
        if (!ReadSeating(records[i], s)) {
            // The seatings read so far are given up too, so that nobody takes a part of the record
            // for the whole.
            r.seatings.clear();
            r.line = records[i].line;
            return r;
        }
        r.seatings << s;
    }
    r.status = ReadStatus::Ok;
    return r;
}

RecordRead ReadRecordFile(const QString &path)
{
    RecordRead r;
    const OutsideRead read = ReadOutsideFile(path, MaxRecordFileBytes);
    switch (read.status) {
    case OutsideReadStatus::Ok: break;
    case OutsideReadStatus::Missing: r.status = ReadStatus::Missing; return r;
    case OutsideReadStatus::TooLarge: r.status = ReadStatus::TooLarge; return r;
    case OutsideReadStatus::NotPlainFile:
    case OutsideReadStatus::CannotRead: r.status = ReadStatus::CannotRead; return r;
    }
    const QString text = Cp932::Decode(read.bytes);
    // Looked for in the whole text before it is split into lines, so the line reported is 1
    // wherever the character stands.
    if (text.contains(QChar::ReplacementCharacter) || text.contains(QChar(0))) {
        r.status = ReadStatus::NotRecord;
        r.line = 1;
        return r;
    }
    return ParseRecordText(text);
}

std::optional<QByteArray> RecordFileBytes(const QList<Seating> &seatings, QString *problem)
{
    QStringList lines;
    lines << Header + QLatin1Char(',') + QString::number(Version);
    for (const Seating &s : seatings) {
        // All three places are filled by one arg() call, so a "%3" inside a file name stays as it
        // is.
        QString line =
            QStringLiteral("SEATING,%1,%2,%3").arg(Rules::QuotedField(s.when), Rules::QuotedField(s.file), s.origin);
        for (const ResultSeat &seat : s.seats) {
            const qint16 code = ResultFile::CodeOf(seat);
            // A seat with code 0 is written with an empty name, the pairing ReadSeating insists
            // on.
            line += QLatin1Char(',') + Rules::QuotedField(code == Sex::None ? QString() : seat.name) + QLatin1Char(',')
                    + QString::number(code);
        }
        lines << line;
    }
    QByteArray out;
    for (const QString &line : lines) {
        const Cp932::Encoded e = Cp932::Encode(line);
        if (!e.ok) {
            if (problem)
                *problem = Cp932::UnsupportedCharMessage(e.badChar, QStringLiteral("席替えの記録"));
            return std::nullopt;
        }
        out += e.bytes;
        out += "\r\n";
    }
    return out;
}

int OrderAndTrim(QList<Seating> &seatings)
{
    // Comparing the texts gives the order of time because the fields have fixed widths, year
    // first. The sort must come before the cut, which takes from the front: of 203 seatings the 3
    // oldest go, of 150 none.
    std::stable_sort(seatings.begin(), seatings.end(),
                     [](const Seating &a, const Seating &b) { return a.when < b.when; });
    const int dropped = int(std::max<qsizetype>(0, seatings.size() - MaxSeatings));
    seatings.remove(0, dropped);
    return dropped;
}

WriteResult WriteRecord(const QString &rosterPath, QList<Seating> seatings)
{
    const QString path = RecordFilePath(rosterPath);
    if (!MayRewriteOwnFile(path, QFileInfo(rosterPath).absolutePath()))
        return WriteFailure(path, QStringLiteral("ﾌｧｲﾙではないか、名簿のフォルダの外を指しています"));
    OrderAndTrim(seatings);
    QString problem;
    // The bytes are complete before the file is touched, so a name that cannot be encoded leaves
    // the old record in place.
    const std::optional<QByteArray> bytes = RecordFileBytes(seatings, &problem);
    if (!bytes)
        return {false, problem};
    QString why;
    if (!WriteWholeFile(path, *bytes, &why))
        return WriteFailure(path, why);
    return {true, QString()};
}

Belonging BelongsToRoster(const ResultSeats &seats, const QList<Rules::Member> &roster)
{
    Belonging b;
    // Sets, so a name borne by two members counts once, in the roster and in the result alike.
    QSet<QString> names;
    for (const Rules::Member &m : roster)
        names.insert(m.name);
    b.names = int(names.size());
    if (names.isEmpty())
        return b;
    QSet<QString> found;
    for (const ResultSeat &seat : seats) {
        if (seat.name.isEmpty())
            continue;
        if (!names.contains(seat.name)) {
            b.verdict = Belonging::Stranger;
            b.stranger = seat.name;
            return b;
        }
        found.insert(seat.name);
    }
    b.found = int(found.size());
    // Doubling avoids rounding the half down: of 5 names, 2 are too few (4 < 5) and 3 are enough.
    b.verdict = 2 * b.found >= b.names ? Belonging::Belongs : Belonging::TooFew;
    return b;
}

std::optional<QList<Seating>> WithSavedResult(QList<Seating> seatings, const QList<Rules::Member> &roster,
                                              const QString &file, const ResultSeats &origin, const ResultSeats &saved,
                                              const QDateTime &now)
{
    if (!BelongsToRoster(saved, roster).belongs())
        return std::nullopt;
    const QString originMark = Mark(origin);
    // Searched from the newest back, so the latest match is replaced. The stored origin finds a
    // seating that was rearranged and saved again from the same window; the mark of its seats
    // finds one that was opened from its saved result.
    for (qsizetype i = seatings.size() - 1; i >= 0; --i) {
        Seating &s = seatings[i];
        if (s.origin != originMark && Mark(s.seats) != originMark)
            continue;
        if (s.seats == saved && s.file == file)
            return std::nullopt;
        // Date and origin stay. If a seating drawn as A is saved as B and then as C, its seats no
        // longer have A's mark, and the kept origin is what still finds it.
        s.seats = saved;
        s.file = file;
        return seatings;
    }
    seatings << Seating{WhenText(now), file, originMark, saved};
    return seatings;
}

WriteResult NoteSavedResult(const QString &rosterPath, const QList<Rules::Member> &roster, const QString &file,
                            const ResultSeats &origin, const ResultSeats &saved, const QDateTime &now)
{
    // Nothing to record is no failure. Testing this before reading spares the user a message about
    // an unreadable record that the result would not enter anyway.
    if (rosterPath.isEmpty() || !BelongsToRoster(saved, roster).belongs())
        return {true, QString()};
    const QString path = RecordFilePath(rosterPath);
    const RecordRead read = ReadRecordFile(path);
    // A missing file passes with an empty list, so the first saved result starts the record.
    if (!read.usable())
        return {false, UnreadableRecordText(path, read) + QStringLiteral("この結果は記録していません。　")};
    const std::optional<QList<Seating>> changed = WithSavedResult(read.seatings, roster, file, origin, saved, now);
    if (!changed)
        return {true, QString()};
    return WriteRecord(rosterPath, *changed);
}

QString UnreadableRecordText(const QString &path, const RecordRead &read)
{
    QString why;
    switch (read.status) {
    case ReadStatus::NotRecord:
        why = QStringLiteral("%1 行目が席替えの記録として読み取れません").arg(read.line);
        break;
    case ReadStatus::TooLarge: why = QStringLiteral("席替えの記録のﾌｧｲﾙとしては大きすぎます"); break;
    default: why = QStringLiteral("ﾌｧｲﾙを開けません"); break;
    }
    return QStringLiteral("席替えの記録のﾌｧｲﾙ「%1」を読み込めません（%2）。　").arg(FileNameOf(path), why);
}

QString RecordTitle() { return QStringLiteral("席替えの記録"); }

} // namespace Record
