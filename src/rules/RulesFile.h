#pragma once
// The rules file of a roster: beside the roster, named after it with ".RUL"
// added ("1年1組.MEM" keeps its rules in "1年1組.MEM.RUL"), so that the
// roster file itself keeps its exact format. Code page 932 with CR LF, as
// every file of the program; one rule a line:
//
//   POTORAN-RULES,1                      the first line
//   FRONT-ROWS,2                         the number of front rows, 1 to 3
//   NEW-PARTNERS,1                       the new-partners tick
//   APART,DESK,"山田太郎",1,"佐藤花子",2   not desk partners (NEAR: not neighbours)
//   FRONT,"鈴木一郎",1                   a member for the front rows
//   LAST,"田中健太",1,"伊藤陽子",2        desk partners of the previous run
//   DROPPED,"…"                          what a roster change took out
//
// Names are always quoted, a quote inside doubled, so that any name a
// roster can hold reads back unchanged.

#include "platform/OutsideFile.h"
#include "rules/SeatRules.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace Rules {

// A rules file is a few kilobytes; a file far larger is none.
constexpr qint64 MaxRulesFileBytes = OutsideLimit::Rules;

QString RulesFilePath(const QString &rosterPath);

// One line of a rules file (and of the other files of this form beside a
// roster) split into fields: commas separate them, a field in double quotes
// may hold commas, line ends and doubled quotes.
struct Record {
    QStringList fields;
    QList<bool> quoted;
    int line = 0;
};
// Splits the text into records, leaving out blank lines; false when a quote
// is never closed or something other than a comma or a line end follows a
// closing quote (badLine: where).
bool SplitRecords(const QString &text, QList<Record> &records, int &badLine);
// A field in double quotes, a quote inside doubled.
QString QuotedField(const QString &text);

enum class RulesReadStatus {
    Ok,
    Missing,    // no rules file: the roster has no rules
    CannotRead, // not a plain file, or it cannot be opened or read
    NotRules,   // a line that is no rule of this program (see line)
    TooLarge,   // far larger than any rules file
};

struct RulesRead {
    RulesReadStatus status = RulesReadStatus::Missing;
    SeatRules rules;
    int line = 0; // NotRules: the first line not understood (1 = the first)
    bool ok() const { return status == RulesReadStatus::Ok; }
    // Neither missing nor read: the teacher is asked before a run goes on without rules.
    bool unreadable() const { return status != RulesReadStatus::Ok && status != RulesReadStatus::Missing; }
};

RulesRead ParseRulesText(const QString &text);
RulesRead ReadRulesFile(const QString &path);

// The bytes of the rules file, or no value when a name cannot be written in
// code page 932; *problem then says which and where.
std::optional<QByteArray> RulesFileBytes(const SeatRules &rules, QString *problem = nullptr);

struct RulesWriteResult {
    bool ok = false;
    QString message; // what to tell the user when !ok
};
// Replaces the rules file whole; a failure leaves the old file as it was.
RulesWriteResult WriteRulesFile(const QString &path, const SeatRules &rules);
// The same for the rules file of a roster, as the program writes it (the rules
// window's OK, partners after a run, members dropped after a roster edit):
// refused when the rules file is no plain file of the roster's folder, the
// message then saying why and where a link leads (WriteOwnFile).
RulesWriteResult RewriteRulesFile(const QString &rosterPath, const SeatRules &rules);

// The rules window's OK: the rules as set, with the notes of dropped members
// cleared (the teacher has seen them). With no rule left the rules file is
// removed, so that a roster without rules has no rules file.
RulesWriteResult SaveRules(const QString &rosterPath, SeatRules rules);

// After a random run: this run's desk partners are remembered for the
// new-partners rule. Written only when the file was read and a rule is set:
// a roster without rules gets no rules file.
RulesWriteResult RememberPartners(const QString &rosterPath, const RulesRead &read,
                                  const AppState::TextArray &seatName, const AppState::IntArray &seatSex);

// After a result is saved: the desk partners of the seating as saved are the
// ones remembered, when it is this roster's seating (every member of the
// roster seated once, nobody else) and the roster has a rule set. A result of
// another class, or one with a name typed over, leaves them as they are.
RulesWriteResult RememberSavedPartners(const QString &rosterPath, const QList<Member> &roster,
                                       const AppState::TextArray &seatName, const AppState::IntArray &seatSex);

// Takes the members the roster no longer holds out of the roster's rules
// file, remembering in it what was taken out. Nothing is written when the
// roster has no rules file or nothing changed. For the roster editor's save.
struct RosterChangeResult {
    RulesWriteResult written{true, QString()};
    QStringList dropped;
};
RosterChangeResult DropMissingMembersFromFile(const QString &rosterPath, const QList<Member> &roster);

// Why the rules file cannot be read, naming it; the question a run asks
// then; the titles of the messages about the rules.
QString UnreadableRulesText(const QString &path, const RulesRead &read);
QString UnreadableRulesQuestion(const QString &path, const RulesRead &read);
QString RulesTitle();
QString RulesSaveTitle();

} // namespace Rules
