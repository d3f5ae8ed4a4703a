/*
 * Turns roster files into member arrays and back, and moves rosters between the editor's entries
 * and the application state. Reading runs from raw bytes through size, control-byte and decoding
 * checks to the record parser, whose result ApplyReadRoster then puts into the state. Writing
 * checks and encodes every name before the disk is touched. Members are numbered from 1 in the
 * state and in read results, while editor entries are indexed from 0.
 */
#include "roster/RosterFile.h"

#include "plan/Sex.h"
#include "platform/SafeWrite.h"

#include "platform/Cp932.h"
#include "platform/OutsideFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool IsLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// Steps over one line end: CR LF, a lone LF (files from Linux editors) or a lone CR.
void SkipLineEnd(const QString &text, qsizetype &pos)
{
    // Two separate tests take CR LF as one line end, while of two LFs in a row only the first is
    // passed.
    if (pos < text.size() && text[pos] == QLatin1Char('\r'))
        ++pos;
    if (pos < text.size() && text[pos] == QLatin1Char('\n'))
        ++pos;
}

void SkipRestOfLine(const QString &text, qsizetype &pos)
{
    while (pos < text.size() && !IsLineEnd(text[pos]))
        ++pos;
    SkipLineEnd(text, pos);
}

// Control bytes never occur in a roster (names are typed on one line); a
// file that holds them is a picture, a document or some other binary file.
bool HasControlBytes(const QByteArray &bytes)
{
    for (const char ch : bytes) {
        // Where char is signed, the bytes of Japanese text from 0x80 up are negative and would
        // pass for control codes without this cast.
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F)
            return true;
    }
    return false;
}

} // namespace

// A record counts only once it is complete, so an early return still carries the records before
// it. Empty text gives Ok with no members.
RosterReadResult ParseRosterText(const QString &text)
{
    RosterReadResult r;
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (pos < n) {
        // Tested before a record is stored, so the index count + 1 used below never passes
        // MaxMembers.
        if (r.count == MaxMembers) {
            r.status = RosterReadStatus::TooMany;
            return r;
        }
        // Name field: leading blanks and line ends (so blank lines) are skipped.
        while (pos < n && (text[pos] == QLatin1Char(' ') || text[pos] == QLatin1Char('\t') || IsLineEnd(text[pos])))
            ++pos;
        if (pos >= n) {
            r.status = RosterReadStatus::CutShort;
            return r;
        }
        QString name;
        if (text[pos] == QLatin1Char('"')) {
            // Between quotes, commas and line ends belong to the name: "A,B", 2 gives the name
            // A,B. Text between the closing quote and the comma is dropped.
            const qsizetype close = text.indexOf(QLatin1Char('"'), pos + 1);
            if (close < 0) {
                r.status = RosterReadStatus::CutShort;
                return r;
            }
            name = text.mid(pos + 1, close - pos - 1);
            pos = close + 1;
            while (pos < n && text[pos] != QLatin1Char(',') && !IsLineEnd(text[pos]))
                ++pos;
        } else {
            // Blanks before the comma stay part of an unquoted name.
            const qsizetype start = pos;
            while (pos < n && text[pos] != QLatin1Char(',') && !IsLineEnd(text[pos]))
                ++pos;
            name = text.mid(start, pos - start);
        }
        if (pos >= n) {
            r.status = RosterReadStatus::CutShort;
            return r;
        }
        qint16 sex = Sex::None;
        if (IsLineEnd(text[pos])) {
            // A line with a name and no code: a member without a sex, so the
            // next line stays a member of its own.
            SkipLineEnd(text, pos);
        } else {
            ++pos; // the comma
            while (pos < n && (text[pos] == QLatin1Char(' ') || text[pos] == QLatin1Char('\t')))
                ++pos;
            // Text that stops right after the comma is cut short, but a comma followed by a line
            // end is a complete record with no sex.
            if (pos >= n) {
                r.status = RosterReadStatus::CutShort;
                return r;
            }
            qsizetype p = pos;
            bool negative = false;
            if (p < n && (text[p] == QLatin1Char('+') || text[p] == QLatin1Char('-'))) {
                negative = text[p] == QLatin1Char('-');
                ++p;
            }
            qint32 value = 0;
            bool digits = false;
            bool overflow = false;
            while (p < n && text[p] >= QLatin1Char('0') && text[p] <= QLatin1Char('9')) {
                digits = true;
                value = value * 10 + (text[p].unicode() - '0');
                // Capping here keeps the next step at 327679 or less, so no run of digits can
                // overflow the 32-bit value. The flag stays set, so 40000 yields no sex rather
                // than 32767.
                if (value > 32767) {
                    overflow = true;
                    value = 32767;
                }
                ++p;
            }
            // A field that is no number (or no 16-bit one) is no sex: 0.
            if (digits && !overflow)
                sex = qint16(negative ? -value : value);
            // Whatever follows the code on its line is ignored, such as the blank the writer puts
            // before CR LF. The last record needs no line end.
            pos = p;
            SkipRestOfLine(text, pos);
        }
        ++r.count;
        r.names[r.count] = name;
        r.sexes[r.count] = sex;
    }
    return r;
}

