#pragma once
// What the record says about each member of the roster: how often in the
// front rows (1 and 2), in the back rows (6 and 7), beside the window and
// beside the corridor, how many different desk partners and which one most
// often, and for one member how often at each seat and beside whom.

#include "plan/SeatPlan.h"
#include "record/RecordFile.h"
#include "rules/SeatRules.h"

#include <QList>
#include <QString>

namespace Record {

// Which wall of the plan has the windows: the one at position 1 of every row
// (seat 1's side) or the one at position 8. The setting OptMado: "0" the
// first, "1" the second.
enum class WindowSide { PositionOne, PositionEight };
int WindowPosition(WindowSide side);
int CorridorPosition(WindowSide side);

constexpr int FrontRowsUpTo = 2; // rows 1 and 2
constexpr int BackRowsFrom = 6;  // rows 6 and 7

struct PartnerCount {
    int member = -1; // index into the roster
    int count = 0;
    bool operator==(const PartnerCount &) const = default;
};

struct MemberFigures {
    int seatings = 0; // seatings the member has a seat in
    int front = 0;
    int back = 0;
    int window = 0;
    int corridor = 0;
    int partners = 0;  // different desk partners
    PartnerCount most; // the partner met most often (first in roster order among equals); member -1 for none
    SeatPlan::BySeat<int> seatCounts{};
    QList<PartnerCount> partnerCounts; // most often first, then roster order
    bool operator==(const MemberFigures &) const = default;
};

struct Figures {
    QList<Rules::Member> roster;
    QList<MemberFigures> members; // one for each roster member, in roster order
    int seatings = 0;
    QString first; // the date of the first and the last seating ("yyyy/MM/dd"), "" for none
    QString last;
};

// The roster member sitting at a seat: the same name and sex, or else the
// only member of that name; -1 for nobody of the roster.
int MemberAt(const ResultSeat &seat, const QList<Rules::Member> &roster);

// The heat map of a member's seats: level 0 for a seat never taken, 1 to 4
// for the quarters up to the count of the seat taken most often.
constexpr int HeatLevels = 5;
int HeatLevel(int count, int most);
// The counts a level stands for ("0 回", "1～2 回", "3 回"); "" for a level no
// count can have.
QString HeatLevelText(int level, int most);

Figures FiguresOf(const QList<Seating> &seatings, const QList<Rules::Member> &roster, WindowSide side);

} // namespace Record
