/*
 * Turns a roster's rules into the text of its rules file and back. Reading goes from bytes through
 * decoding and SplitRecords to ParseRulesText, which takes the whole file or none of it. Writing
 * goes through RulesFileBytes, which encodes the complete text before the disk is touched. The
 * functions that remember partners or drop members build on both: they read the file, change the
 * rules and write them back, and leave alone a file that did not read. SaveRules does not read
 * first; it replaces or removes whatever stands there.
 */
#include "rules/RulesFile.h"

#include "plan/SeatPlan.h"
#include "plan/Sex.h"
#include "platform/Cp932.h"
#include "platform/DiskNames.h"
#include "platform/SafeWrite.h"

#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace Rules {

namespace {

const QString Header = QStringLiteral("POTORAN-RULES");
// The parser accepts 1 up to this number, so a file with a higher one is refused at its first line
// rather than read in part.
constexpr int Version = 1;

// More lines of a kind than any class can have make the file no rules file:
// a pair of every two members, every member in front, a note for each.
constexpr qsizetype MaxPairs = SeatPlan::SeatCount * (SeatPlan::SeatCount - 1) / 2;
constexpr qsizetype MaxNotes = 2 * MaxPairs + SeatPlan::SeatCount;

} // namespace

// One pass over the text: each turn of the outer loop reads a record, each turn of the loop inside
// it a field. The quoted list keeps what the field's text no longer shows, since the parser
// refuses a quoted keyword or number and an unquoted name. After false, records still holds the
// lines read before the bad one.
bool SplitRecords(const QString &text, QList<Record> &records, int &badLine)
{
    const qsizetype n = text.size();
    qsizetype pos = 0;
    int line = 1;
    while (pos < n) {
        Record rec;
        rec.line = line;
        while (true) {
            QString field;
            bool quoted = false;
            if (pos < n && text[pos] == QLatin1Char('"')) {
                quoted = true;
                ++pos;
                // Up to each quote at once: a record of seatings is long.
                while (true) {
                    const qsizetype close = text.indexOf(QLatin1Char('"'), pos);
                    if (close < 0) {
                        // An open quote swallows the rest of the text, so the line where the
                        // record began is reported, not the last line reached.
                        badLine = rec.line;
                        return false;
                    }
                    const QStringView part = QStringView(text).mid(pos, close - pos);
                    // Line ends inside a quoted field count too, or every later line number in a
                    // message would be too low.
                    line += int(part.count(QLatin1Char('\n')));
                    field += part;
                    pos = close + 1;
                    // Two quotes in a row stand for one. For "a""b" the first search yields a, the
                    // doubled quote adds one quote and goes on, the second search yields b and
                    // ends the field as a"b.
                    if (pos < n && text[pos] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        ++pos;
                        continue;
                    }
                    break;
                }
            } else {
                const qsizetype start = pos;
                while (pos < n && text[pos] != QLatin1Char(',') && text[pos] != QLatin1Char('\r')
                       && text[pos] != QLatin1Char('\n'))
                    ++pos;
                field = text.mid(start, pos - start);
            }
            rec.fields << field;
            rec.quoted << quoted;
            if (pos < n && text[pos] == QLatin1Char(',')) {
                // After a comma another field is read even at the end of the text, so FRONT, gives
                // two fields, the second empty, and the field count shows the line is wrong.
                ++pos;
                continue;
            }
            if (pos < n && text[pos] != QLatin1Char('\r') && text[pos] != QLatin1Char('\n')) {
                badLine = line;
                return false;
            }
            break;
        }
        // The line end: CR LF, or a lone LF or CR from another editor.
        if (pos < n && text[pos] == QLatin1Char('\r'))
            ++pos;
        // Both tests run, so CR LF is passed as one line end and counted once.
        if (pos < n && text[pos] == QLatin1Char('\n'))
            ++pos;
        ++line;
        // Blank lines are left out but have been counted above, so line numbers match what an
        // editor shows. A line holding only "" is not blank, because its field was quoted.
        const bool blank = rec.fields.size() == 1 && !rec.quoted[0] && rec.fields[0].isEmpty();
        if (!blank)
            records << rec;
    }
    return true;
}

