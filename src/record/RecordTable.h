#pragma once
// The record's table of the whole class as text: the rows the record window
// shows, the CSV file it saves and the page it prints.

#include "record/RecordFigures.h"

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace Record {

enum Column { Name, Seatings, Front, Back, Window, Corridor, Partners, MostPartner, MostCount, ColumnCount };

QStringList ColumnCaptions();
// What the front and back columns count, for a note beside the table.
QString RowsNote();

// One row per roster member, in roster order; numbers as decimal text, the
// most frequent partner as the program names a member ("" for none).
QList<QStringList> TableRows(const Figures &figures);
// Whether a column holds numbers (sorted as numbers).
bool NumericColumn(int column);

// The table as a CSV file: UTF-8 with a byte-order mark (so that a
// spreadsheet reads it as Japanese), CR LF line ends, the captions first; a
// field with a comma, a double quote, a line end or blanks at an end is
// quoted, a quote inside doubled.
QByteArray CsvBytes(const Figures &figures);

// The heading of the printed page: what the table is of, and from when to when.
QString PageHeading(const QString &rosterName, const Figures &figures);

// Draws the table on one page inside area (any units): the heading, the
// captions and every member's row, the rows as tall as the area allows for
// them (at most a comfortable height), the text scaled to the rows. Returns
// the bottom of the last row.
double DrawTablePage(QPainter &painter, const QRectF &area, const QString &heading, const Figures &figures);

} // namespace Record
