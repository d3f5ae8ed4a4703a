#pragma once
// The seat conditions: what the teacher set for each seat in the conditions
// editor. The state stores them as text (CondName: "" free, exactly "-" an
// empty seat, any other text the name of the member fixed on it) with the
// fixed member's sex code (CondSex); the seat change reads that text once,
// into SeatConditions, and asks the kind from then on.

#include "plan/SeatPlan.h"
#include "plan/Sex.h"
#include "state/AppState.h"

#include <QString>
#include <array>

enum class CondKind { Free, Empty, Fixed };

// The text that marks an empty seat.
const QString &EmptySeatMarker();
// What a CondName text says about its seat.
CondKind KindOfCondition(const QString &condName);

// The conditions as the state stores them (CondName / CondSex).
struct Conditions {
    AppState::TextArray name;
    AppState::IntArray sex{};
};

// One seat's condition, read.
struct SeatCondition {
    CondKind kind = CondKind::Free;
    QString member;         // Fixed: the name of the member fixed on the seat
    qint16 sex = Sex::None; // Fixed: that member's sex code
    bool operator==(const SeatCondition &) const = default;
};

// The conditions of seats 1..56, each read once.
class SeatConditions {
public:
    SeatConditions() = default; // every seat free
    SeatConditions(const AppState::TextArray &condName, const AppState::IntArray &condSex);
    SeatConditions(const Conditions &conditions) : SeatConditions(conditions.name, conditions.sex) {}
    static SeatConditions Of(const AppState &state) { return {state.CondName, state.CondSex}; }

    // Seat 1..56.
    const SeatCondition &operator[](int seat) const { return seats_[seat]; }
    CondKind kind(int seat) const { return seats_[seat].kind; }
    bool isFree(int seat) const { return kind(seat) == CondKind::Free; }
    bool isEmpty(int seat) const { return kind(seat) == CondKind::Empty; }
    bool isFixed(int seat) const { return kind(seat) == CondKind::Fixed; }

private:
    std::array<SeatCondition, SeatPlan::SeatCount + 1> seats_{}; // [0] unused
};
