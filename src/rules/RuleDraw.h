#pragma once
// The seat rules met in a drawn seating, without favouring anyone.
//
// The seating is drawn as always (fixed seats, empty seats, the boy/girl
// pattern); that draw decides which seats are taken and, with the pattern
// on, which of them by boys and which by girls. The rules then only move
// members who are not fixed among the taken seats, a boy only to a seat a
// boy had in the draw, a girl only to a girl's. Among all the seatings so
// made, every one that meets every rule is to be equally likely. Two
// members the teacher fixed side by side are left out of new partners: the
// teacher chose that desk.
//
// First a complete search decides whether any such seating exists. It looks
// only at the members the rules name, in an order of its own (by name, not
// as drawn) and seat by seat, so the answer depends on the roster, the
// conditions and the rules alone: the check before the countdown and the
// run ask it the same way and get the same answer. Then:
//
//   1. A drawn seating that meets the rules stands as drawn. (It is one of
//      those seatings, each equally likely, so keeping it favours nobody,
//      and a run whose rules happen to hold changes nothing.)
//   2. Otherwise fresh seatings are drawn, each with the front-row members
//      put on front-row seats at random, then those kept out of the back
//      rows (by the record's last seating) at random on the seats left
//      outside them, and everybody else at random on the seats left, until
//      one meets every rule: an exact uniform choice.
//   3. When `tries` fresh draws find none, the search lists every placement
//      of the members the rules name; when there are at most `listed`, one
//      of them is chosen at random (the others fill the seats left at
//      random): exact again.
//   4. Only when there are more: a chain of random exchanges over all
//      seatings with the front-row members in front and those kept from
//      the back rows outside them, valid or not, each
//      exchange kept by the Metropolis rule with weight `lambda` to the power
//      of the rules broken. Its long-run law depends only on the number of
//      rules broken, so among the seatings that break none it is uniform,
//      and seatings that break rules join the ones no single exchange
//      between two valid seatings connects. A seating is taken after a
//      burn-in, at the first look (every `spacing` rounds) that finds every
//      rule met, and the others of each group are placed afresh at random.
//      Looks far enough apart make it uniform; the test measures how close.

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
    int tries = 2000;         // fresh seatings drawn (step 2)
    long searchNodes = 60000; // seats tried by the search that decides
    int listed = 2000;        // placements listed at most (step 3); 0: straight to the chain
    long listNodes = 50000;   // seats tried at most to list them; then the chain
    double lambda = 0.1;      // the chain's weight of one broken rule (step 4)
    int burnIn = 200;         // the chain's rounds before the first look (a round: one exchange per named member)
    int spacing = 50;         // rounds between two looks
    int rounds = 20000;       // rounds at most; then the last seating met on the way, or the searched one
    long wayNodes = 60000;    // seats tried at most to name the rules that stand in the way
    bool decideOnly = false;  // only decide (the check before a run): no draw, the seating unchanged
};

enum class ProblemKind {
    None,
    SeveralMembers,   // a rule names a member the roster holds twice (same name and sex)
    FrontFixedBehind, // a front-row member fixed on a seat behind the front rows
    TooManyFront,     // more front-row members than front-row seats for them
    FixedTooClose,    // two members kept apart, both fixed on seats too close
    NoSeating,        // no seating meets these rules together (rules names them)
    NotFound,         // the search gave up before it found a seating or showed there is none
                      // (deterministic: the same rules give up the same way every time)
};

// One rule as the problem names it.
struct RuleRef {
    enum Kind { ApartRule, FrontRule, SamePartnerRule, BackAgainRule, SameSeatRule };
    Kind kind = ApartRule;
    Member a;
    Member b;                  // ApartRule and SamePartnerRule
    Apart apart = Apart::Desk; // ApartRule
    int seat = 0;              // SameSeatRule: the seat of the last seating
    bool operator==(const RuleRef &) const = default;
};

struct RulesProblem {
    ProblemKind kind = ProblemKind::None;
    QList<Member> members;     // who stands in the way
    QList<int> seats;          // their fixed seats (FrontFixedBehind, FixedTooClose)
    int rows = 0;              // the number of front rows
    int backRows = 0;          // NoSeating: the number of back rows
    int partnerRuns = 1;       // NoSeating: the seatings new partners reads
    int frontSeats = 0;        // TooManyFront: the front-row seats there are for them
    qint16 sex = Sex::None;    // TooManyFront with the pattern on: whose seats
    Apart apart = Apart::Desk; // FixedTooClose
    QList<RuleRef> rules;      // NoSeating: rules that cannot all be met together, none of them to spare
    explicit operator bool() const { return kind != ProblemKind::None; }
};

enum class MeetMethod {
    Kept,    // the drawn seating met every rule
    Drawn,   // a fresh seating did (step 2)
    Listed,  // one of the listed placements (step 3)
    Chained, // the chain (step 4)
};

struct MeetOutcome {
    RulesProblem problem; // set: the seating is left as drawn
    MeetMethod method = MeetMethod::Kept;
    int tries = 0;            // fresh seatings drawn
    long nodes = 0;           // seats tried by the search that decided
    long chainRounds = 0;     // the chain's rounds (step 4)
    bool chainGaveUp = false; // the chain met no valid seating: the searched placement stands
};

// Makes the seating meet the rules, or leaves it as it is and says why it
// cannot. Rules that name somebody with no seat (not in the roster) are
// passed over.
MeetOutcome MeetRules(const SeatRules &rules, const RulePlan &plan, AppState::TextArray &seatName,
                      AppState::IntArray &seatSex, UniformSource &source, const MeetLimits &limits = {});

// The message for a problem; roster gives the members' labels.
QString RulesProblemMessage(const RulesProblem &problem, const QList<Member> &roster);

} // namespace Rules
