/*
 * Turns a roster's seat rules into checks on a seating. A member is matched by name and sex
 * together, and seats are found through a hash built once per check. The rules that look back are
 * expanded first: PartnersInForce gives pairs of members, SeatBansOf gives seat masks. BrokenRules
 * tests a seating against both, and RulesStatusText counts what it returns. The functions share no
 * state between calls, and DropMissingMembers is the one that changes the rules passed to it.
 */
#include "rules/SeatRules.h"

#include "plan/SeatPlan.h"
#include "plan/Sex.h"

#include <QHash>
#include <algorithm>

namespace Rules {

namespace {

bool Holds(const QList<Member> &roster, const Member &m) { return roster.contains(m); }

QString Quoted(const Member &m, const QList<Member> &roster)
{
    return QStringLiteral("「%1」").arg(MemberLabel(m, roster));
}

// The seat of each member seated exactly once; members seated twice (a
// roster that holds one name and sex twice) are left out.
QHash<QString, int> SeatsOfMembers(const AppState::TextArray &seatName, const AppState::IntArray &seatSex)
{
    // Counting in a second hash keeps a third occurrence out as well. A member at seats 3, 10 and
    // 20 is inserted at 3 and removed at 10; going by the first hash alone, seat 20 would be
    // inserted again.
    QHash<QString, int> seats;
    QHash<QString, int> seen;
    for (int s = 1; s <= SeatPlan::SeatCount; ++s) {
        if (seatName[s].isEmpty())
            continue;
        // The sex code is a number, so the first slash ends it and two different members cannot
        // share a key. SeatOf must build its key the same way.
        const QString key = QString::number(seatSex[s]) + QLatin1Char('/') + seatName[s];
        if (++seen[key] == 1)
            seats.insert(key, s);
        else
            seats.remove(key);
    }
    return seats;
}

int SeatOf(const QHash<QString, int> &seats, const Member &m)
{
    // Seats count from 1, so 0 can stand for a member without a seat or seated more than once.
    // Callers test for it before using the seat.
    return seats.value(QString::number(m.sex) + QLatin1Char('/') + m.name, 0);
}

} // namespace

QList<Member> MembersOf(int count, const AppState::TextArray &names, const AppState::IntArray &sexes)
{
    QList<Member> list;
    // The arrays count from 1 and the list from 0: member 1 lands at index 0. The second bound
    // stops a count above the number of seats from reading past the arrays.
    for (int i = 1; i <= count && i <= SeatPlan::SeatCount; ++i)
        list.append({names[i], sexes[i]});
    return list;
}

QList<Member> MembersOf(const AppState &state)
{
    return MembersOf(state.MemberCount, state.MemberName, state.MemberSex);
}

bool HasRules(const SeatRules &rules)
{
    return !rules.apart.isEmpty() || !rules.front.isEmpty() || rules.newPartners || rules.notBackAgain
           || rules.notSameSeat;
}

bool InBackRows(int seat, int rows)
{
    // With 7 rows and rows = 2, the row must be above 5, so rows 6 and 7 count as back rows.
    return SeatPlan::IsSeat(seat) && SeatPlan::Row(seat) > SeatPlan::RowCount - rows;
}

bool UsesRecord(const SeatRules &rules) { return SeatingsUsed(rules) > 0; }

int SeatingsUsed(const SeatRules &rules)
{
    // The rules read the same newest seatings, so the largest need counts, not the sum:
    // partnerRuns 3 together with notSameSeat gives 3. With partnerRuns 1 the remembered partners
    // suffice and the record is not needed for them.
    int used = rules.notBackAgain || rules.notSameSeat ? 1 : 0;
    if (rules.newPartners && rules.partnerRuns > MinPartnerRuns)
        used = std::max(used, std::min(rules.partnerRuns, MaxPartnerRuns));
    return used;
}

QList<Partners> PartnersInForce(const SeatRules &rules)
{
    if (!rules.newPartners)
        return {};
    QList<Partners> pairs;
    // Partners who swapped the two seats of their desk come out in the opposite order, so both
    // orders count as the same pair.
    auto add = [&](const Partners &p) {
        if (!pairs.contains(p) && !pairs.contains(Partners{p.second, p.first}))
            pairs.append(p);
    };
    for (const Partners &p : rules.lastPartners)
        add(p);
    const int runs = std::clamp(rules.partnerRuns, MinPartnerRuns, MaxPartnerRuns);
    if (runs == MinPartnerRuns)
        return pairs;
    // The remembered partners count as one seating. With 3 runs, if past[0] has the same pairs it
    // is skipped uncounted and past[1] and past[2] are added; if it differs, past[0] and past[1]
    // are.
    int seatings = rules.lastPartners.isEmpty() ? 0 : 1;
    for (qsizetype i = 0; i < rules.past.size() && seatings < runs; ++i) {
        const QList<Partners> of = DeskPartnersOf(rules.past[i].name, rules.past[i].sex);
        if (i == 0 && seatings == 1) {
            bool same = of.size() == rules.lastPartners.size();
            for (const Partners &p : of)
                same = same
                       && (rules.lastPartners.contains(p) || rules.lastPartners.contains(Partners{p.second, p.first}));
            if (same)
                continue; // the remembered seating itself
        }
        for (const Partners &p : of)
            add(p);
        ++seatings;
    }
    return pairs;
}

QList<SeatBan> SeatBansOf(const SeatRules &rules)
{
    QList<SeatBan> bans;
    if ((!rules.notBackAgain && !rules.notSameSeat) || rules.past.isEmpty())
        return bans;
    const PastSeating &last = rules.past.first();
    const QHash<QString, int> seats = SeatsOfMembers(last.name, last.sex);
    const int rows = std::clamp(rules.backRows, MinBackRows, MaxBackRows);
    // Bit s stands for seat s, so 56 seats fit in 64 bits. The 1 must be widened before the shift,
    // since a plain int is too narrow for the higher seats.
    quint64 back = 0;
    for (int s = 1; s <= SeatPlan::SeatCount; ++s)
        if (InBackRows(s, rows))
            back |= quint64(1) << s;
    for (int s = 1; s <= SeatPlan::SeatCount; ++s) {
        if (last.name[s].isEmpty())
            continue;
        const Member m{last.name[s], last.sex[s]};
        // SeatOf gives 0 for a member seated twice, which differs from s at both places.
        if (SeatOf(seats, m) != s)
            continue; // seated twice
        // One member can get both bans. With backRows 1, whoever sat at seat 50 is kept off seats
        // 49 to 56 by the first and off seat 50 by the second.
        if (rules.notBackAgain && InBackRows(s, rows))
            bans.append({SeatBan::BackAgain, m, back, s});
        if (rules.notSameSeat)
            bans.append({SeatBan::SameSeat, m, quint64(1) << s, s});
    }
    return bans;
}

QString MemberLabel(const Member &member, const QList<Member> &roster)
{
    bool twice = false;
    // Only a namesake with another sex counts: for the same name and sex the suffix would tell
    // nobody apart.
    for (const Member &m : roster)
        twice = twice || (m.name == member.name && m.sex != member.sex);
    if (!twice)
        return member.name;
    if (member.sex == Sex::Male)
        return member.name + QStringLiteral("（男）");
    if (member.sex == Sex::Female)
        return member.name + QStringLiteral("（女）");
    return member.name;
}

QString ApartCaption(Apart kind)
{
    return kind == Apart::Desk ? QStringLiteral("隣の席にしない") : QStringLiteral("周りの席にもしない");
}

QString ApartPairText(const ApartPair &pair, const QList<Member> &roster)
{
    // The three texts are filled in with one call, so a name that itself contains a marker such as
    // %1 is not replaced again.
    return QStringLiteral("%1と%2：%3").arg(Quoted(pair.a, roster), Quoted(pair.b, roster), ApartCaption(pair.kind));
}

QStringList DropMissingMembers(SeatRules &rules, const QList<Member> &roster)
{
    QStringList notes;
    QList<ApartPair> keptPairs;
    for (const ApartPair &p : rules.apart) {
        const bool hasA = Holds(roster, p.a);
        const bool hasB = Holds(roster, p.b);
        if (hasA && hasB) {
            keptPairs.append(p);
            continue;
        }
        const QString who = !hasA && !hasB ? QStringLiteral("「%1」と「%2」").arg(p.a.name, p.b.name)
                                           : QStringLiteral("「%1」").arg(hasA ? p.b.name : p.a.name);
        notes << QStringLiteral("%1が名簿にないため、「%2」と「%3」を離すルールを外しました。")
                     .arg(who, p.a.name, p.b.name);
    }
    rules.apart = keptPairs;

    QList<Member> keptFront;
    for (const Member &m : rules.front) {
        if (Holds(roster, m))
            keptFront.append(m);
        else
            notes << QStringLiteral("「%1」が名簿にないため、前の席のルールから外しました。").arg(m.name);
    }
    rules.front = keptFront;

    QList<Partners> keptPartners;
    for (const Partners &p : rules.lastPartners)
        if (Holds(roster, p.first) && Holds(roster, p.second))
            keptPartners.append(p);
    rules.lastPartners = keptPartners;

    // Notes of earlier calls stay in rules.dropped, while the caller gets those of this call.
    rules.dropped += notes;
    return notes;
}

QList<Partners> DeskPartnersOf(const AppState::TextArray &seatName, const AppState::IntArray &seatSex)
{
    QList<Partners> pairs;
    // A desk is an odd seat and the next one, so s runs 1, 3, up to 55 and s + 1 stays within the
    // array.
    for (int s = 1; s < SeatPlan::SeatCount; s += 2)
        if (!seatName[s].isEmpty() && !seatName[s + 1].isEmpty())
            pairs.append({{seatName[s], seatSex[s]}, {seatName[s + 1], seatSex[s + 1]}});
    return pairs;
}

QList<BrokenRule> BrokenRules(const SeatRules &rules, const AppState::TextArray &seatName,
                              const AppState::IntArray &seatSex, const SeatConditions *conditions)
{
    const QHash<QString, int> seats = SeatsOfMembers(seatName, seatSex);
    QList<BrokenRule> broken;
    for (const ApartPair &p : rules.apart) {
        const int a = SeatOf(seats, p.a);
        const int b = SeatOf(seats, p.b);
        if (a == 0 || b == 0)
            continue;
        // Members at seats 10 and 11 face each other over an aisle: that breaks a Neighbours pair
        // but not a Desk pair.
        const bool tooClose = p.kind == Apart::Desk ? SeatPlan::AreDeskPartners(a, b) : SeatPlan::AreNeighbours(a, b);
        if (tooClose)
            broken.append({BrokenRule::Apart, p.a, p.b, a, b});
    }
    for (const Member &m : rules.front) {
        const int s = SeatOf(seats, m);
        if (s != 0 && !SeatPlan::InFrontRows(s, rules.frontRows))
            broken.append({BrokenRule::Front, m, {}, s, 0});
    }
    if (rules.newPartners) {
        for (const Partners &p : PartnersInForce(rules)) {
            const int a = SeatOf(seats, p.first);
            const int b = SeatOf(seats, p.second);
            // A seat fixed by the conditions excuses partners only when both are fixed. Pairs kept
            // apart and front rows, checked above, get no such excuse.
            const bool chosen = conditions && conditions->isFixed(a) && conditions->isFixed(b);
            if (a != 0 && b != 0 && SeatPlan::AreDeskPartners(a, b) && !chosen)
                broken.append({BrokenRule::SamePartner, p.first, p.second, a, b});
        }
    }
    for (const SeatBan &ban : SeatBansOf(rules)) {
        const int s = SeatOf(seats, ban.member);
        const bool chosen = conditions && conditions->isFixed(s);
        if (s != 0 && (ban.seats & (quint64(1) << s)) && !chosen)
            broken.append(
                {ban.kind == SeatBan::BackAgain ? BrokenRule::BackAgain : BrokenRule::SameSeat, ban.member, {}, s, 0});
    }
    return broken;
}

QString AllRulesHeldText() { return QStringLiteral("ルール：すべて満たしています"); }

QString RulesStatusText(const SeatRules &rules, const AppState::TextArray &seatName, const AppState::IntArray &seatSex,
                        const SeatConditions *conditions)
{
    if (!HasRules(rules))
        return QString();
    // This counts broken entries, not kinds of rule: a member who stays on a back seat with both
    // record rules set counts as 2.
    const qsizetype broken = BrokenRules(rules, seatName, seatSex, conditions).size();
    if (broken == 0)
        return AllRulesHeldText();
    return QStringLiteral("ルール：%1 件を満たしていません").arg(broken);
}

} // namespace Rules
