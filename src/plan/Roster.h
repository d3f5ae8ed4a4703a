#pragma once
// The roster as the seat change reads it: members 1..count, each a name and a
// sex code (plan/Sex.h).

#include "state/AppState.h"

struct Roster {
    qint16 count = 0; // MemberCount
    AppState::TextArray name;
    AppState::IntArray sex{};
};

// A roster read where it lies, the state's MemberCount / MemberName /
// MemberSex or a Roster, without copying it. It must not outlive them.
struct RosterView {
    qint16 count = 0;
    const AppState::TextArray &name;
    const AppState::IntArray &sex;

    RosterView(qint16 count, const AppState::TextArray &name, const AppState::IntArray &sex)
        : count(count), name(name), sex(sex)
    {
    }
    RosterView(const Roster &roster) : RosterView(roster.count, roster.name, roster.sex) {}
    static RosterView Of(const AppState &state) { return {state.MemberCount, state.MemberName, state.MemberSex}; }

    // A copy of its own, for a roster that is to be reordered.
    Roster copy() const { return {count, name, sex}; }
};
