#pragma once
// A seat-change result: for each of the 56 seats the name shown in its seat
// box and its female flag, and the result file (".RLT") that stores it:
// 56 lines of name, comma, sex code digit, CR LF, in CP932.

#include "plan/SeatPlan.h"
#include "state/AppState.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>

struct ResultSeat {
    QString name;
    qint16 flag = 0; // 1 female; 0 male or an empty seat
    bool operator==(const ResultSeat &) const = default;
};

// Index = seat number - 1, as the seat boxes Text1(0..55).
using ResultSeats = SeatPlan::ByIndex<ResultSeat>;

namespace ResultFile {

using SeatPlan::SeatCount;

// Sex code of a seat: none when its name is empty, else the code its flag shows.
qint16 CodeOf(const ResultSeat &seat);

// The last run's seating as the result window shows it (SeatName / SeatSex).
ResultSeats FromRun(const AppState &state);
// The initial copy (InitSeatName / InitSeatFlag).
ResultSeats FromInitial(const AppState &state);
// Copies the run's seating into the initial copy, as the end of a run does.
void CopyRunToInitial(AppState &state);
// Puts a result read from a file into the initial copy; seats beyond it are cleared.
void SetInitial(AppState &state, const ResultSeats &seats);

// True when some seat differs from the initial copy in name or flag.
bool Changed(const ResultSeats &working, const AppState &state);

// The bytes of a result file, or the reason it cannot be written (nothing is
// then written at all).
struct Encoded {
    QByteArray bytes;
    bool ok = true;
    QString message; // shown to the user when !ok
};
// A name with a comma or leading blanks is written in double quotes so that
// it reads back as typed; a name that no line can carry (a line break, a
// leading double quote, a comma together with a double quote) or a character
// CP932 cannot hold is refused with a message naming the seat.
Encoded Encode(const ResultSeats &seats);

// What reading a result file gives: the seats in file order (at most 56).
struct Read {
    bool ok = false;
    bool opened = false; // the file itself could be read (its contents may still be bad)
    QList<ResultSeat> records;
};
// Reads the lines of a result file: name field, comma, code field. Blanks
// before a field are skipped; a field opening with a double quote runs to the
// closing quote. A code that is not a number (or not a sex code 0..2), a line
// without its code, or a 57th line makes the whole reading fail.
Read Parse(const QByteArray &bytes);
// Reads the file; a file that cannot be read fails like a bad one. Only a
// plain file (or a link to one) of at most OutsideLimit::Result bytes is
// read; anything else is refused without being opened.
Read ReadFile(const QString &path);
// The same for a path as the file system spells it (a name that is no UTF-8).
Read ReadFileNative(const QByteArray &nativePath);

// The seats of a read result: records first, the remaining seats empty.
ResultSeats SeatsOf(const QList<ResultSeat> &records);

} // namespace ResultFile
