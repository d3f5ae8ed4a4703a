#pragma once
// The seat assignment: turns the roster and the seat conditions into a seating.
// It is a plain function over plain data with the random draws coming from a
// source handed in, so a test can script every draw. It reads the roster where
// it lies (RosterView) and the conditions read once (SeatConditions); the
// roster in drawn order and the seating come back in the result.
//
// Two modes, chosen by OptArr: "0" draws the roster in random order, places it
// around the fixed and empty seats and, with the boy/girl pattern on, sorts the
// free seats by sex; any other value lays the roster out in roster order along
// one of four fixed seat sequences and ignores the conditions.

#include "plan/Conditions.h"
#include "plan/Roster.h"
#include "platform/UniformSource.h"
#include "rules/RuleDraw.h"
#include "rules/SeatRules.h"
#include "state/AppState.h"

#include <QDateTime>
#include <QString>
#include <array>

// The seed a run takes from the clock: its milliseconds since the epoch.
quint64 ClockSeed(const QDateTime &now);

// The five "Config" settings the assignment reads, as stored.
struct AssignOptions {
    QString arr = QStringLiteral("0");
    QString arr2 = QStringLiteral("0");
    QString clm1 = QStringLiteral("0");
    QString clm2 = QStringLiteral("0");
    QString clm22 = QStringLiteral("0");

    bool randomMode() const { return arr == QLatin1String("0"); }
    // The boy/girl pattern places the members: OptClm1 "1" and OptClm2 and
    // OptClm22 each "0" or "1".
    bool patternRuns() const;
    static AssignOptions FromState(const AppState &state);
};

struct Seating {
    AppState::TextArray name; // "" vacant
    AppState::IntArray sex{}; // 0 vacant
};

// Conditions the random placement cannot honour with the roster as it is now.
// The conditions editor's commit rules them all out, but the roster may change
// afterwards (edited, or a file with repeated names opened) without a new
// commit. Placing anyway would push the seat cursor past the last seat, leave the
// last seats with an older run's names, or drop a member, so the run is refused.
enum class ConditionProblemKind {
    None,
    UnknownName,    // a fixed name that no member has
    SeveralMembers, // a fixed name that several members share
    SexDiffers,     // the fixed member's sex is no longer the one in the condition
    FixedTwice,     // one name fixed on two seats
    TooFewSeats,    // more members than seats that are not empty
};

struct ConditionProblem {
    ConditionProblemKind kind = ConditionProblemKind::None;
    int seat = 0;      // the seat concerned (the first of two for FixedTwice)
    int otherSeat = 0; // FixedTwice: the second seat
    QString name;
    int members = 0;    // TooFewSeats: the number of members
    int emptySeats = 0; // TooFewSeats: the number of empty seats
    explicit operator bool() const { return kind != ConditionProblemKind::None; }
};

// The first problem found, seats in ascending order; None when the conditions fit.
ConditionProblem CheckConditionsAgainstRoster(const RosterView &roster, const SeatConditions &conditions);
// The message and title the run shows for a problem.
QString ConditionProblemMessage(const ConditionProblem &problem);
QString ConditionProblemTitle();

struct AssignResult {
    bool ok = false;                  // false: refused, nothing else is set
    ConditionProblem problem;         // why it was refused
    Rules::RulesProblem rulesProblem; // or why the rules could not be met
    bool rulesSet = false;            // random mode with a rule set: the seating meets them
    Rules::MeetOutcome rulesOutcome;  // how they were met
    Seating seating;
    Roster roster;           // the roster in drawn order (random mode) or as given
    int placementRounds = 0; // random mode: rounds of the placement loop (56 + F)
    int seatCursor = 0;      // random mode: the seat cursor when the loop ended (56)
};

AssignResult AssignSeats(const RosterView &roster, const SeatConditions &conditions, const AssignOptions &options,
                         UniformSource &source);
// The same with the roster's seat rules (random mode only; number order
// ignores them): the seating is drawn as above and the rules are then met
// (rules/RuleDraw.h). With no rule set the draw is the one above, draw for draw.
AssignResult AssignSeats(const RosterView &roster, const SeatConditions &conditions, const AssignOptions &options,
                         UniformSource &source, const Rules::SeatRules &rules, const Rules::MeetLimits &limits = {});

// The draw of a random run with its draw number (state/DrawNumber.h): the
// roster in DrawOrder, the source seeded with the number, then as above.
// The same roster (in any order), conditions, options, rules and number
// give the same seating with the real source (SeededSource).
AssignResult AssignSeatsNumbered(const RosterView &roster, const SeatConditions &conditions,
                                 const AssignOptions &options, const Rules::SeatRules &rules, int number,
                                 UniformSource &source);

// Whether the rules can be met with this roster and these conditions, asked
// before a run so that a run that cannot be made shows no countdown and
// changes nothing. Which seats the draw leaves to the boys and which to the
// girls does not depend on the drawn order (a test walks many rosters and
// conditions to show it), so one draw of its own, not from the run's
// source, lays the seats out; then the same search as the run's decides,
// which draws nothing. So the check and the run give one verdict for the
// same roster, conditions and rules, whatever the roster order or the seed.
Rules::RulesProblem CheckRulesForRun(const RosterView &roster, const SeatConditions &conditions,
                                     const AssignOptions &options, const Rules::SeatRules &rules);

// The steps, for tests and the benchmark.

// The seat of each place t = 1..56 in number order ([0] unused).
std::array<int, SeatPlan::SeatCount + 1> NumberOrderSequence(const QString &optArr2);

// Key(i) = floor(u * 999 + 1) for one draw u, kept within 1..999.
qint16 KeyOf(double u);

// The roster as a random run hands it to the draw: members 1..count in
// order of name (by UTF-16 code units) and then of sex code, the entries
// past the count as they were. So the roster's order, which the last run
// left in its drawn order, changes nothing the draw does with a number.
Roster DrawOrder(const RosterView &roster);

using KeyArray = AppState::IntArray; // by member, 1..count used
// Draws Key(1..count) in order, each 1 + a whole number below 999 (one
// draw of the source's below(999)).
KeyArray DrawKeys(int count, UniformSource &source);
// The exchange sort by key on Key, MemberName and MemberSex together.
void SortByKey(Roster &roster, KeyArray &keys);
// After the sort: each run of members with equal keys is put into an order
// of its own by further draws, one fewer than the members in the run (a
// Fisher-Yates shuffle, runs in key order). With keys from 1 to 999 a class
// of 30 has a tie in about a third of the runs; left in roster order, a tie
// would always give the lower seat to whoever stands earlier in the roster.
void BreakTies(Roster &roster, const KeyArray &keys, UniformSource &source);

struct PlacementTrace {
    int rounds = 0;
    int seatCursor = 0;
};
// Places the roster (in its current order) around fixed and empty seats.
// Expects conditions that CheckConditionsAgainstRoster accepts.
PlacementTrace PlaceMembers(const RosterView &roster, const SeatConditions &conditions, Seating &seating);

// The two stages of the boy/girl pattern; does nothing unless OptClm1 is "1"
// and OptClm2 and OptClm22 each hold "0" or "1".
void ApplyPattern(const SeatConditions &conditions, const AssignOptions &options, Seating &seating);
