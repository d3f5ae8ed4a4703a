#include "engine/SeatAssignment.h"

#include "plan/Conditions.h"
#include "plan/SeatPlan.h"
#include "plan/Sex.h"
#include "settings/KeyTable.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <utility>

using SeatPlan::RowCount;
using SeatPlan::SeatAt;
using SeatPlan::SeatCount;
using SeatPlan::SeatsPerRow;

namespace {

constexpr QChar Blank(0x3000); // the ideographic blank that ends the program's messages

int ClampedCount(qint16 count) { return std::clamp<int>(count, 0, SeatCount); }

QString NameOfMember(const RosterView &roster, int m)
{
    return m >= 1 && m <= ClampedCount(roster.count) ? roster.name[m] : QString();
}

qint16 SexOfMember(const RosterView &roster, int m)
{
    return m >= 1 && m <= ClampedCount(roster.count) ? roster.sex[m] : Sex::None;
}

using SeatSet = std::array<int, SeatCount / 2>;

SeatSet Parity(int first)
{
    SeatSet set{};
    for (int k = 0; k < SeatCount / 2; ++k)
        set[k] = first + 2 * k;
    return set;
}

// A checker set, row by row, each row from its start to start + 7 in steps of 2.
SeatSet Checker(const std::array<int, SeatPlan::RowCount> &starts)
{
    SeatSet set{};
    int k = 0;
    for (int row = 0; row < SeatPlan::RowCount; ++row)
        for (int seat = starts[row]; seat <= starts[row] + 7; seat += 2)
            set[k++] = seat;
    return set;
}

bool ZeroOrOne(const QString &v) { return v == QLatin1String("0") || v == QLatin1String("1"); }

void Exchange(Seating &seating, int i, int j)
{
    std::swap(seating.name[i], seating.name[j]);
    std::swap(seating.sex[i], seating.sex[j]);
}

// Stage 1: a seat of the set holding the other sex is exchanged with every later
// free seat of the wanted sex, to the end of the plan. Each exchange after the
// first passes the wanted-sex members found so far one match further on.
void SortBySex(const SeatConditions &c, const SeatSet &set, qint16 wanted, Seating &seating)
{
    const qint16 other = Sex::Other(wanted);
    for (int i : set) {
        if (!c.isFree(i) || seating.sex[i] != other)
            continue;
        for (int j = i + 1; j <= SeatCount; ++j)
            if (c.isFree(j) && seating.sex[j] == wanted)
                Exchange(seating, i, j);
    }
}

// Stage 2: a seat of the set not holding the wanted sex trades with later free
// vacant seats of the opposite parity (steps of 2), again to the end.
void MoveVacancies(const SeatConditions &c, const SeatSet &set, qint16 wanted, Seating &seating)
{
    for (int i : set) {
        if (!c.isFree(i) || seating.sex[i] == wanted)
            continue;
        for (int j = i + 1; j <= SeatCount; j += 2)
            if (c.isFree(j) && seating.sex[j] == Sex::None)
                Exchange(seating, i, j);
    }
}

} // namespace

quint64 ClockSeed(const QDateTime &now) { return quint64(now.toMSecsSinceEpoch()); }

AssignOptions AssignOptions::FromState(const AppState &state)
{
    AssignOptions o;
    o.arr = state.options.text(Key::OptArr);
    o.arr2 = state.options.text(Key::OptArr2);
    o.clm1 = state.options.text(Key::OptClm1);
    o.clm2 = state.options.text(Key::OptClm2);
    o.clm22 = state.options.text(Key::OptClm22);
    return o;
}

bool AssignOptions::patternRuns() const { return clm1 == QLatin1String("1") && ZeroOrOne(clm2) && ZeroOrOne(clm22); }

