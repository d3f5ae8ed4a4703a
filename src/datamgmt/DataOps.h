#pragma once
// Copy, rename, delete and backup of the data files. Each operation either
// does all it says or changes nothing and tells why.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace DataOps {

struct Result {
    bool ok = true;
    QString error; // what failed, in words for the user
};

// Copies source to target, replacing an existing target. A copy onto the
// source itself is refused, so the source can never be truncated. A relative
// target is taken in the working folder.
Result CopyDataFile(const QString &source, const QString &target);

// Renames (or moves) source to target. An existing target is never replaced.
Result RenameDataFile(const QString &source, const QString &target);

Result DeleteDataFile(const QString &path);

// The same three for a file together with the seat rules and the record of
// seatings that go with it (rules/RulesFile.h, record/RecordFile.h: the
// file's path with ".RUL" and ".REC" added), so that a roster keeps them. The
// copy's rules and record are the source's: a target that had its own and
// the source none loses them with its old content. A rename is refused when
// the new name's rules file or record exists already. Each either does all
// of it or leaves every file as it was.
Result CopyDataFileWithRules(const QString &source, const QString &target);
Result RenameDataFileWithRules(const QString &source, const QString &target);
Result DeleteDataFileWithRules(const QString &path);

// Mends, in folder, what a rename or delete of a roster with rules leaves
// when the program is killed half-way: a rules file that has a second name
// (a hard link) and no roster under its own name is removed, if it was last
// changed before `before` (the start). Run before RemoveStaleTemporaries,
// which removes the delete's second name. Returns the names removed.
QStringList RepairRulesPairs(const QString &folder, qint64 before);

// Rewrites the list file with only those entries, in the same order, whose
// file exists (relative names resolved against workDir). A missing list file
// is left missing; one that cannot be read is left as it is and reported.
Result PruneResultLog(const QString &listFile, const QString &workDir);

// The four kinds of the backup: 0 rosters, 1 results, 2 result log, 3 countdown pictures.
QString BackupPattern(int kind);

// A file of a folder as the file system names it (the bytes, which need not
// be UTF-8: rosters brought from Windows may carry code-page-932 names) and
// as it is shown (Cp932::DecodeFileName).
struct DataFileName {
    QByteArray native;
    QString shown;
};
// Files of workDir whose names match the kind's pattern, ignoring case;
// hidden files and folders are left out (a link is listed, whatever it leads
// to: the backup then says why it could not copy it). Sorted by name.
QList<DataFileName> DataFilesOfKind(const QString &workDir, int kind);
// Their shown names.
QStringList FilesOfKind(const QString &workDir, int kind);

// What a backup of one kind did.
struct BackupReport {
    Result folder;      // the backup folder could not be made: nothing was copied
    int copied = 0;     // files copied (a roster with its rules file counts once)
    QStringList failed; // one line for each file not copied, naming it and why
    bool ok() const { return folder.ok && failed.isEmpty(); }
};
// Copies every file of the kind into destDir (made when missing), by the
// bytes of its name, replacing files there; a roster takes its rules file
// and record along (and one left in destDir by an earlier backup goes when
// the roster has none now). A file that cannot be read or written is listed in the
// report, and the copying goes on with the next.
BackupReport BackupFiles(const QString &workDir, int kind, const QString &destDir);
// The same, told as one result: not ok when a file was not copied, the error
// then the folder's reason or the lines of the files not copied.
Result BackupKind(const QString &workDir, int kind, const QString &destDir);

// What the backup tells when not everything was copied, or "" when it was:
// the backup folder's reason when it could not be made; else how many files
// were copied and how many not, with a line for each (at most ten, then how
// many more); and the question whether to go on.
QString BackupProblemText(const QString &shownFolder, const QList<BackupReport> &reports);

// Whether two paths name the same folder (through links, too).
bool SameFolder(const QString &a, const QString &b);

// Where the backup goes until the user chooses another folder.
QString DefaultBackupDir();

} // namespace DataOps
