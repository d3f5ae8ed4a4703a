#pragma once
// The seat rules of a roster, all optional: pairs of members kept apart,
// members seated in the front rows, and new desk partners at every seat
// change. They hold in random mode only; number order ignores them.
//
// A rule names a member by the exact name and the sex code, since a roster
// may hold one name twice with different sexes.

#include "plan/Conditions.h"
#include "plan/Sex.h"
#include "state/AppState.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace Rules {

struct Member {
    QString name;
    qint16 sex = Sex::None;
    bool operator==(const Member &) const = default;
};

// Members 1..count of a roster.
QList<Member> MembersOf(int count, const AppState::TextArray &names, const AppState::IntArray &sexes);
QList<Member> MembersOf(const AppState &state);

enum class Apart {
    Desk,       // not desk partners: not the two seats of one desk
    Neighbours, // not neighbours at all: desk partner, across the aisle, in front or behind
};

struct ApartPair {
    Member a;
    Member b;
    Apart kind = Apart::Desk;
    bool operator==(const ApartPair &) const = default;
};

using Partners = std::pair<Member, Member>;

constexpr int MinFrontRows = 1;
constexpr int MaxFrontRows = 3;

struct SeatRules {
    QList<ApartPair> apart;
    QList<Member> front; // members who sit in the first frontRows rows
    int frontRows = MinFrontRows;
    bool newPartners = false;     // nobody gets the desk partner of the previous run again
    QList<Partners> lastPartners; // the desk partners of this roster's previous run
    // What a change of the roster took out of the rules, in words, shown by
    // the rules window until the teacher confirms the rules there.
    QStringList dropped;
    bool operator==(const SeatRules &) const = default;
};

// A rule is set: a pair, a front-row member or the new-partners tick. The
// remembered partners alone are no rule.
bool HasRules(const SeatRules &rules);

// The name the program shows for a member: the name, and the sex after it
// when the roster holds the name twice.
QString MemberLabel(const Member &member, const QList<Member> &roster);

// "隣の席にしない" / "周りの席にもしない".
QString ApartCaption(Apart kind);
// "「山田太郎」と「佐藤花子」：隣の席にしない"
QString ApartPairText(const ApartPair &pair, const QList<Member> &roster);

// Takes out of the rules every member the roster no longer holds (renamed,
// removed, or with another sex): the pairs that name one, the front-row
// entries and the remembered partners. Returns what was taken out of the
// pairs and the front rows, in words, and adds the same to rules.dropped.
QStringList DropMissingMembers(SeatRules &rules, const QList<Member> &roster);

// The desk partners of a seating (both seats of a desk taken), desk by desk.
QList<Partners> DeskPartnersOf(const AppState::TextArray &seatName, const AppState::IntArray &seatSex);

// A rule that a seating breaks, with the seats of the members concerned.
struct BrokenRule {
    enum Kind { Apart, Front, SamePartner };
    Kind kind = Apart;
    Member a;
    Member b; // Apart and SamePartner
    int seatA = 0;
    int seatB = 0;
    bool operator==(const BrokenRule &) const = default;
};

// The rules a seating breaks. A rule that names somebody who has no seat
// (not in the roster, so not seated) cannot be broken and is passed over,
// and so is new partners for two members both on seats fixed for them (given
// the conditions): the teacher chose that desk.
QList<BrokenRule> BrokenRules(const SeatRules &rules, const AppState::TextArray &seatName,
                              const AppState::IntArray &seatSex, const SeatConditions *conditions = nullptr);

// What the result window's status panel says about the seating: "" when no
// rule is set, "ルール：すべて満たしています" when every rule holds.
QString RulesStatusText(const SeatRules &rules, const AppState::TextArray &seatName, const AppState::IntArray &seatSex,
                        const SeatConditions *conditions = nullptr);
// That status when every rule holds: "ルール：すべて満たしています".
QString AllRulesHeldText();

} // namespace Rules
