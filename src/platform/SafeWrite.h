#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Every file the program writes is replaced whole or not at all: the bytes go
// into a temporary file beside the target, reach the disk (a full disk fails
// here, never with an empty file in the old one's place), and the temporary
// file is then renamed over the target. The temporary file has a short name
// of its own (SaveTemporaryName), whatever the target is called, so a target
// name up to the folder's limit can be saved again and again, and a save cut
// short by a kill leaves a file the next start recognises and removes
// (RemoveStaleTemporaries). The folder is opened once and everything after
// that happens relative to it, so nothing swapped in between can redirect
// the write.

// Replaces the file at path with bytes, or leaves the old file as it was. A
// link is followed to the file it leads to, which is replaced (files chosen
// in a chooser are written where they were chosen). On failure *error gets
// the reason and *code its kind. A name longer than the folder takes is
// refused before anything is written.
bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                    QFileDevice::FileError *code = nullptr);

// The most bytes a file name may have in the folder of path, when the name
// of path has more; 0 when it fits (or the folder cannot be asked).
long NameLimitExceeded(const QString &path);

// Replaces the entry `name` of folder (both as the file system spells them,
// for names that are no UTF-8) with a plain file of the bytes; whatever
// stands under the name, a link included, is replaced itself.
bool ReplaceFileIn(const QByteArray &nativeFolder, const QByteArray &nativeName, const QByteArray &bytes,
                   QString *error = nullptr, QFileDevice::FileError *code = nullptr);

// Whether the program may write, on its own and not at the user's choosing,
// the file at path that belongs to folder (the PDF file the print dialog
// offers, which the printer writes by itself): when nothing is there yet, or
// when it is a plain file inside folder, or a link that leads to a plain file
// inside folder. Anything else is refused: writing through a link that leads
// out of the folder would replace a file that is not the program's (someone
// else's link in a shared class folder), and a pipe, a device or a folder is
// no file to replace.
bool MayRewriteOwnFile(const QString &path, const QString &folder);

// Why a file of the program's own was not written.
enum class OwnFileRefusal {
    None,         // not refused (written, or the write itself failed)
    LeadsOut,     // a link that leads out of the file's folder
    LeadsNowhere, // a dangling link, or a loop
    NotPlainFile, // a folder, a pipe, a device, a socket
};

struct OwnWrite {
    bool ok = false;
    OwnFileRefusal refusal = OwnFileRefusal::None;
    QString leadsTo; // LeadsOut, LeadsNowhere: where the link leads
    QString error;   // the write failed: why
    QFileDevice::FileError code = QFileDevice::NoError;
};

// Writes a file the program keeps by itself (the result log, the rules of a
// roster, the first-run files) as MayRewriteOwnFile allows it, deciding on
// what is actually written: the file's folder is opened once, the name is
// looked at in it without following a link, a link is resolved once and the
// file it leads to is written in the folder that was opened and checked. A
// link swapped in at any moment is replaced itself, never followed.
OwnWrite WriteOwnFile(const QString &path, const QByteArray &bytes);

// The reason of a refused or failed own write, for a message: "…" without a
// full stop.
QString OwnWriteReason(const OwnWrite &w);

// An advisory lock on a folder, held while the object lives, for a
// read-change-write of a file in it that two copies of the program may do at
// once (the result log). Waits for the other copy. held() is false when the
// folder cannot be opened or locked; the caller then goes on unlocked.
class FolderLock {
public:
    explicit FolderLock(const QString &folder);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// A new name for a temporary save file of the program's own (its letters
// chosen at random; the same length whatever file is saved).
QByteArray NewSaveTemporaryName();
// Whether a file name is one of them.
bool IsSaveTemporaryName(const QByteArray &name);

// Removes from folder the temporary save files that were last changed before
// `before` (nanoseconds since the epoch) and that no save holds any more (a
// running save, in this copy or another, keeps its file locked). Returns the
// names removed.
QList<QByteArray> RemoveStaleTemporaries(const QString &folder, qint64 before);

// The time now in nanoseconds since the epoch, on the file system's clock.
qint64 FileClockNow();
