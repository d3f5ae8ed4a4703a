#pragma once
// Copy, rename, delete and backup of the data files. Each operation either
// does all it says or changes nothing and tells why.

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

// Rewrites the list file with only those entries, in the same order, whose
// file exists (relative names resolved against workDir). A missing list file
// is left missing; one that cannot be read is left as it is and reported.
Result PruneResultLog(const QString &listFile, const QString &workDir);

// The four kinds of the backup: 0 rosters, 1 results, 2 result log, 3 countdown pictures.
QString BackupPattern(int kind);
// Files of workDir whose names match the kind's pattern, ignoring case;
// hidden files and folders are left out. Sorted by name.
QStringList FilesOfKind(const QString &workDir, int kind);
// Copies every file of the kind into destDir (made when missing), replacing
// files there; a roster takes its rules file and record along (and one left
// in destDir by an earlier backup goes when the roster has none now). Stops at the
// first failure; the error says why, naming the file that could not be copied.
Result BackupKind(const QString &workDir, int kind, const QString &destDir);

// Whether two paths name the same folder (through links, too).
bool SameFolder(const QString &a, const QString &b);

// Where the backup goes until the user chooses another folder.
QString DefaultBackupDir();

} // namespace DataOps
