#pragma once
// Taking the results already saved in the data folder into a roster's
// record in one step: every result file (*.RLT) whose names belong to the
// roster, oldest file first.

#include "record/RecordFile.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace Record {

// One result file of the folder, read.
struct SavedResult {
    QString file; // bare name
    QDateTime modified;
    ResultFile::Read read;
};

// The result files of a folder (name ending .RLT in any case, plain files
// only), in the order of their dates, those of one date by name.
QList<SavedResult> SavedResultsIn(const QString &folder);

struct PassedOver {
    QString file;
    QString why;
    bool operator==(const PassedOver &) const = default;
};

struct Import {
    QList<Seating> seatings; // the record with what was taken, in date order, trimmed
    int taken = 0;
    int dropped = 0; // the oldest seatings beyond the limit
    QList<PassedOver> passed;
};

// Adds to the record every result that belongs to the roster and is not in
// it already (the same seats), dated by its file.
Import ImportResults(QList<Seating> record, const QList<SavedResult> &results, const QList<Rules::Member> &roster);

// The message after an import: how many were taken, which were passed over and why.
QString ImportMessage(const Import &import);

struct ImportOutcome {
    bool ok = false;
    QString message; // the import's message, or why nothing was taken
    Import import;
};
// Reads the roster's record and the folder's results, takes them in and
// writes the record when something was taken.
ImportOutcome ImportFolder(const QString &rosterPath, const QList<Rules::Member> &roster, const QString &folder);

} // namespace Record
