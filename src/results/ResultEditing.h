#pragma once
// Hand editing of a result in the result window: the four cyclic shifts,
// moving one member to an empty seat and exchanging two seats.

#include "results/ResultFile.h"

namespace ResultEditing {

enum class Shift { Left = 0, Right = 1, Up = 2, Down = 3 };

// The command a caption means on screen: with OptView "1" the plan is turned,
// so left and right, and up and down, are exchanged.
Shift ShiftForView(Shift command, const QString &optView);

// Every seat's name and flag move one place, cyclically: Left moves position
// p to p + 1 (8 wraps to 1) in every row, Right the other way; Up moves row r
// to r + 1 (7 wraps to 1), Down the other way. Empty seats move like occupied ones.
ResultSeats Shifted(const ResultSeats &seats, Shift shift);

enum class MoveOutcome { Moved, SameSeat, Occupied };
// Moves the member of box `from` onto the empty box `to` (indexes 0..55); the
// source becomes empty with flag 0. An occupied target changes nothing.
MoveOutcome MoveMember(ResultSeats &seats, int from, int to, const QString &dragText);

// Exchanges the names and flags of seats a and b (seat numbers 1..56).
void SwapSeats(ResultSeats &seats, int a, int b);

} // namespace ResultEditing
