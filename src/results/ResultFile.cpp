/*
 * Moves a seating between the run's arrays, the initial copy in AppState, and the bytes of a
 * result file. AppState is indexed by seat number from 1 and ResultSeats from 0, hence the s - 1
 * in the loops. Encode and Parse are a pair: what NameField quotes or refuses follows from how
 * TakeField splits a line, so a change to one needs the other checked. Reading runs from ReadFile
 * through ReadFileNative to Parse, and SeatsOf then fills the records up to a full seating.
 */
#include "results/ResultFile.h"

#include "plan/Sex.h"
#include "platform/Cp932.h"
#include "platform/DiskNames.h"
#include "platform/OutsideFile.h"

namespace ResultFile {

// The name decides before the flag, so a flag left on a seat without a name does not reach the
// file.
qint16 CodeOf(const ResultSeat &seat) { return seat.name.isEmpty() ? Sex::None : Sex::OfFlag(seat.flag); }

ResultSeats FromRun(const AppState &state)
{
    ResultSeats seats;
    for (int s = 1; s <= SeatCount; ++s) {
        seats[s - 1].name = state.SeatName[s];
        // The run stores sex codes, but ResultSeat and the initial copy store flags.
        // CopyRunToInitial converts the same way, so a seating taken from the run right after that
        // copy counts as unchanged.
        seats[s - 1].flag = Sex::FlagOf(state.SeatSex[s]);
    }
    return seats;
}

ResultSeats FromInitial(const AppState &state)
{
    ResultSeats seats;
    for (int s = 1; s <= SeatCount; ++s) {
        seats[s - 1].name = state.InitSeatName[s];
        seats[s - 1].flag = state.InitSeatFlag[s];
    }
    return seats;
}

void CopyRunToInitial(AppState &state)
{
    for (int s = 1; s <= SeatCount; ++s) {
        state.InitSeatName[s] = state.SeatName[s];
        state.InitSeatFlag[s] = Sex::FlagOf(state.SeatSex[s]);
    }
}

void SetInitial(AppState &state, const ResultSeats &seats)
{
    AppState::Clear(state.InitSeatName);
    AppState::Clear(state.InitSeatFlag);
    for (int s = 1; s <= SeatCount; ++s) {
        state.InitSeatName[s] = seats[s - 1].name;
        state.InitSeatFlag[s] = seats[s - 1].flag;
    }
}

bool Changed(const ResultSeats &working, const AppState &state)
{
    for (int s = 1; s <= SeatCount; ++s) {
        if (working[s - 1].name != state.InitSeatName[s] || working[s - 1].flag != state.InitSeatFlag[s])
            return true;
    }
    return false;
}

namespace {

QString SeatWhere(int seat) { return QStringLiteral("座席 %1 の名前").arg(seat); }

// The name field as it must stand in the file to read back unchanged, or an
// empty optional with the reason.
bool NameField(const QString &name, int seat, QString &field, QString &message)
{
    if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n'))) {
        message = QStringLiteral("座席 %1 の名前に改行が含まれているため、ぽとらん結果を保存できません。　"
                                 "改行を取り除いて下さい。　")
                      .arg(seat);
        return false;
    }
    const bool quoteInside = name.contains(QLatin1Char('"'));
    // TakeField would take a leading double quote for the start of a quoted field, so such a name
    // could not read back.
    if (name.startsWith(QLatin1Char('"'))) {
        message = QStringLiteral("座席 %1 の名前「%2」は先頭が「\"」のため、ぽとらん結果を保存できません。　"
                                 "名前を直して下さい。　")
                      .arg(seat)
                      .arg(name);
        return false;
    }
    // TakeField skips leading blanks and ends a bare field at the first comma, so both cases need
    // quotes: A,B is written as "A,B".
    const bool needsQuotes = name.contains(QLatin1Char(',')) || name.startsWith(QLatin1Char(' '));
    // A quoted field ends at the next double quote and has no escape for one inside, so the name
    // would be cut short. A name like A"B without comma or leading blank stays bare and reads back
    // whole.
    if (needsQuotes && quoteInside) {
        message = QStringLiteral("座席 %1 の名前「%2」は「,」と「\"」を両方含むため、ぽとらん結果を保存できません。　"
                                 "名前を直して下さい。　")
                      .arg(seat)
                      .arg(name);
        return false;
    }
    field = needsQuotes ? QLatin1Char('"') + name + QLatin1Char('"') : name;
    return true;
}

} // namespace