ConditionProblem CheckConditionsAgainstRoster(const RosterView &roster, const SeatConditions &conditions)
{
    const int count = ClampedCount(roster.count);
    int empty = 0;
    for (int s = 1; s <= SeatCount; ++s) {
        if (conditions.isEmpty(s))
            ++empty;
        if (!conditions.isFixed(s))
            continue;
        const QString &name = conditions[s].member;
        ConditionProblem p;
        p.seat = s;
        p.name = name;
        int matches = 0;
        int member = 0;
        for (int m = 1; m <= count; ++m) {
            if (roster.name[m] == name) {
                if (++matches == 1)
                    member = m;
            }
        }
        if (matches == 0)
            p.kind = ConditionProblemKind::UnknownName;
        else if (matches > 1)
            p.kind = ConditionProblemKind::SeveralMembers;
        else if (roster.sex[member] != conditions[s].sex)
            p.kind = ConditionProblemKind::SexDiffers;
        else {
            for (int t = 1; t < s; ++t) {
                if (conditions.isFixed(t) && conditions[t].member == name) {
                    p.kind = ConditionProblemKind::FixedTwice;
                    p.seat = t;
                    p.otherSeat = s;
                    break;
                }
            }
        }
        if (p)
            return p;
    }
    if (count > SeatCount - empty) {
        ConditionProblem p;
        p.kind = ConditionProblemKind::TooFewSeats;
        p.members = count;
        p.emptySeats = empty;
        return p;
    }
    return {};
}

QString ConditionProblemTitle() { return QStringLiteral("ぽとらん条件の確認"); }

QString ConditionProblemMessage(const ConditionProblem &p)
{
    const QString again = QStringLiteral("ぽとらん条件を設定し直して下さい。") + Blank;
    switch (p.kind) {
    case ConditionProblemKind::None: return QString();
    case ConditionProblemKind::UnknownName:
        return QStringLiteral("座席 %1 に設定した「%2」は名簿に登録されていません。").arg(p.seat).arg(p.name) + Blank
               + again;
    case ConditionProblemKind::SeveralMembers:
        return QStringLiteral("座席 %1 に設定した「%2」は名簿に複数登録されています。").arg(p.seat).arg(p.name) + Blank
               + QStringLiteral("名簿の氏名を区別してから、") + again;
    case ConditionProblemKind::SexDiffers:
        return QStringLiteral("座席 %1 に設定した「%2」の性別が名簿と異なります。").arg(p.seat).arg(p.name) + Blank
               + again;
    case ConditionProblemKind::FixedTwice:
        return QStringLiteral("「%1」が座席 %2 と座席 %3 に設定されています。")
                   .arg(p.name)
                   .arg(p.seat)
                   .arg(p.otherSeat)
               + Blank + again;
    case ConditionProblemKind::TooFewSeats:
        return QStringLiteral("登録者 %1 名に対して空座席が %2 席あり、座席が足りません。")
                   .arg(p.members)
                   .arg(p.emptySeats)
               + Blank + again;
    }
    return QString();
}

std::array<int, SeatCount + 1> NumberOrderSequence(const QString &optArr2)
{
    std::array<int, SeatCount + 1> seq{};
    int t = 1;
    if (optArr2 == QLatin1String("0")) {
        for (int s = 1; s <= SeatCount; ++s)
            seq[t++] = s;
    } else if (optArr2 == QLatin1String("1")) {
        // Row by row, each from position 8 down to 1.
        for (int row = 1; row <= RowCount; ++row)
            for (int p = SeatsPerRow; p >= 1; --p)
                seq[t++] = SeatAt(row, p);
    } else if (optArr2 == QLatin1String("2")) {
        // Position by position from 1, each from the front row back.
        for (int p = 1; p <= SeatsPerRow; ++p)
            for (int row = 1; row <= RowCount; ++row)
                seq[t++] = SeatAt(row, p);
    } else {
        // Position by position from 8, each from the front row back.
        for (int p = SeatsPerRow; p >= 1; --p)
            for (int row = 1; row <= RowCount; ++row)
                seq[t++] = SeatAt(row, p);
    }
    return seq;
}

qint16 KeyOf(double u)
{
    if (!(u >= 0)) // also catches NaN
        u = 0;
    // A u of 0 gives 1 and 0.5 gives 500. A u of 1 would give 1000, which the clamp brings back to
    // 999.
    const double key = std::floor(u * 999 + 1);
    return qint16(std::clamp(key, 1.0, 999.0));
}