RosterReadResult ReadRosterFile(const QString &path)
{
    RosterReadResult r;
    const OutsideRead read = ReadOutsideFile(path, MaxRosterFileBytes);
    if (read.status == OutsideReadStatus::TooLarge) {
        r.status = RosterReadStatus::TooLarge;
        return r;
    }
    if (!read.ok()) {
        r.status = RosterReadStatus::CannotOpen;
        return r;
    }
    // The end mark is taken off before the control-byte test, which accepts no control codes but
    // tab, CR and LF.
    const QByteArray bytes = Cp932::WithoutEndOfFileMark(read.bytes);
    if (HasControlBytes(bytes)) {
        r.status = RosterReadStatus::NotText;
        return r;
    }
    const QString text = Cp932::Decode(bytes);
    // A single undecodable character refuses the whole file, so no damaged name gets into the
    // roster.
    if (text.contains(QChar::ReplacementCharacter)) {
        r.status = RosterReadStatus::NotText;
        return r;
    }
    return ParseRosterText(text);
}

QString NameProblemTitle() { return QStringLiteral("氏名の確認"); }

// Mirrors what ParseRosterText does to an unquoted name. Line breaks come first to get their own
// message, as the control-code test would catch them too. A tab or a double quote is refused only
// at the start, and an empty name passes.
QString NameProblem(const QString &name, const QString &where)
{
    if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n')))
        return QStringLiteral("%1に改行が含まれています。　１行で入力して下さい。　").arg(where);
    for (const QChar c : name) {
        if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F)
            return QStringLiteral("%1に制御文字が含まれています。　取り除いて下さい。　").arg(where);
    }
    // The file has no quoting: a comma would end the name early, and a
    // leading blank or double quote is taken away when the file is read.
    if (name.contains(QLatin1Char(',')))
        return QStringLiteral("%1「%2」にカンマ（,）は使えません。　別の文字に直して下さい。　").arg(where, name);
    if (name.startsWith(QLatin1Char(' ')) || name.startsWith(QLatin1Char('\t')))
        return QStringLiteral("%1「%2」の先頭に空白は使えません。　空白を取り除いて下さい。　").arg(where, name);
    if (name.startsWith(QLatin1Char('"')))
        return QStringLiteral("%1「%2」の先頭に「\"」は使えません。　別の文字に直して下さい。　").arg(where, name);
    const Cp932::Encoded e = Cp932::Encode(name);
    if (!e.ok)
        return Cp932::UnsupportedCharMessage(e.badChar, QStringLiteral("%1「%2」").arg(where, name));
    return QString();
}

// Member A with code 2 becomes "A, 2 " and CR LF. The first bad name drops everything built so
// far, while a count of 0 gives an empty array, which is still a value.
std::optional<QByteArray> RosterFileBytes(const AppState::TextArray &names, const AppState::IntArray &sexes, int count,
                                          QString *problem)
{
    QByteArray out;
    for (int i = 1; i <= count && i <= MaxMembers; ++i) {
        const QString p = NameProblem(names[i], QStringLiteral("%1 人目の氏名").arg(i));
        if (!p.isEmpty()) {
            if (problem)
                *problem = p;
            return std::nullopt;
        }
        out += Cp932::Encode(names[i]).bytes;
        out += ", ";
        out += QByteArray::number(sexes[i]);
        out += " \r\n";
    }
    return out;
}

