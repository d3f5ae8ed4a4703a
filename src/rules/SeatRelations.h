#pragma once
// Which seats of the plan are next to which, as the rules mean it. The seat
// numbers never change with the plan's orientation (OptView only turns the
// drawing through 180 degrees), so neither do these relations: row 1 is
// always the row at the teacher's desk.

#include "seating/SeatGrid.h"

namespace SeatRelations {

// The other seat of the same desk: 1-2, 3-4, 5-6, 7-8 in every row.
constexpr int DeskPartner(int seat) { return SeatGrid::Partner(seat); }

// The seat across the aisle in the same row: positions 2-3, 4-5 and 6-7
// face each other over an aisle; positions 1 and 8 stand at the walls. 0 for none.
constexpr int AcrossAisle(int seat)
{
    const int p = SeatGrid::Position(seat);
    if (p == 1 || p == SeatGrid::SeatsPerRow)
        return 0;
    return p % 2 == 0 ? seat + 1 : seat - 1;
}

// The seat directly in front (one row nearer the teacher's desk) and directly
// behind; 0 for none.
constexpr int InFront(int seat) { return SeatGrid::Row(seat) > 1 ? seat - SeatGrid::SeatsPerRow : 0; }
constexpr int Behind(int seat) { return SeatGrid::Row(seat) < SeatGrid::RowCount ? seat + SeatGrid::SeatsPerRow : 0; }

constexpr bool AreDeskPartners(int a, int b)
{
    return SeatGrid::IsSeat(a) && SeatGrid::IsSeat(b) && DeskPartner(a) == b;
}

// Neighbours: desk partners, across the aisle, or one directly in front of the other.
constexpr bool AreNeighbours(int a, int b)
{
    if (!SeatGrid::IsSeat(a) || !SeatGrid::IsSeat(b) || a == b)
        return false;
    return DeskPartner(a) == b || AcrossAisle(a) == b || InFront(a) == b || Behind(a) == b;
}

// The first `rows` rows counted from the teacher's desk.
constexpr bool InFrontRows(int seat, int rows) { return SeatGrid::IsSeat(seat) && SeatGrid::Row(seat) <= rows; }

} // namespace SeatRelations
