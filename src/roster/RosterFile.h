#pragma once
// The roster file (*.MEM): one member a line, "name, code " + CR LF in code
// page 932, and the roster held in the application state.

#include "plan/SeatPlan.h"
#include "platform/OutsideFile.h"
#include "state/AppState.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <utility>

// The most members a roster holds: one for each desk of the plan.
constexpr int MaxMembers = SeatPlan::SeatCount; // one member for each seat

// A roster file of a class is a few kilobytes; anything far larger is not a
// roster, and reading it whole would only tie up the program.
constexpr qint64 MaxRosterFileBytes = OutsideLimit::Roster;

enum class RosterReadStatus {
    Ok,
    CannotOpen, // missing, a folder, not a plain file, or not readable
    CutShort,   // the file ends inside a record (a blank line after the last one, too)
    TooMany,    // a 57th record
    NotText,    // binary content: control bytes or bytes that are no text
    TooLarge,   // far larger than any roster
};

struct RosterReadResult {
    RosterReadStatus status = RosterReadStatus::Ok;
    qint16 count = 0;           // records read completely
    AppState::TextArray names;  // 1..count used
    AppState::IntArray sexes{}; // 1..count used
    bool ok() const { return status == RosterReadStatus::Ok; }
};

// Reads roster records from decoded text.
RosterReadResult ParseRosterText(const QString &text);
// Reads a roster file (CP932, or UTF-8 as written by a text editor).
RosterReadResult ReadRosterFile(const QString &path);

// The bytes of a roster of members 1..count, or no value when a name cannot
// be written so that it reads back unchanged; *problem then says why.
std::optional<QByteArray> RosterFileBytes(const AppState::TextArray &names, const AppState::IntArray &sexes, int count,
                                          QString *problem = nullptr);

struct RosterWriteResult {
    bool ok = false;
    QString message; // what to tell the user when !ok
};
// Writes members 1..MemberCount to path, replacing the whole file. A failure
// leaves any old file as it was.
RosterWriteResult WriteRosterFile(const QString &path, const AppState &state);

// Why a name would not be saved unchanged, or "" when it can be. `where`
// names the entry in the message ("No.5 の氏名").
QString NameProblem(const QString &name, const QString &where);
QString NameProblemTitle();

// One entry of the roster editor: a name box and its M/F tick (ticked = female).
struct RosterEntry {
    QString name;
    bool ticked = false;
};
using RosterEntries = std::array<RosterEntry, MaxMembers>;

// Rebuilds the roster from the editor's entries, squeezing out the empty
// ones. With sexes, also sets MemberSex from the ticks (1 male, 2 female)
// and clears the codes above MemberCount.
void CollectEntries(AppState &state, const RosterEntries &entries, bool withSexes);

// The first pair of entries (indexes 0..55, a < b) that hold the same name
// with the same tick, comparing only non-empty entries in their order.
std::optional<std::pair<int, int>> FindDuplicateEntries(const RosterEntries &entries);

// Puts a roster that was read into the state: clears the roster, the
// conditions and the seating names (the seat codes and the initial copy
// stay), marks the roster as read from a file and not yet saved, and takes
// RosterPath (the file read) as the roster in use.
void ApplyReadRoster(AppState &state, const RosterReadResult &read);

// Empties the roster for a new one (the initial copy of the result stays).
void StartNewRoster(AppState &state);

// What the open commands tell the user when a roster cannot be read. The
// recent-list reopen has always put an ASCII blank between the two
// sentences, the file chooser's open an ideographic one.
QString RosterOpenFailureMessage(RosterReadStatus status, bool fromRecentList);
QString RosterOpenFailureTitle();