RosterWriteResult WriteRosterFile(const QString &path, const AppState &state)
{
    RosterWriteResult r;
    QString problem;
    // Encoding comes first, so a refused name ends the save before the file is touched.
    const std::optional<QByteArray> bytes = RosterFileBytes(state.MemberName, state.MemberSex, state.MemberCount,
                                                            &problem);
    if (!bytes) {
        r.message = problem;
        return r;
    }
    QString why;
    if (!WriteWholeFile(path, *bytes, &why)) {
        r.message = QStringLiteral("名簿ﾌｧｲﾙ「%1」を保存できませんでした。　保存先を確認して下さい。　\n（%2）")
                        .arg(path, why);
        return r;
    }
    r.ok = true;
    return r;
}

// Closes gaps: names in entries 0 and 2 become members 1 and 2. Without sexes the old MemberSex
// codes stay at their positions and may no longer match the names, so a caller must collect again
// with sexes or put the old names back, as mnuNewFile does.
void CollectEntries(AppState &state, const RosterEntries &entries, bool withSexes)
{
    state.MemberCount = 0;
    AppState::Clear(state.MemberName);
    for (const RosterEntry &e : entries) {
        if (e.name.isEmpty())
            continue;
        ++state.MemberCount;
        state.MemberName[state.MemberCount] = e.name;
        if (withSexes)
            state.MemberSex[state.MemberCount] = Sex::OfFlag(e.ticked);
    }
    if (withSexes) {
        for (int i = state.MemberCount + 1; i <= MaxMembers; ++i)
            state.MemberSex[i] = Sex::None;
    }
}

std::optional<std::pair<int, int>> FindDuplicateEntries(const RosterEntries &entries)
{
    for (int a = 0; a < MaxMembers; ++a) {
        if (entries[a].name.isEmpty())
            continue;
        // Starts after a, so no entry meets itself and each pair is compared once. The same name
        // with different ticks is no duplicate.
        for (int b = a + 1; b < MaxMembers; ++b) {
            if (entries[b].name == entries[a].name && entries[b].ticked == entries[a].ticked)
                return std::make_pair(a, b);
        }
    }
    return std::nullopt;
}

// Does not look at read.status, so the caller decides whether a partly read roster may be applied.
// RosterPath must already name the file, as it is copied to RosterInUse.
void ApplyReadRoster(AppState &state, const RosterReadResult &read)
{
    AppState::Clear(state.MemberName);
    AppState::Clear(state.MemberSex);
    AppState::Clear(state.CondName);
    AppState::Clear(state.SeatName);
    // Makes the next successful save report a correction instead of a new roster.
    state.RosterModified = 1;
    state.RosterFromFile = 1;
    state.RosterInUse = state.RosterPath; // the file just read
    state.MemberCount = read.count;
    for (int i = 1; i <= read.count; ++i) {
        state.MemberName[i] = read.names[i];
        state.MemberSex[i] = read.sexes[i];
    }
}

void StartNewRoster(AppState &state)
{
    // With no path, an overwriting save in mnuNewFile ends with NoPath instead of replacing the
    // previous roster's file.
    state.RosterPath.clear();
    state.RosterInUse.clear();
    state.RosterEmpty = 0;
    state.RosterFromFile = 0;
    // A new roster has never been read from a file, so its first save is
    // reported as a new roster, not as a correction of the last one read.
    state.RosterModified = 0;
    state.MemberCount = 0;
    AppState::Clear(state.SeatSex);
    AppState::Clear(state.MemberSex);
    AppState::Clear(state.SeatName);
    AppState::Clear(state.CondSex);
    AppState::Clear(state.CondName);
    AppState::Clear(state.MemberName);
}

QString RosterOpenFailureTitle() { return QStringLiteral("名簿の存在確認"); }

QString RosterOpenFailureMessage(RosterReadStatus status, bool fromRecentList)
{
    // These two statuses mean the file was found but is no roster; fromRecentList affects only the
    // wording for the others.
    if (status == RosterReadStatus::NotText || status == RosterReadStatus::TooLarge)
        return QStringLiteral("指定したﾌｧｲﾙは名簿として読み込めません。　ﾌｧｲﾙを確認して下さい。　");
    return fromRecentList ? QStringLiteral("指定した名簿がありません。 存在を確認して下さい。　")
                          : QStringLiteral("指定した名簿がありません。　存在を確認して下さい。　");
}
