#pragma once
// The seat rules met in a drawn seating, without favouring anyone.
//
// The seating is drawn as always (fixed seats, empty seats, the boy/girl
// pattern); that draw decides which seats are taken and, with the pattern
// on, which of them by boys and which by girls. The rules then only move
// members who are not fixed among the taken seats, a boy only to a seat a
// boy had in the draw, a girl only to a girl's. Among all the seatings so
// made, every one that meets every rule is equally likely:
//
//   1. A drawn seating that meets the rules stands as drawn. (It is one of
//      those seatings, each equally likely, so keeping it favours nobody,
//      and a run whose rules happen to hold changes nothing.)
//   2. Otherwise fresh seatings are drawn, each with the front-row members
//      put on front-row seats at random and everybody else at random on the
//      seats left, until one meets every rule. Each seating that meets the
//      rules is then as likely as any other.
//   3. Only when rules are so tight that no such seating turns up within
//      `tries` draws: a search finds one seating that meets them (or shows
//      that none exists), and a chain of random exchanges of two members,
//      each kept only when every rule still holds, walks on from it. That
//      end is close to uniform, not exactly: the test measures how close.

#include "plan/Conditions.h"
#include "platform/UniformSource.h"
#include "rules/SeatRules.h"
#include "state/AppState.h"

#include <QList>
#include <QStringList>

namespace Rules {

struct RulePlan {
    const SeatConditions &conditions; // fixed members never move
    bool bySex = false;               // the boy/girl pattern placed the members
};

struct MeetLimits {
    int tries = 2000;        // fresh seatings drawn (step 2)
    int searchNodes = 20000; // seats tried by one search (step 3)
    int chainSteps = -1;     // exchanges tried (step 3); -1: 400 for each member who can move
};

enum class ProblemKind {
    None,
    SeveralMembers,   // a rule names a member the roster holds twice (same name and sex)
    FrontFixedBehind, // a front-row member fixed on a seat behind the front rows
    TooManyFront,     // more front-row members than front-row seats for them
    FixedTooClose,    // two members kept apart, both fixed on seats too close
    FixedSamePartner, // last run's desk partners, both fixed on one desk again
    NoSeating,        // no seating meets these rules together (rules names them)
    NotFound,         // the search gave up before it found a seating or showed there is none
};

// One rule as the problem names it.
struct RuleRef {
    enum Kind { ApartRule, FrontRule, SamePartnerRule };
    Kind kind = ApartRule;
    Member a;
    Member b;                  // ApartRule and SamePartnerRule
    Apart apart = Apart::Desk; // ApartRule
    bool operator==(const RuleRef &) const = default;
};

struct RulesProblem {
    ProblemKind kind = ProblemKind::None;
    QList<Member> members;     // who stands in the way
    QList<int> seats;          // their fixed seats (FrontFixedBehind, FixedTooClose, FixedSamePartner)
    int rows = 0;              // the number of front rows
    int frontSeats = 0;        // TooManyFront: the front-row seats there are for them
    qint16 sex = Sex::None;    // TooManyFront with the pattern on: whose seats
    Apart apart = Apart::Desk; // FixedTooClose
    QList<RuleRef> rules;      // NoSeating: rules that cannot all be met together, none of them to spare
    explicit operator bool() const { return kind != ProblemKind::None; }
};

enum class MeetMethod {
    Kept,    // the drawn seating met every rule
    Drawn,   // a fresh seating did (step 2)
    Chained, // the chain from a searched seating (step 3)
};

struct MeetOutcome {
    RulesProblem problem; // set: the seating is left as drawn
    MeetMethod method = MeetMethod::Kept;
    int tries = 0; // fresh seatings drawn
};

// Makes the seating meet the rules, or leaves it as it is and says why it
// cannot. Rules that name somebody with no seat (not in the roster) are
// passed over.
MeetOutcome MeetRules(const SeatRules &rules, const RulePlan &plan, AppState::TextArray &seatName,
                      AppState::IntArray &seatSex, UniformSource &source, const MeetLimits &limits = {});

// The message for a problem; roster gives the members' labels.
QString RulesProblemMessage(const RulesProblem &problem, const QList<Member> &roster);

} // namespace Rules