Roster DrawOrder(const RosterView &roster)
{
    Roster r = roster.copy();
    const int n = ClampedCount(roster.count);
    std::array<int, SeatCount> order{};
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = i + 1;
    std::sort(order.begin(), order.begin() + n, [&](int a, int b) {
        if (roster.name[a] != roster.name[b])
            return roster.name[a] < roster.name[b];
        return roster.sex[a] < roster.sex[b];
    });
    for (int i = 0; i < n; ++i) {
        r.name[i + 1] = roster.name[order[size_t(i)]];
        r.sex[i + 1] = roster.sex[order[size_t(i)]];
    }
    return r;
}

KeyArray DrawKeys(int count, UniformSource &source)
{
    KeyArray keys{};
    for (int i = 1; i <= std::clamp(count, 0, SeatCount); ++i)
        keys[i] = qint16(1 + DrawBelow(source, 999));
    return keys;
}

void SortByKey(Roster &roster, KeyArray &keys)
{
    const int n = ClampedCount(roster.count);
    for (int i = 1; i <= n - 1; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            // A smaller key moves to place i at once, so after the inner loop i holds the smallest
            // remaining key; equal keys end up side by side, as BreakTies needs.
            if (keys[j] < keys[i]) {
                std::swap(keys[i], keys[j]);
                std::swap(roster.name[i], roster.name[j]);
                std::swap(roster.sex[i], roster.sex[j]);
            }
        }
    }
}

// The keys need no change: the exchanges stay within a run of equal keys, so each key still fits
// its place. With keys 3, 7, 7, 9 only places 2 and 3 are shuffled, by one draw; a run of one
// takes none.
void BreakTies(Roster &roster, const KeyArray &keys, UniformSource &source)
{
    const int n = ClampedCount(roster.count);
    for (int first = 1; first <= n;) {
        int last = first;
        while (last < n && keys[last + 1] == keys[first])
            ++last;
        for (int k = last; k > first; --k) {
            const int r = first + DrawBelow(source, k - first + 1);
            std::swap(roster.name[k], roster.name[r]);
            std::swap(roster.sex[k], roster.sex[r]);
        }
        first = last + 1;
    }
}

PlacementTrace PlaceMembers(const RosterView &roster, const SeatConditions &conditions, Seating &seating)
{
    // A member whose name is fixed on some seat is skipped when a free seat is
    // offered. Only fixed seats count here: the empty-seat marker "-" is not a
    // name, so a member who happens to be called "-" is still seated.
    QSet<QString> fixedNames;
    int fixedSeats = 0;
    for (int s = 1; s <= SeatCount; ++s) {
        if (conditions.isFixed(s)) {
            fixedNames.insert(conditions[s].member);
            ++fixedSeats;
        }
    }

    PlacementTrace trace;
    int m = 0;
    int s = 0;
    // Each fixed member is skipped once, hence 56 + F rounds ending on seat 56.
    for (int round = 0; round < SeatCount + fixedSeats; ++round) {
        ++trace.rounds;
        ++m;
        ++s;
        if (s > SeatCount) {
            // When the last free seat has gone to an unfixed member, the rounds
            // left over belong to fixed members drawn after him: each is skipped
            // here, past the plan, without a seat being touched. Anybody else
            // here means conditions out of step with the roster.
            --s;
            const QString name = NameOfMember(roster, m);
            if (name.isEmpty() || !fixedNames.contains(name))
                break;
            continue;
        }
        const SeatCondition &cond = conditions[s];
        switch (cond.kind) {
        case CondKind::Empty:
            --m;
            seating.name[s].clear();
            seating.sex[s] = Sex::None;
            break;
        case CondKind::Fixed:
            --m;
            seating.name[s] = cond.member;
            seating.sex[s] = cond.sex;
            break;
        case CondKind::Free: {
            const QString name = NameOfMember(roster, m);
            if (!name.isEmpty() && fixedNames.contains(name)) {
                --s; // the same seat goes to the next member
            } else {
                seating.name[s] = name;
                seating.sex[s] = SexOfMember(roster, m);
            }
            break;
        }
        }
    }
    trace.seatCursor = s;
    return trace;
}

