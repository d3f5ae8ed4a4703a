#pragma once
// What the rules window decides: adding and removing pairs, the front-row
// members, and the rules it opens with.

#include "rules/RulesFile.h"
#include "rules/SeatRules.h"

#include <QList>
#include <QString>

namespace Rules {

// Adds a pair to keep apart; a pair already there (in either order) takes
// the new kind. Returns the message when nothing was added or changed.
QString AddApartPair(SeatRules &rules, const Member &a, const Member &b, Apart kind, const QList<Member> &roster);

// The front-row members: those ticked, in roster order.
QList<Member> FrontInRosterOrder(const QList<Member> &ticked, const QList<Member> &roster);

// The rules the window opens with: the roster's rules file without the
// members the roster no longer holds (what went is added to the notes).
struct RulesForWindow {
    RulesRead read;
    SeatRules rules;
};
RulesForWindow OpenRules(const QString &rosterPath, const QList<Member> &roster);

// The window's caption, also the title of its messages.
QString RulesWindowTitle();
// A roster that was never saved has no place for rules yet.
QString RosterNotSavedMessage();
// The question when the roster's rules file cannot be read: OK sets the
// rules anew and replaces the file.
QString UnreadableRulesReplaceQuestion(const QString &path, const RulesRead &read);
QString RulesSavedMessage();

} // namespace Rules
