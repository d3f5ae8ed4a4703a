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
constexpr int MinBackRows = 1;
constexpr int MaxBackRows = 3;
constexpr int MinPartnerRuns = 1; // new partners: those of the last seating only
constexpr int MaxPartnerRuns = 5;

// Seat s in the last `rows` rows of the plan.
bool InBackRows(int seat, int rows);

// A seating of the roster's record, seat by seat (1..56; an empty name is
// an empty seat).
struct PastSeating {
    AppState::TextArray name;
    AppState::IntArray sex{};
    bool operator==(const PastSeating &) const = default;
};

struct SeatRules {
    QList<ApartPair> apart;
    QList<Member> front; // members who sit in the first frontRows rows
    int frontRows = MinFrontRows;
    bool newPartners = false;     // nobody gets the desk partner of the previous run again
    QList<Partners> lastPartners; // the desk partners of this roster's previous run
    // The rules that read the record of seatings, each off by default.
    bool notBackAgain = false;        // who sat in the back rows last time does not sit there now
    int backRows = MinBackRows;       // how many rows are the back rows
    bool notSameSeat = false;         // nobody keeps the seat of the last seating
    int partnerRuns = MinPartnerRuns; // new partners: those of the last partnerRuns seatings
    QList<PastSeating> past;          // the record's last seatings, newest first (the run fills it)
    // What a change of the roster took out of the rules, in words, shown by
    // the rules window until the teacher confirms the rules there.
    QStringList dropped;
    bool operator==(const SeatRules &) const = default;
};

// A rule is set: a pair, a front-row member, the new-partners tick or a rule
// of the record. The remembered partners alone are no rule.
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

// Whether a rule reads the record (what the run reads it for), and how many
// of its last seatings it reads.
bool UsesRecord(const SeatRules &rules);
int SeatingsUsed(const SeatRules &rules);

// The pairs new partners keeps apart: with partnerRuns 1 the remembered
// partners alone; with more, those and the partners of the record's last
// seatings, partnerRuns seatings in all (the newest of the record counts as
// the remembered one when it has the same pairs). Each pair once; none
// without the tick.
QList<Partners> PartnersInForce(const SeatRules &rules);

// A seat rule of the record: the member is not to sit on these seats now.
struct SeatBan {
    enum Kind { BackAgain, SameSeat };
    Kind kind = BackAgain;
    Member member;
    quint64 seats = 0; // bit s: seat s
    int seat = 0;      // the member's seat in the last seating
    bool operator==(const SeatBan &) const = default;
};
// The bans of the last seating of the record, in its seat order: whoever
// sat in the back rows is kept out of them, whoever sat anywhere is kept off
// that seat. A member seated twice there is passed over.
QList<SeatBan> SeatBansOf(const SeatRules &rules);

// A rule that a seating breaks, with the seats of the members concerned.
struct BrokenRule {
    enum Kind { Apart, Front, SamePartner, BackAgain, SameSeat };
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
// the conditions), and a rule of the record for a member on a seat fixed for
// them: the teacher chose that seat.
QList<BrokenRule> BrokenRules(const SeatRules &rules, const AppState::TextArray &seatName,
                              const AppState::IntArray &seatSex, const SeatConditions *conditions = nullptr);

// What the result window's status panel says about the seating: "" when no
// rule is set, "ルール：すべて満たしています" when every rule holds.
QString RulesStatusText(const SeatRules &rules, const AppState::TextArray &seatName, const AppState::IntArray &seatSex,
                        const SeatConditions *conditions = nullptr);
// That status when every rule holds: "ルール：すべて満たしています".
QString AllRulesHeldText();

} // namespace Rules
