#pragma once
// The one fixed classroom plan of 56 seats: how seats are numbered, which
// seats are next to which, where each is drawn in either view of the plan,
// and which sex the boy/girl pattern gives a seat. Every part that deals in
// seats (conditions, rules, run, result, printing) speaks of them in these terms.
//
// Seat numbers never change with the view: row 1 is always the row at the
// teacher's desk and the relations below hold in both views. OptView only
// turns the drawing through 180 degrees, so what changes is where a seat is
// on the screen and which seat is drawn beside it (ScreenNeighbour).

#include <QRect>
#include <QString>
#include <array>

namespace SeatPlan {

constexpr int SeatCount = 56;
constexpr int RowCount = 7;
constexpr int SeatsPerRow = 8;
constexpr int DesksPerRow = SeatsPerRow / 2;

// Row 1..7; row 1 is the front row next to the teacher's desk.
constexpr int Row(int seat) { return (seat - 1) / SeatsPerRow + 1; }
// Position 1..8 within the row.
constexpr int Position(int seat) { return (seat - 1) % SeatsPerRow + 1; }
// The seat at a row and position.
constexpr int SeatAt(int row, int position) { return (row - 1) * SeatsPerRow + position; }
// Joined desks 1..4 within the row: positions 1-2, 3-4, 5-6, 7-8.
constexpr int Pair(int seat) { return (Position(seat) - 1) / 2 + 1; }
// The odd-numbered seat of a pair is the one nearer position 1.
constexpr bool IsOdd(int seat) { return seat % 2 != 0; }
// The desk partner: the other seat of the same pair of desks.
constexpr int Partner(int seat) { return IsOdd(seat) ? seat + 1 : seat - 1; }
constexpr bool IsSeat(int seat) { return seat >= 1 && seat <= SeatCount; }

// The seat across the aisle in the same row: positions 2-3, 4-5 and 6-7
// face each other over an aisle; positions 1 and 8 stand at the walls. 0 for none.
constexpr int AcrossAisle(int seat)
{
    const int p = Position(seat);
    if (p == 1 || p == SeatsPerRow)
        return 0;
    return p % 2 == 0 ? seat + 1 : seat - 1;
}

// The seat directly in front (one row nearer the teacher's desk) and directly
// behind; 0 for none.
constexpr int InFront(int seat) { return Row(seat) > 1 ? seat - SeatsPerRow : 0; }
constexpr int Behind(int seat) { return Row(seat) < RowCount ? seat + SeatsPerRow : 0; }

constexpr bool AreDeskPartners(int a, int b) { return IsSeat(a) && IsSeat(b) && Partner(a) == b; }

// Neighbours: desk partners, across the aisle, or one directly in front of the other.
constexpr bool AreNeighbours(int a, int b)
{
    if (!IsSeat(a) || !IsSeat(b) || a == b)
        return false;
    return Partner(a) == b || AcrossAisle(a) == b || InFront(a) == b || Behind(a) == b;
}

// The first `rows` rows counted from the teacher's desk.
constexpr bool InFrontRows(int seat, int rows) { return IsSeat(seat) && Row(seat) <= rows; }

// Controls for seat s carry index s - 1.
constexpr int ControlIndex(int seat) { return seat - 1; }
constexpr int SeatOfIndex(int index) { return index + 1; }

// One value for each seat by seat number, 1..56 ([0] unused).
template <class T>
using BySeat = std::array<T, SeatCount + 1>;
// One value for each seat by control index, 0..55, as the boxes Text1(0..55).
template <class T>
using ByIndex = std::array<T, SeatCount>;

// OptView "0" draws the teacher's desk at the bottom with seat 1 bottom right;
// any other value turns the plan through 180 degrees (desk on top, seat 1 top left).
bool DeskAtBottom(const QString &optView);

// The seat drawn next to a seat on the screen, in the given direction; 0 at
// the edge of the plan. With the desk at the bottom position 1 is on the right
// and row 1 at the bottom; with the desk on top both are the other way round.
enum class Side { Left, Right, Up, Down };
constexpr int ScreenNeighbour(int seat, Side side, bool deskAtBottom)
{
    if (!IsSeat(seat))
        return 0;
    // Towards the higher position (or row) is left (or up) with the desk at the bottom.
    const bool higher = (side == Side::Left || side == Side::Up) == deskAtBottom;
    if (side == Side::Left || side == Side::Right) {
        const int p = Position(seat) + (higher ? 1 : -1);
        return p >= 1 && p <= SeatsPerRow ? SeatAt(Row(seat), p) : 0;
    }
    const int r = Row(seat) + (higher ? 1 : -1);
    return r >= 1 && r <= RowCount ? SeatAt(r, Position(seat)) : 0;
}

// Plan geometry at the standard plan size, in twips.
constexpr int SeatBoxWidth = 1285;
constexpr int SeatBoxHeight = 675;
constexpr int PartnerOffset = 1290; // the partner box sits at anchor - 1290
constexpr int DeskLabelLeft = 5333;
constexpr int DeskLabelWidth = 1245;
constexpr int DeskLabelHeight = 345;

// Anchor left of pair 1..4 and top of row 1..7 in an orientation.
int PairAnchor(int pair, bool deskAtBottom);
int RowTop(int row, bool deskAtBottom);

// The seat box of seat s, in twips.
QRect SeatBoxRect(int seat, bool deskAtBottom);
inline QRect SeatBoxRect(int seat, const QString &optView) { return SeatBoxRect(seat, DeskAtBottom(optView)); }

// The teacher's desk label ("教   卓"), in twips.
QRect DeskLabelRect(bool deskAtBottom);
inline QRect DeskLabelRect(const QString &optView) { return DeskLabelRect(DeskAtBottom(optView)); }

// OptClm1 "1" turns the boy/girl pattern on; anything else is off.
bool PatternOn(const QString &optClm1);
// Sex the pattern gives seat s. OptClm2 is the sex of the odd-numbered seats of
// rows 1, 3, 5, 7 and OptClm22 that of rows 2, 4, 6 ("1" female, anything else
// male); even-numbered seats take the other sex, so every pair holds one of each.
qint16 PatternSex(int seat, const QString &optClm2, const QString &optClm22);

// Checkerboard sets: A holds the male seats of OptClm2 "0" / OptClm22 "1",
// B those of "1" / "0"; B is the complement of A.
constexpr std::array<int, RowCount> CheckerStartsA{1, 10, 17, 26, 33, 42, 49};
constexpr std::array<int, RowCount> CheckerStartsB{2, 9, 18, 25, 34, 41, 50};
bool InCheckerA(int seat);
bool InCheckerB(int seat);

} // namespace SeatPlan