QString QuotedField(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

namespace {

// Reads an unquoted whole number from low to high; out is untouched on failure, also when the
// record has no such field.
bool ReadNumber(const Record &r, int index, int low, int high, int &out)
{
    if (index >= r.fields.size() || r.quoted[index])
        return false;
    bool ok = false;
    const int v = r.fields[index].toInt(&ok);
    // Comparing with the number written back lets in only the one spelling this program writes:
    // "2" passes, while "02", "+2" and " 2" are refused although toInt takes them.
    if (!ok || v < low || v > high || r.fields[index] != QString::number(v))
        return false;
    out = v;
    return true;
}

// A member takes two fields, the quoted name at index and the sex right after it, so a second
// member of the same record starts two further on. An empty name is refused, and out is set only
// when both fields are good.
bool ReadMember(const Record &r, int index, Member &out)
{
    int sex = Sex::None;
    if (index + 1 >= r.fields.size() || !r.quoted[index] || r.fields[index].isEmpty()
        || !ReadNumber(r, index + 1, Sex::None, Sex::Female, sex))
        return false;
    out = {r.fields[index], qint16(sex)};
    return true;
}

QString MemberFields(const Member &m) { return QuotedField(m.name) + QLatin1Char(',') + QString::number(m.sex); }

QString FileNameOf(const QString &path) { return QFileInfo(path).fileName(); }

RulesWriteResult WriteFailure(const QString &path, const QString &why)
{
    return {false,
            QStringLiteral("席替えルールのﾌｧｲﾙ「%1」を保存できませんでした。　保存先を確認して下さい。　\n（%2）")
                .arg(FileNameOf(path), why)};
}

} // namespace

RulesWriteResult RewriteRulesFile(const QString &rosterPath, const SeatRules &rules)
{
    // A file of the roster's folder, never written through a link that leads
    // out of it: the folder is opened once and the file written in it.
    const QString path = RulesFilePath(rosterPath);
    QString problem;
    // The bytes are made before the file is opened: a name that code page 932 lacks ends the save
    // here, with the old file still in place.
    const std::optional<QByteArray> bytes = RulesFileBytes(rules, &problem);
    if (!bytes)
        return {false, problem};
    const OwnWrite written = WriteOwnFile(path, *bytes);
    if (!written.ok)
        return WriteFailure(path, OwnWriteReason(written));
    return {true, QString()};
}

// No roster path gives no rules path, rather than a file named just ".RUL" in the current folder.
QString RulesFilePath(const QString &rosterPath)
{
    return rosterPath.isEmpty() ? QString() : rosterPath + QStringLiteral(".RUL");
}

RulesRead ParseRulesText(const QString &text)
{
    RulesRead r;
    // Set to NotRules first, so that each early return refuses the file; only the end of the
    // function sets Ok.
    r.status = RulesReadStatus::NotRules;
    QList<Record> records;
    int badLine = 0;
    if (!SplitRecords(text, records, badLine)) {
        r.line = badLine;
        return r;
    }
    int version = 0;
    if (records.isEmpty() || records[0].fields.size() != 2 || records[0].fields[0] != Header
        || !ReadNumber(records[0], 1, 1, Version, version)) {
        r.line = records.isEmpty() ? 1 : records[0].line;
        return r;
    }
    SeatRules &rules = r.rules;
    // These flags tell a repeated line from the first of its kind. Without them a first
    // FRONT-ROWS,3 would be compared with the default in SeatRules and refused when that differs.
    // With them, 2 and again 2 passes, while 2 and then 3 is refused.
    bool rowsSeen = false;
    bool tickSeen = false;
    bool backSeen = false;
    bool sameSeen = false;
    bool runsSeen = false;
    for (qsizetype i = 1; i < records.size(); ++i) {
        const Record &rec = records[i];
        const QString &kind = rec.fields[0];
        const qsizetype fields = rec.fields.size();
        bool ok = false;
        if (rec.quoted[0]) {
            // a keyword is never quoted
        } else if (kind == QLatin1String("FRONT-ROWS")) {
            // A line repeated reads as one; two numbers of rows are no rules.
            int rows = 0;
            ok = fields == 2 && ReadNumber(rec, 1, MinFrontRows, MaxFrontRows, rows)
                 && (!rowsSeen || rows == rules.frontRows);
            // Stored before ok is looked at: a refused line may leave 0 here, which does no harm
            // because the refusal below resets all the rules.
            rules.frontRows = rows;
            rowsSeen = true;
        } else if (kind == QLatin1String("NEW-PARTNERS")) {
            int tick = 0;
            ok = fields == 2 && ReadNumber(rec, 1, 0, 1, tick) && (!tickSeen || (tick == 1) == rules.newPartners);
            rules.newPartners = tick == 1;
            tickSeen = true;
        } else if (kind == QLatin1String("NOT-BACK")) {
            int rows = 0;
            ok = fields == 2 && ReadNumber(rec, 1, MinBackRows, MaxBackRows, rows)
                 && (!backSeen || rows == rules.backRows);
            // Here the line itself switches the rule on; its number is the rows, not a tick.
            rules.notBackAgain = true;
            rules.backRows = rows;
            backSeen = true;
        } else if (kind == QLatin1String("NOT-SAME-SEAT")) {
            int tick = 0;
            ok = fields == 2 && ReadNumber(rec, 1, 0, 1, tick) && (!sameSeen || (tick == 1) == rules.notSameSeat);
            rules.notSameSeat = tick == 1;
            sameSeen = true;
        } else if (kind == QLatin1String("PARTNER-RUNS")) {
            int runs = 0;
            ok = fields == 2 && ReadNumber(rec, 1, MinPartnerRuns, MaxPartnerRuns, runs)
                 && (!runsSeen || runs == rules.partnerRuns);
            rules.partnerRuns = runs;
            runsSeen = true;
        } else if (kind == QLatin1String("APART")) {
            ApartPair p;
            const bool desk = fields == 6 && !rec.quoted[1] && rec.fields[1] == QLatin1String("DESK");
            const bool near = fields == 6 && !rec.quoted[1] && rec.fields[1] == QLatin1String("NEAR");
            // A word that is neither DESK nor NEAR also lands on Neighbours; the test of desk ||
            // near just below refuses it.
            p.kind = desk ? Apart::Desk : Apart::Neighbours;
            ok = (desk || near) && ReadMember(rec, 2, p.a) && ReadMember(rec, 4, p.b) && !(p.a == p.b);
            // The same two members written the other way round are a repeat, passed over without
            // an error.
            const ApartPair swapped{p.b, p.a, p.kind};
            if (ok && !rules.apart.contains(p) && !rules.apart.contains(swapped)) {
                // The limit is tested before adding and only for new pairs, so repeats never use
                // it up. The pair beyond the limit is still added, but the refusal then clears the
                // list.
                ok = rules.apart.size() < MaxPairs;
                rules.apart << p;
            }
        } else if (kind == QLatin1String("FRONT")) {
            Member m;
            ok = fields == 3 && ReadMember(rec, 1, m);
            if (ok && !rules.front.contains(m)) {
                ok = rules.front.size() < SeatPlan::SeatCount;
                rules.front << m;
            }
        } else if (kind == QLatin1String("LAST")) {
            Partners p;
            ok = fields == 5 && ReadMember(rec, 1, p.first) && ReadMember(rec, 3, p.second);
            if (ok && !rules.lastPartners.contains(p) && !rules.lastPartners.contains(Partners{p.second, p.first})) {
                // Each pair takes two seats, so there cannot be more pairs than half the seats.
                ok = rules.lastPartners.size() < SeatPlan::SeatCount / 2;
                rules.lastPartners << p;
            }
        } else if (kind == QLatin1String("DROPPED")) {
            ok = fields == 2 && rec.quoted[1];
            if (ok && !rules.dropped.contains(rec.fields[1])) {
                ok = rules.dropped.size() < MaxNotes;
                rules.dropped << rec.fields[1];
            }
        } else {
            ok = false;
        }
        if (!ok) {
            // One bad line discards everything read so far. Otherwise a run could go on with half
            // of the teacher's rules and nobody would notice.
            r.rules = SeatRules();
            r.line = rec.line;
            return r;
        }
    }
    r.status = RulesReadStatus::Ok;
    return r;
}

RulesRead ReadRulesFile(const QString &path)
{
    RulesRead r;
    const OutsideRead read = ReadOutsideFile(path, MaxRulesFileBytes);
    switch (read.status) {
    case OutsideReadStatus::Ok: break;
    case OutsideReadStatus::Missing: r.status = RulesReadStatus::Missing; return r;
    case OutsideReadStatus::TooLarge: r.status = RulesReadStatus::TooLarge; return r;
    case OutsideReadStatus::NotPlainFile:
    case OutsideReadStatus::CannotRead: r.status = RulesReadStatus::CannotRead; return r;
    }
    const QString text = Cp932::Decode(read.bytes);
    if (text.contains(QChar::ReplacementCharacter) || text.contains(QChar(0))) {
        r.status = RulesReadStatus::NotRules;
        r.line = 1;
        return r;
    }
    return ParseRulesText(text);
}

// The order of the lines is free for the parser except for the first, which must be the header.
// Whatever is written here has to pass ParseRulesText, since one refused line makes the whole file
// unreadable.
std::optional<QByteArray> RulesFileBytes(const SeatRules &rules, QString *problem)
{
    QStringList lines;
    lines << Header + QLatin1Char(',') + QString::number(Version);
    // Held to the range the parser accepts; a number outside it would be written without complaint
    // and refused at the next read.
    lines << QStringLiteral("FRONT-ROWS,%1").arg(std::clamp(rules.frontRows, MinFrontRows, MaxFrontRows));
    lines << QStringLiteral("NEW-PARTNERS,%1").arg(rules.newPartners ? 1 : 0);
    // The rules of the record, each a line only while it is on.
    if (rules.newPartners && rules.partnerRuns > MinPartnerRuns)
        lines << QStringLiteral("PARTNER-RUNS,%1").arg(std::min(rules.partnerRuns, MaxPartnerRuns));
    // A rule that is off gets no line, and reading then leaves it at its default in SeatRules.
    if (rules.notBackAgain)
        lines << QStringLiteral("NOT-BACK,%1").arg(std::clamp(rules.backRows, MinBackRows, MaxBackRows));
    if (rules.notSameSeat)
        lines << QStringLiteral("NOT-SAME-SEAT,1");
    // All the parts go into one arg call, which replaces the places in a single pass. With chained
    // calls a name that contains "%2" would itself be filled in.
    for (const ApartPair &p : rules.apart)
        lines << QStringLiteral("APART,%1,%2,%3")
                     .arg(p.kind == Apart::Desk ? QStringLiteral("DESK") : QStringLiteral("NEAR"), MemberFields(p.a),
                          MemberFields(p.b));
    for (const Member &m : rules.front)
        lines << QStringLiteral("FRONT,") + MemberFields(m);
    for (const Partners &p : rules.lastPartners)
        lines << QStringLiteral("LAST,%1,%2").arg(MemberFields(p.first), MemberFields(p.second));
    for (const QString &note : rules.dropped)
        lines << QStringLiteral("DROPPED,") + QuotedField(note);

    QByteArray out;
    for (const QString &line : lines) {
        const Cp932::Encoded e = Cp932::Encode(line);
        // One character that cannot be written gives up the whole file, so no rule is saved with a
        // changed name or silently left out.
        if (!e.ok) {
            if (problem)
                *problem = Cp932::UnsupportedCharMessage(e.badChar, QStringLiteral("席替えルール"));
            return std::nullopt;
        }
        out += e.bytes;
        out += "\r\n";
    }
    return out;
}

// Takes the path of the rules file itself, where RewriteRulesFile takes the roster's and adds the
// ending; the two also use different write functions.
RulesWriteResult WriteRulesFile(const QString &path, const SeatRules &rules)
{
    QString problem;
    const std::optional<QByteArray> bytes = RulesFileBytes(rules, &problem);
    if (!bytes)
        return {false, problem};
    QString why;
    if (!WriteWholeFile(path, *bytes, &why))
        return WriteFailure(path, why);
    return {true, QString()};
}

RulesWriteResult SaveRules(const QString &rosterPath, SeatRules rules)
{
    const QString path = RulesFilePath(rosterPath);
    // rules is a copy, so the caller keeps its notes.
    rules.dropped.clear();
    if (HasRules(rules))
        return RewriteRulesFile(rosterPath, rules);
    // Nothing to remove is a success, as the roster then has no rules file, which is what was
    // wanted.
    if (!DiskEntryExists(path))
        return {true, QString()};
    // unlink takes away the entry in the folder; were it a link, the file it leads to would stay.
    if (::unlink(DiskPath(path).constData()) != 0)
        return WriteFailure(path, qt_error_string(errno));
    return {true, QString()};
}

RulesWriteResult RememberPartners(const QString &rosterPath, const RulesRead &read,
                                  const AppState::TextArray &seatName, const AppState::IntArray &seatSex)
{
    // Having nothing to remember counts as success, so the caller has no failure to report.
    if (rosterPath.isEmpty() || !read.ok() || !HasRules(read.rules))
        return {true, QString()};
    SeatRules rules = read.rules;
    // Replaces the earlier list instead of adding to it; the other rules go back as they were
    // read.
    rules.lastPartners = DeskPartnersOf(seatName, seatSex);
    return RewriteRulesFile(rosterPath, rules);
}

// Compares roster and seating as sorted lists, so the order of seats does not matter but numbers
// do: two members of the same name and sex need two such seats. One name typed over, or one member
// without a seat, makes the lists differ and nothing is written.
RulesWriteResult RememberSavedPartners(const QString &rosterPath, const QList<Member> &roster,
                                       const AppState::TextArray &seatName, const AppState::IntArray &seatSex)
{
    QStringList members;
    // The sex is part of the entry, as in "1/name", so members who share a name but not a sex stay
    // apart.
    for (const Member &m : roster)
        members << QString::number(m.sex) + QLatin1Char('/') + m.name;
    QStringList seated;
    // Seats are numbered from 1; empty ones are passed over, so a roster smaller than the room can
    // still match.
    for (int s = 1; s <= SeatPlan::SeatCount; ++s)
        if (!seatName[s].isEmpty())
            seated << QString::number(seatSex[s]) + QLatin1Char('/') + seatName[s];
    members.sort();
    seated.sort();
    // Without the test for an empty roster, it would match an empty seating and clear the
    // remembered partners.
    if (rosterPath.isEmpty() || members.isEmpty() || members != seated)
        return {true, QString()};
    // The file is read now, not taken from the run, so rules changed since then are kept.
    return RememberPartners(rosterPath, ReadRulesFile(RulesFilePath(rosterPath)), seatName, seatSex);
}

RosterChangeResult DropMissingMembersFromFile(const QString &rosterPath, const QList<Member> &roster)
{
    RosterChangeResult result;
    const QString path = RulesFilePath(rosterPath);
    RulesRead read = ReadRulesFile(path);
    if (!read.ok())
        return result; // no rules, or a file the run will ask about: left as it is
    // DropMissingMembers changes read.rules in place, so a copy is needed to see whether a write
    // is due. When nothing changed, written keeps its default of success.
    const SeatRules before = read.rules;
    result.dropped = DropMissingMembers(read.rules, roster);
    if (read.rules != before)
        result.written = RewriteRulesFile(rosterPath, read.rules);
    return result;
}

// The line number is used for NotRules alone, the status for which the parser sets it. Every
// status without a case of its own gets the wording that the file cannot be opened.
QString UnreadableRulesText(const QString &path, const RulesRead &read)
{
    QString why;
    switch (read.status) {
    case RulesReadStatus::NotRules:
        why = QStringLiteral("%1 行目が席替えルールとして読み取れません").arg(read.line);
        break;
    case RulesReadStatus::TooLarge: why = QStringLiteral("席替えルールのﾌｧｲﾙとしては大きすぎます"); break;
    default: why = QStringLiteral("ﾌｧｲﾙを開けません"); break;
    }
    return QStringLiteral("席替えルールのﾌｧｲﾙ「%1」を読み込めません（%2）。　").arg(FileNameOf(path), why);
}

// Shares its first sentence with the rules window's question, but OK means something else here:
// the run goes on without rules and the file is not replaced.
QString UnreadableRulesQuestion(const QString &path, const RulesRead &read)
{
    return UnreadableRulesText(path, read) + QStringLiteral("ルールなしで席替えを続けますか？　");
}

QString RulesTitle() { return QStringLiteral("席替えルールの確認"); }
QString RulesSaveTitle() { return QStringLiteral("席替えルールの保存"); }

} // namespace Rules