Encoded Encode(const ResultSeats &seats)
{
    Encoded out;
    QByteArray bytes;
    for (int s = 1; s <= SeatCount; ++s) {
        const ResultSeat &seat = seats[s - 1];
        QString field;
        if (!seat.name.isEmpty()) {
            if (!NameField(seat.name, s, field, out.message)) {
                out.ok = false;
                return out;
            }
            const Cp932::Encoded e = Cp932::Encode(field);
            if (!e.ok) {
                out.ok = false;
                out.message = Cp932::UnsupportedCharMessage(e.badChar, SeatWhere(s));
                return out;
            }
            bytes += e.bytes;
        }
        // A seat without a name still gets its line, ",0", because a record's position in the file
        // is what tells its seat.
        bytes += ',';
        bytes += char('0' + CodeOf(seat));
        bytes += "\r\n";
    }
    // Set only after the last seat has passed, so a refusal returns no partial bytes.
    out.bytes = bytes;
    return out;
}

namespace {

// One field from position i of a line: blanks skipped, a quoted field taken
// without its quotes. Leaves i after the field's comma (or at the end).
bool TakeField(const QString &line, qsizetype &i, QString &field, bool &hadComma)
{
    const qsizetype n = line.size();
    while (i < n && line[i] == QLatin1Char(' '))
        ++i;
    field.clear();
    if (i < n && line[i] == QLatin1Char('"')) {
        // For the line "A,B",1 the opening quote is at 0 and the closing one at 4: the field is
        // A,B, and i moves to 5, the comma.
        const qsizetype close = line.indexOf(QLatin1Char('"'), i + 1);
        if (close < 0)
            return false;
        field = line.mid(i + 1, close - i - 1);
        i = close + 1;
        while (i < n && line[i] == QLatin1Char(' '))
            ++i;
        if (i < n && line[i] != QLatin1Char(','))
            return false;
    } else {
        const qsizetype comma = line.indexOf(QLatin1Char(','), i);
        const qsizetype end = comma < 0 ? n : comma;
        field = line.mid(i, end - i);
        i = end;
    }
    // Both branches leave i on a comma or at the end of the line, so i < n means that a comma
    // follows.
    hadComma = i < n;
    if (hadComma)
        ++i;
    return true;
}

bool ParseCode(const QString &text, qint16 &code)
{
    const QString t = text.trimmed();
    bool ok = false;
    const int v = t.toInt(&ok);
    // The range is tested on the int, before the cast to qint16, which could turn 65537 into 1.
    if (!ok || v < Sex::None || v > Sex::Female)
        return false;
    code = qint16(v);
    return true;
}

} // namespace

Read Parse(const QByteArray &bytes)
{
    Read out;
    QString text = Cp932::Decode(Cp932::WithoutEndOfFileMark(bytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The last line end closes the last record; blank lines after it end the file too.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    // Too many lines refuse the file; fewer are accepted, and an empty file gives ok with no
    // records.
    if (lines.size() > SeatCount)
        return out;
    for (const QString &line : std::as_const(lines)) {
        qsizetype i = 0;
        QString name, codeText;
        bool comma = false;
        // The name must be followed by a comma, so a blank line between records fails here. The
        // code must be the last field, so a comma after it fails below. A failure can leave
        // earlier records in the result; look at ok before using them.
        if (!TakeField(line, i, name, comma) || !comma)
            return out;
        if (!TakeField(line, i, codeText, comma) || comma)
            return out;
        qint16 code = 0;
        if (!ParseCode(codeText, code))
            return out;
        out.records.append({name, Sex::FlagOf(code)});
    }
    out.ok = true;
    return out;
}

Read ReadFile(const QString &path) { return ReadFileNative(DiskPath(path)); }

Read ReadFileNative(const QByteArray &nativePath)
{
    const OutsideRead file = ReadOutsideFileNative(nativePath, OutsideLimit::Result);
    if (!file.ok())
        return {};
    Read read = Parse(file.bytes);
    // Set after Parse, which returns a new Read with opened still false. With ok false, opened
    // tells bad contents from a file that could not be read.
    read.opened = true;
    return read;
}

ResultSeats SeatsOf(const QList<ResultSeat> &records)
{
    ResultSeats seats;
    for (int k = 0; k < records.size() && k < SeatCount; ++k)
        seats[k] = records[k];
    return seats;
}

} // namespace ResultFile
