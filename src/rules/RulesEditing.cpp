/*
 * Changes the rules in memory for the rules window and words its messages; nothing here writes a
 * file. OpenRules supplies the starting rules, and AddApartPair and FrontInRosterOrder then work
 * on lists the caller holds.
 */
#include "rules/RulesEditing.h"

namespace Rules {

namespace {
constexpr QChar Blank(0x3000); // the ideographic blank that ends the program's messages
}

QString AddApartPair(SeatRules &rules, const Member &a, const Member &b, Apart kind, const QList<Member> &roster)
{
    if (a == b)
        return QStringLiteral("１人目と２人目に同じ人を選んでいます。") + Blank
               + QStringLiteral("別の人を選んで下さい。") + Blank;
    for (ApartPair &p : rules.apart) {
        // A pair has no order: with (A, B) stored as Desk, adding (B, A) as Neighbours changes
        // that one entry instead of adding a second with another kind.
        if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) {
            if (p.kind == kind)
                return QStringLiteral("「%1」と「%2」は既に%3二人です。")
                           .arg(MemberLabel(a, roster), MemberLabel(b, roster), ApartCaption(kind))
                       + Blank;
            p.kind = kind;
            return QString();
        }
    }
    rules.apart.append({a, b, kind});
    return QString();
}

QList<Member> FrontInRosterOrder(const QList<Member> &ticked, const QList<Member> &roster)
{
    QList<Member> front;
    // Walking the roster gives its order, and a name and sex the roster holds twice still goes in
    // once.
    for (const Member &m : roster)
        if (ticked.contains(m) && !front.contains(m))
            front.append(m);
    return front;
}

RulesForWindow OpenRules(const QString &rosterPath, const QList<Member> &roster)
{
    RulesForWindow w;
    w.read = ReadRulesFile(RulesFilePath(rosterPath));
    // When the read failed, rules stay at their defaults, and read keeps the status for the caller
    // to ask about.
    if (w.read.ok())
        w.rules = w.read.rules;
    DropMissingMembers(w.rules, roster);
    return w;
}

QString RulesWindowTitle() { return QStringLiteral("席替えルール"); }

QString RosterNotSavedMessage()
{
    return QStringLiteral("席替えルールは名簿ﾌｧｲﾙの横に保存します。") + Blank
           + QStringLiteral("名簿を保存してから設定して下さい。") + Blank;
}

QString UnreadableRulesReplaceQuestion(const QString &path, const RulesRead &read)
{
    return UnreadableRulesText(path, read) + QStringLiteral("ルールを設定し直しますか？") + Blank;
}

QString RulesSavedMessage() { return QStringLiteral("席替えルールを設定しました。") + Blank; }

} // namespace Rules
