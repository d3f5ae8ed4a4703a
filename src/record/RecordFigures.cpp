/*
 * Turns a list of seatings into counts for each roster member, and a count into a heat level with
 * its label. FiguresOf resolves the seats to roster indexes, tallies places and desk neighbours
 * seating by seating, then turns the neighbour table into sorted lists. Members are known by their
 * index, so the figures belong with the roster copied into them.
 */
#include "record/RecordFigures.h"

#include "plan/Sex.h"

#include <QHash>
#include <algorithm>

namespace Record {

int WindowPosition(WindowSide side) { return side == WindowSide::PositionOne ? 1 : SeatPlan::SeatsPerRow; }
int CorridorPosition(WindowSide side) { return side == WindowSide::PositionOne ? SeatPlan::SeatsPerRow : 1; }

namespace {

// The members of each name, in roster order.
using NameIndex = QHash<QString, QList<int>>;

NameIndex IndexOf(const QList<Rules::Member> &roster)
{
    NameIndex index;
    for (int i = 0; i < roster.size(); ++i)
        index[roster[i].name].append(i);
    return index;
}

// The same name and sex wins, the earliest in the roster if several match. Failing that, a name
// held by a single member is enough; with two or more nothing tells them apart, so the answer is
// -1.
int MemberAt(const ResultSeat &seat, const QList<Rules::Member> &roster, const NameIndex &index)
{
    if (seat.name.isEmpty())
        return -1;
    const auto found = index.constFind(seat.name);
    if (found == index.constEnd())
        return -1;
    const qint16 sex = ResultFile::CodeOf(seat);
    for (int i : *found)
        if (roster[i].sex == sex)
            return i;
    return found->size() == 1 ? found->first() : -1;
}

} // namespace

int MemberAt(const ResultSeat &seat, const QList<Rules::Member> &roster)
{
    return MemberAt(seat, roster, IndexOf(roster));
}

int HeatLevel(int count, int most)
{
    if (count <= 0 || most <= 0)
        return 0;
    const int quarters = HeatLevels - 1;
    // Rounds up, so a seat taken even once leaves level 0: with most 10, count 3 gives (12 + 9) /
    // 10 = 2.
    return std::min(quarters, (count * quarters + most - 1) / most);
}

QString HeatLevelText(int level, int most)
{
    if (level == 0)
        return QStringLiteral("0 回");
    const int quarters = HeatLevels - 1;
    // The inverse of HeatLevel: with most 10 the levels cover 1～2, 3～5, 6～7 and 8～10. With most 3,
    // level 1 would run from 1 to 0, so its text is empty.
    const int low = (level - 1) * most / quarters + 1;
    const int high = level * most / quarters;
    if (most <= 0 || low > high)
        return QString();
    return low == high ? QStringLiteral("%1 回").arg(low) : QStringLiteral("%1～%2 回").arg(low).arg(high);
}

Figures FiguresOf(const QList<Seating> &seatings, const QList<Rules::Member> &roster, WindowSide side)
{
    Figures f;
    f.roster = roster;
    f.seatings = int(seatings.size());
    f.members.resize(roster.size());
    if (!seatings.isEmpty()) {
        // Relies on the list being in date order already.
        f.first = seatings.first().when.left(10);
        f.last = seatings.last().when.left(10);
    }
    const int n = int(roster.size());
    QList<int> together(n * n, 0);
    const NameIndex index = IndexOf(roster);
    const int windowPos = WindowPosition(side);
    const int corridorPos = CorridorPosition(side);
    for (const Seating &s : seatings) {
        // Every seat is resolved before counting, because a partner may sit at a later seat
        // number.
        SeatPlan::BySeat<int> who;
        who.fill(-1);
        for (int seat = 1; seat <= SeatPlan::SeatCount; ++seat)
            who[seat] = MemberAt(s.seats[SeatPlan::ControlIndex(seat)], roster, index);
        for (int seat = 1; seat <= SeatPlan::SeatCount; ++seat) {
            const int m = who[seat];
            if (m < 0)
                continue;
            MemberFigures &mf = f.members[m];
            ++mf.seatings;
            ++mf.seatCounts[seat];
            const int row = SeatPlan::Row(seat);
            const int pos = SeatPlan::Position(seat);
            mf.front += row <= FrontRowsUpTo ? 1 : 0;
            mf.back += row >= BackRowsFrom ? 1 : 0;
            mf.window += pos == windowPos ? 1 : 0;
            mf.corridor += pos == corridorPos ? 1 : 0;
            const int partner = who[SeatPlan::Partner(seat)];
            // Both seats of a desk pair come through here, so each side gets its own count.
            if (partner >= 0 && partner != m)
                ++together[m * n + partner];
        }
    }
    for (int m = 0; m < n; ++m) {
        MemberFigures &mf = f.members[m];
        for (int p = 0; p < n; ++p)
            if (together[m * n + p] > 0)
                mf.partnerCounts << PartnerCount{p, together[m * n + p]};
        // Filled in roster order and sorted stably, so equal counts keep that order and the first
        // entry is the one for most.
        std::stable_sort(mf.partnerCounts.begin(), mf.partnerCounts.end(),
                         [](const PartnerCount &a, const PartnerCount &b) { return a.count > b.count; });
        mf.partners = int(mf.partnerCounts.size());
        if (!mf.partnerCounts.isEmpty())
            mf.most = mf.partnerCounts.first();
    }
    return f;
}

} // namespace Record
