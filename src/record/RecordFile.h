#pragma once
// The record of a roster: every seating the class got, as its results were
// saved, oldest first, at most the last 200. It lives beside the roster,
// named after it with ".REC" added ("1年1組.MEM" keeps it in
// "1年1組.MEM.REC"), so that the roster file keeps its exact format. Code
// page 932 with CR LF; one seating a line:
//
//   POTORAN-RECORD,1
//   SEATING,"2027/01/02 08:30","1学期.RLT","3f2a9c01b4e6d7a8","山田太郎",1,"",0,…
//
// after SEATING: when it was saved, the result file it was saved as, the
// mark of the seating it was drawn as (so that saving it again replaces it),
// then the 56 seats in seat order, each a name and its sex code (0 empty).
// Names are always quoted, a quote inside doubled.

#include "platform/OutsideFile.h"
#include "results/ResultFile.h"
#include "rules/SeatRules.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace Record {

// At most this many seatings are kept: the oldest go first.
constexpr int MaxSeatings = 200;
// A record of 200 seatings is a few hundred kilobytes; a file far larger is none.
constexpr qint64 MaxRecordFileBytes = 16 * 1024 * 1024;

QString RecordFilePath(const QString &rosterPath);

struct Seating {
    QString when;   // "yyyy/MM/dd HH:mm", the order of the record
    QString file;   // the result file's bare name
    QString origin; // Mark() of the seating it was drawn (or read) as
    ResultSeats seats;
    bool operator==(const Seating &) const = default;
};

// A short mark of a seating (16 hexadecimal digits), the same for the same
// names and sexes in the same seats.
QString Mark(const ResultSeats &seats);
QString WhenText(const QDateTime &t);

enum class ReadStatus {
    Ok,
    Missing,    // no record: nothing recorded yet
    CannotRead, // not a plain file, or it cannot be opened or read
    NotRecord,  // a line that is no seating of this program (see line)
    TooLarge,
};

struct RecordRead {
    ReadStatus status = ReadStatus::Missing;
    QList<Seating> seatings;
    int line = 0; // NotRecord: the first line not understood
    bool ok() const { return status == ReadStatus::Ok; }
    // Nothing recorded yet, or a record read: something to add to.
    bool usable() const { return status == ReadStatus::Ok || status == ReadStatus::Missing; }
};

RecordRead ParseRecordText(const QString &text);
RecordRead ReadRecordFile(const QString &path);

// The bytes of the record, or no value when a name cannot be written in
// code page 932 (*problem then says which).
std::optional<QByteArray> RecordFileBytes(const QList<Seating> &seatings, QString *problem = nullptr);

struct WriteResult {
    bool ok = false;
    QString message; // what to tell the user when !ok
};
// Replaces the roster's record whole, keeping the last MaxSeatings; a failure
// leaves the old file as it was. The program writes it by itself, so never
// through a link that leads out of the roster's folder.
WriteResult WriteRecord(const QString &rosterPath, QList<Seating> seatings);

// Puts the seatings in the order of their dates (those of one date keep
// their order) and keeps the last MaxSeatings; returns how many were dropped.
int OrderAndTrim(QList<Seating> &seatings);

// Whether the names of a result belong to the roster: every name of the
// result is a name of the roster, and at least half of the roster's names
// are in the result.
struct Belonging {
    enum Verdict { Belongs, Stranger, TooFew, NoRoster };
    Verdict verdict = NoRoster;
    QString stranger; // Stranger: the first name the roster does not hold
    int found = 0;    // names of the roster in the result
    int names = 0;    // names of the roster
    bool belongs() const { return verdict == Belongs; }
};
Belonging BelongsToRoster(const ResultSeats &seats, const QList<Rules::Member> &roster);

// A saved result into the record. origin is the seating the result window
// was opened with (the initial copy): a seating that was recorded as that
// origin, or that is that origin, is the same seating saved again and is
// replaced, keeping its date; otherwise the seating is added with the date
// now. What does not belong to the roster is left out. Returns the record
// as it should be written, or no value when nothing changes.
std::optional<QList<Seating>> WithSavedResult(QList<Seating> seatings, const QList<Rules::Member> &roster,
                                              const QString &file, const ResultSeats &origin, const ResultSeats &saved,
                                              const QDateTime &now);

// The same on the roster's record file: reads it, enters the result, writes
// it. A roster never saved has no record; a record that cannot be read is
// left as it is and the message says so.
WriteResult NoteSavedResult(const QString &rosterPath, const QList<Rules::Member> &roster, const QString &file,
                            const ResultSeats &origin, const ResultSeats &saved, const QDateTime &now);

// Why the record cannot be read, naming it; the title of the record's messages.
QString UnreadableRecordText(const QString &path, const RecordRead &read);
QString RecordTitle();

} // namespace Record