void ApplyPattern(const SeatConditions &conditions, const AssignOptions &options, Seating &seating)
{
    if (!options.patternRuns())
        return;
    const bool oddFemale = options.clm2 == QLatin1String("1");
    const bool checker = options.clm2 != options.clm22;
    SeatSet first;
    SeatSet second;
    if (!checker) {
        first = Parity(1);
        second = Parity(2);
    } else if (!oddFemale) {
        first = Checker(SeatPlan::CheckerStartsA);
        second = Checker(SeatPlan::CheckerStartsB);
    } else {
        first = Checker(SeatPlan::CheckerStartsB);
        second = Checker(SeatPlan::CheckerStartsA);
    }
    // Odd seats (or the checker set named first) are male seats except for
    // "1", "1", where the odd seats are the female ones.
    const qint16 firstWanted = (!checker && oddFemale) ? Sex::Female : Sex::Male;
    const qint16 secondWanted = Sex::Other(firstWanted);

    SortBySex(conditions, first, firstWanted, seating);
    SortBySex(conditions, second, secondWanted, seating);
    MoveVacancies(conditions, first, firstWanted, seating);
    MoveVacancies(conditions, second, secondWanted, seating);
}

AssignResult AssignSeats(const RosterView &roster, const SeatConditions &conditions, const AssignOptions &options,
                         UniformSource &source)
{
    AssignResult result;
    result.roster = roster.copy();
    result.roster.count = qint16(ClampedCount(roster.count));

    if (!options.randomMode()) {
        const std::array<int, SeatCount + 1> seq = NumberOrderSequence(options.arr2);
        for (int t = 1; t <= SeatCount; ++t) {
            result.seating.name[seq[t]] = NameOfMember(roster, t);
            result.seating.sex[seq[t]] = SexOfMember(roster, t);
        }
        result.ok = true;
        return result;
    }

    result.problem = CheckConditionsAgainstRoster(result.roster, conditions);
    if (result.problem)
        return result;

    KeyArray keys = DrawKeys(result.roster.count, source);
    SortByKey(result.roster, keys);
    BreakTies(result.roster, keys, source);
    const PlacementTrace trace = PlaceMembers(result.roster, conditions, result.seating);
    result.placementRounds = trace.rounds;
    result.seatCursor = trace.seatCursor;
    ApplyPattern(conditions, options, result.seating);
    result.ok = true;
    return result;
}

AssignResult AssignSeats(const RosterView &roster, const SeatConditions &conditions, const AssignOptions &options,
                         UniformSource &source, const Rules::SeatRules &rules, const Rules::MeetLimits &limits)
{
    AssignResult result = AssignSeats(roster, conditions, options, source);
    if (!result.ok || !options.randomMode() || !Rules::HasRules(rules))
        return result;
    result.rulesSet = true;
    const Rules::RulePlan plan{conditions, options.patternRuns()};
    const Rules::MeetOutcome met = Rules::MeetRules(rules, plan, result.seating.name, result.seating.sex, source,
                                                    limits);
    result.rulesOutcome = met;
    if (met.problem) {
        result.ok = false;
        result.rulesProblem = met.problem;
    }
    return result;
}

AssignResult AssignSeatsNumbered(const RosterView &roster, const SeatConditions &conditions,
                                 const AssignOptions &options, const Rules::SeatRules &rules, int number,
                                 UniformSource &source)
{
    const Roster ordered = DrawOrder(roster);
    source.seed(quint64(number));
    return AssignSeats(ordered, conditions, options, source, rules);
}

Rules::RulesProblem CheckRulesForRun(const RosterView &roster, const SeatConditions &conditions,
                                     const AssignOptions &options, const Rules::SeatRules &rules)
{
    if (!options.randomMode() || !Rules::HasRules(rules))
        return {};
    // The draw only lays out who may sit where; the search that decides
    // draws nothing, so the seed does not matter.
    SeededSource probe;
    probe.seed(1);
    Rules::MeetLimits decide;
    decide.decideOnly = true;
    return AssignSeats(roster, conditions, options, probe, rules, decide).rulesProblem;
}
