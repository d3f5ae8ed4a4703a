/*
 * Computes hand edits on a ResultSeats value and keeps no state of its own. ShiftForView turns an
 * on-screen command into the one Shifted expects; Shifted builds a new seating and leaves its
 * input alone, while MoveMember and SwapSeats change the seating in place. MoveMember takes
 * 0-based box indexes, SwapSeats 1-based seat numbers.
 */
#include "results/ResultEditing.h"

#include "plan/SeatPlan.h"

namespace ResultEditing {

namespace {
constexpr int Rows = SeatPlan::RowCount;
constexpr int PerRow = SeatPlan::SeatsPerRow;
int IndexOf(int row, int pos) { return SeatPlan::ControlIndex(SeatPlan::SeatAt(row, pos)); }
} // namespace

Shift ShiftForView(Shift command, const QString &optView)
{
    if (optView != QLatin1String("1"))
        return command;
    switch (command) {
    case Shift::Left: return Shift::Right;
    case Shift::Right: return Shift::Left;
    case Shift::Up: return Shift::Down;
    case Shift::Down: return Shift::Up;
    }
    return command;
}

ResultSeats Shifted(const ResultSeats &seats, Shift shift)
{
    ResultSeats out;
    for (int r = 1; r <= Rows; ++r) {
        for (int p = 1; p <= PerRow; ++p) {
            int toRow = r, toPos = p;
            switch (shift) {
            case Shift::Left: toPos = p % PerRow + 1; break;
            // Adding PerRow before the remainder keeps it from going negative: position 1 gives (1
            // + 8 - 2) % 8 + 1 = 8.
            case Shift::Right: toPos = (p + PerRow - 2) % PerRow + 1; break;
            case Shift::Up: toRow = r % Rows + 1; break;
            case Shift::Down: toRow = (r + Rows - 2) % Rows + 1; break;
            }
            out[IndexOf(toRow, toPos)] = seats[IndexOf(r, p)];
        }
    }
    return out;
}

MoveOutcome MoveMember(ResultSeats &seats, int from, int to, const QString &dragText)
{
    // Tested before the occupied check, because a named seat dropped on itself would otherwise be
    // reported as occupied.
    if (from == to)
        return MoveOutcome::SameSeat;
    if (!seats[to].name.isEmpty())
        return MoveOutcome::Occupied;
    seats[to].name = dragText;
    seats[to].flag = seats[from].flag;
    seats[from].name.clear();
    seats[from].flag = 0;
    return MoveOutcome::Moved;
}

void SwapSeats(ResultSeats &seats, int a, int b)
{
    std::swap(seats[a - 1].name, seats[b - 1].name);
    std::swap(seats[a - 1].flag, seats[b - 1].flag);
}

} // namespace ResultEditing
