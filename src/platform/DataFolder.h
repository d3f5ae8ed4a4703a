#pragma once
// The data folder: the program folder of the original program, here
// ~/Documents/POTORAN. Every bare file name (rosters, results, the result-log
// list file, the countdown pictures, the drag cursors) resolves there.

#include <QImage>
#include <QString>
#include <QStringList>

namespace DataFolder {

// QStandardPaths::DocumentsLocation + "/POTORAN".
QString DefaultPath();

struct Prepared {
    bool ok = true;     // the folder exists and every missing first-run file was written
    bool usable = true; // the folder exists and is the current directory (files can be kept there)
    QString message;    // when !ok: the one message to show the user
    QStringList seeded; // the files written this time
};

// Creates the folder when it is missing, puts into it whatever first-run file
// is missing (ONE.BMP .. TEN.BMP, DRAG.ICO, DRAG2.ICO and an empty ぽとらん.ini;
// whatever stands under those names already is left alone) and makes it the
// current directory. When the folder cannot be made or entered, it is not
// usable and the current directory stays as it was.
Prepared Prepare(const QString &folder);

// The first-run files, in the order they are written.
QStringList SeedFileNames();

// The countdown picture of step n (1 .. 10): a big black numeral on white, 640 × 480.
QImage CountdownPicture(int n);

// The drag pointers: over a place that takes the drop / anywhere else. 32 × 32.
QImage DragCursorImage(bool overValidTarget);

// The messages for a folder that cannot be made or written.
QString CannotCreateMessage(const QString &folder);
QString CannotWriteMessage(const QString &folder, const QString &file);

} // namespace DataFolder
