#include "datamgmt/DataOps.h"

#include "platform/Cp932.h"
#include "platform/DiskNames.h"
#include "platform/OutsideFile.h"
#include "platform/SafeWrite.h"
#include "record/RecordFile.h"
#include "rules/RulesFile.h"
#include "state/ResultLog.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace DataOps {

namespace {
Result Fail(const QString &why) { return {false, why}; }

// Three error codes get a fixed Japanese sentence; any other code falls back to Qt's own text.
QString Reason(QFileDevice::FileError code, const QString &qtReason)
{
    switch (code) {
    case QFileDevice::PermissionsError: return QStringLiteral("アクセスが許可されていません。");
    case QFileDevice::ResourceError: return QStringLiteral("ディスクに空きがありません。");
    case QFileDevice::OpenError: return QStringLiteral("ファイルを開けません。");
    default: return qtReason;
    }
}

// Every path below is reached by its bytes on disk (DiskPath): a roster
// brought from Windows keeps its code-page-932 name through each operation.
QByteArray Native(const QString &path) { return DiskPath(path); }

bool SameFile(const QString &a, const QString &b)
{
    const QByteArray ra = ResolvedNative(Native(a));
    return !ra.isEmpty() && ra == ResolvedNative(Native(b));
}

QString RemoveReason(int err) { return Reason(QFileDevice::RemoveError, qt_error_string(err)); }

// Removes the entry at path (a link itself, never what it leads to); 0 when
// done, else errno.
int Remove(const QString &path) { return ::unlink(Native(path).constData()) == 0 ? 0 : errno; }

// Moves the file from one path to another, as the file system spells them,
// never replacing what is at `to`; onto another disk it is copied and the
// original removed. 0 when done, else errno.
int MoveNative(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    struct stat there {};
    if (errno == EINVAL || errno == ENOSYS) {
        // A file system without the no-replace rename: a second name, then
        // the first one goes; without second names (a FAT stick), a rename
        // once nothing stands under the new name.
        if (::link(from.constData(), to.constData()) == 0) {
            ::unlink(from.constData());
            return 0;
        }
        if (errno == EEXIST)
            return errno;
        if (::lstat(to.constData(), &there) == 0)
            return EEXIST;
        if (::rename(from.constData(), to.constData()) == 0)
            return 0;
    }
    if (errno != EXDEV)
        return errno;
    if (::lstat(to.constData(), &there) == 0)
        return EEXIST;
    const OutsideRead in = ReadOutsideFileNative(from, OutsideLimit::DataFile);
    if (!in.ok())
        return in.status == OutsideReadStatus::Missing ? ENOENT : EIO;
    const qsizetype slash = to.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : to.left(slash);
    QFileDevice::FileError code = QFileDevice::NoError;
    if (!ReplaceFileIn(folder.isEmpty() ? QByteArray("/") : folder, to.mid(slash + 1), in.bytes, nullptr, &code))
        return code == QFileDevice::PermissionsError ? EACCES : code == QFileDevice::ResourceError ? ENOSPC : EIO;
    if (::unlink(from.constData()) != 0) {
        const int err = errno;
        ::unlink(to.constData());
        return err;
    }
    return 0;
}

Result WriteWhole(const QString &target, const QByteArray &bytes)
{
    const QFileInfo ti(target);
    if (!DiskFolderExists(ti.absolutePath()))
        return Fail(QStringLiteral("フォルダ「%1」がありません。").arg(QDir::toNativeSeparators(ti.absolutePath())));
    if (DiskFolderExists(target))
        return Fail(QStringLiteral("「%1」はフォルダです。").arg(ti.fileName()));
    QString why;
    QFileDevice::FileError code = QFileDevice::NoError;
    if (!WriteWholeFile(target, bytes, &why, &code))
        return Fail(Reason(code, why));
    return {};
}
Result Deletable(const QString &path)
{
    if (!DiskEntryExists(path))
        return Fail(QStringLiteral("ファイルがありません。"));
    if (DiskFolderExists(path))
        return Fail(QStringLiteral("「%1」はフォルダです。").arg(QFileInfo(path).fileName()));
    return {};
}

// The files that go with a roster, named after it: its seat rules and its
// record of seatings.
struct Companion {
    QString path;
    qint64 limit;
    const char *what; // the kind of file, for the messages
};

QList<Companion> CompanionsOf(const QString &file)
{
    return {{Rules::RulesFilePath(file), Rules::MaxRulesFileBytes, "席替えルール"},
            {Record::RecordFilePath(file), Record::MaxRecordFileBytes, "席替えの記録"}};
}

// A companion file as it is on disk: none, or its bytes.
struct FileCopy {
    bool exists = false;
    QByteArray bytes;
};

Result ReadCompanionCopy(const Companion &c, FileCopy &out)
{
    const OutsideRead read = ReadOutsideFile(c.path, c.limit);
    if (read.status == OutsideReadStatus::Missing) {
        out = {};
        return {};
    }
    if (!read.ok())
        return Fail(QStringLiteral("%1のﾌｧｲﾙ「%2」を読めません。")
                        .arg(QString::fromUtf8(c.what), QFileInfo(c.path).fileName()));
    out = {true, read.bytes};
    return {};
}

// Makes the companion file what copy says: written, or removed.
Result PutCompanionCopy(const Companion &c, const FileCopy &copy)
{
    if (copy.exists) {
        // A roster's companion belongs to its roster's folder: never written
        // through a link that leads out of it.
        const OwnWrite written = WriteOwnFile(c.path, copy.bytes);
        if (written.ok)
            return {};
        const QString why = written.refusal == OwnFileRefusal::None ? Reason(written.code, written.error)
                                                                    : OwnWriteReason(written) + QStringLiteral("。");
        return Fail(
            QStringLiteral("%1のﾌｧｲﾙ「%2」: %3").arg(QString::fromUtf8(c.what), QFileInfo(c.path).fileName(), why));
    }
    if (!DiskEntryExists(c.path))
        return {};
    if (const int err = Remove(c.path); err != 0)
        return Fail(QStringLiteral("%1のﾌｧｲﾙ「%2」: %3")
                        .arg(QString::fromUtf8(c.what), QFileInfo(c.path).fileName(), RemoveReason(err)));
    return {};
}

// Reads every companion of file.
Result ReadCompanions(const QList<Companion> &companions, QList<FileCopy> &out)
{
    out.resize(companions.size());
    for (qsizetype i = 0; i < companions.size(); ++i)
        if (Result r = ReadCompanionCopy(companions[i], out[i]); !r.ok)
            return r;
    return {};
}

// Puts every companion as copies say; should one fail, those before it are
// put back as before says.
Result PutCompanions(const QList<Companion> &companions, const QList<FileCopy> &copies, const QList<FileCopy> &before)
{
    for (qsizetype i = 0; i < companions.size(); ++i) {
        if (Result r = PutCompanionCopy(companions[i], copies[i]); !r.ok) {
            for (qsizetype j = 0; j < i; ++j)
                PutCompanionCopy(companions[j], before[j]);
            return r;
        }
    }
    return {};
}

} // namespace

Result CopyDataFile(const QString &source, const QString &target)
{
    if (SameFile(source, target))
        return Fail(QStringLiteral("コピー元と同じファイルです。"));
    // The whole source is in memory before the target is touched, so a failed read leaves the
    // target as it was.
    const OutsideRead in = ReadOutsideFile(source, OutsideLimit::DataFile);
    if (!in.ok())
        return Fail(QStringLiteral("コピー元のファイルを読めません。"));
    return WriteWhole(target, in.bytes);
}

Result RenameDataFile(const QString &source, const QString &target)
{
    if (!DiskExists(source))
        return Fail(QStringLiteral("元のファイルがありません。"));
    const QFileInfo ti(target);
    if (DiskEntryExists(target))
        return Fail(QStringLiteral("「%1」という名前のファイルが既にあります。").arg(ti.fileName()));
    if (!DiskFolderExists(ti.absolutePath()))
        return Fail(QStringLiteral("フォルダ「%1」がありません。").arg(QDir::toNativeSeparators(ti.absolutePath())));
    if (const int err = MoveNative(Native(source), Native(target)); err != 0)
        return Fail(Reason(QFileDevice::RenameError, qt_error_string(err)));
    return {};
}

Result DeleteDataFile(const QString &path)
{
    if (Result r = Deletable(path); !r.ok)
        return r;
    if (const int err = Remove(path); err != 0)
        return Fail(RemoveReason(err));
    return {};
}

Result CopyDataFileWithRules(const QString &source, const QString &target)
{
    if (SameFile(source, target))
        return Fail(QStringLiteral("コピー元と同じファイルです。"));
    const QList<Companion> sourceSide = CompanionsOf(source);
    const QList<Companion> targetSide = CompanionsOf(target);
    QList<FileCopy> copies, oldTarget;
    if (Result r = ReadCompanions(sourceSide, copies); !r.ok)
        return r;
    if (Result r = ReadCompanions(targetSide, oldTarget); !r.ok)
        return r;
    // The rules and the record first: should the copy itself then fail, they are put back.
    if (Result r = PutCompanions(targetSide, copies, oldTarget); !r.ok)
        return r;
    const Result copied = CopyDataFile(source, target);
    if (!copied.ok)
        PutCompanions(targetSide, oldTarget, oldTarget);
    return copied;
}

Result RenameDataFileWithRules(const QString &source, const QString &target)
{
    const QList<Companion> sourceSide = CompanionsOf(source);
    const QList<Companion> targetSide = CompanionsOf(target);
    QList<bool> present;
    for (qsizetype i = 0; i < sourceSide.size(); ++i) {
        const QString &sr = sourceSide[i].path, &tr = targetSide[i].path;
        present << DiskEntryExists(sr);
        if (DiskExists(source) && DiskEntryExists(tr) && !SameFile(sr, tr))
            return Fail(QStringLiteral("「%1」という名前のファイルが既にあります。").arg(QFileInfo(tr).fileName()));
    }
    if (!present.contains(true) || !DiskExists(source))
        return RenameDataFile(source, target);
    // The rules and the record take the new name beside the old one first (a
    // second name of the same file), then the roster moves, then the old
    // names go: at any moment the roster has its companions, and a program
    // killed in between leaves a companion with two names and no roster
    // under one of them, which the next start removes (RepairRulesPairs).
    QList<bool> linked(sourceSide.size(), false);
    bool allLinked = true;
    for (qsizetype i = 0; i < sourceSide.size() && allLinked; ++i) {
        if (!present[i])
            continue;
        linked[i] = ::link(Native(sourceSide[i].path).constData(), Native(targetSide[i].path).constData()) == 0;
        allLinked = linked[i];
    }
    if (allLinked) {
        const Result renamed = RenameDataFile(source, target);
        for (qsizetype i = 0; i < sourceSide.size(); ++i)
            if (present[i])
                ::unlink(Native((renamed.ok ? sourceSide : targetSide)[i].path).constData());
        return renamed;
    }
    for (qsizetype i = 0; i < sourceSide.size(); ++i)
        if (linked[i])
            ::unlink(Native(targetSide[i].path).constData());
    // A file system without second names (or another one): the roster first,
    // then its companions, the roster put back when they cannot follow.
    const Result renamed = RenameDataFile(source, target);
    if (!renamed.ok)
        return renamed;
    for (qsizetype i = 0; i < sourceSide.size(); ++i) {
        if (!present[i])
            continue;
        if (const int err = MoveNative(Native(sourceSide[i].path), Native(targetSide[i].path)); err != 0) {
            const Result failed = Fail(QStringLiteral("%1のﾌｧｲﾙ「%2」: %3")
                                           .arg(QString::fromUtf8(sourceSide[i].what),
                                                QFileInfo(sourceSide[i].path).fileName(),
                                                Reason(QFileDevice::RenameError, qt_error_string(err))));
            for (qsizetype j = 0; j < i; ++j)
                if (present[j])
                    MoveNative(Native(targetSide[j].path), Native(sourceSide[j].path));
            MoveNative(Native(target), Native(source));
            return failed;
        }
    }
    return {};
}

Result DeleteDataFileWithRules(const QString &path)
{
    if (Result r = Deletable(path); !r.ok)
        return r;
    const QList<Companion> companions = CompanionsOf(path);
    QList<FileCopy> before;
    if (Result r = ReadCompanions(companions, before); !r.ok)
        return r;
    {
        // The companions get a second name of the program's own first, so
        // that a program killed between the roster and them leaves files with
        // two names and no roster, which the next start removes with their
        // temporary second names (RepairRulesPairs, RemoveStaleTemporaries).
        QList<QByteArray> markers;
        bool allMarked = true;
        for (qsizetype i = 0; i < companions.size() && allMarked; ++i) {
            if (!before[i].exists)
                continue;
            const QByteArray folder = Native(QFileInfo(companions[i].path).absolutePath());
            const QByteArray marker = folder + '/' + NewSaveTemporaryName();
            allMarked = ::link(Native(companions[i].path).constData(), marker.constData()) == 0;
            if (allMarked)
                markers << marker;
        }
        if (allMarked && !markers.isEmpty()) {
            const Result deleted = DeleteDataFile(path);
            if (deleted.ok)
                for (qsizetype i = 0; i < companions.size(); ++i)
                    if (before[i].exists)
                        ::unlink(Native(companions[i].path).constData());
            for (const QByteArray &m : markers)
                ::unlink(m.constData());
            return deleted;
        }
        for (const QByteArray &m : markers)
            ::unlink(m.constData());
    }
    // Without second names: the companions first, put back when the roster stays.
    const QList<FileCopy> none(companions.size());
    if (Result r = PutCompanions(companions, none, before); !r.ok)
        return r;
    const Result deleted = DeleteDataFile(path);
    if (!deleted.ok)
        PutCompanions(companions, before, before);
    return deleted;
}

QStringList RepairRulesPairs(const QString &folder, qint64 before)
{
    QStringList removed;
    DIR *dir = ::opendir(Native(folder).constData());
    if (!dir)
        return removed;
    const int dfd = ::dirfd(dir);
    // The companions' endings: ".RUL", ".REC".
    QList<QByteArray> suffixes;
    for (const Companion &c : CompanionsOf(QStringLiteral("x")))
        suffixes << c.path.mid(1).toLatin1();
    QList<QPair<QByteArray, qsizetype>> names; // a name, the length of its ending
    while (const dirent *e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        for (const QByteArray &suffix : suffixes)
            if (name.size() > suffix.size() && name.endsWith(suffix))
                names.append({name, suffix.size()});
    }
    const auto ns = [](const timespec &t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    for (const auto &[name, suffixSize] : names) {
        struct stat st {
        }, roster{};
        if (::fstatat(dfd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || st.st_nlink < 2
            || ns(st.st_ctim) >= before)
            continue;
        const QByteArray rosterName = name.left(name.size() - suffixSize);
        if (::fstatat(dfd, rosterName.constData(), &roster, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
            continue;
        // A companion made by this program has a UTF-8 name, its roster from
        // Windows may have kept its code-page-932 one.
        if (DiskEntryExists(folder + QLatin1Char('/') + Cp932::DecodeFileName(rosterName)))
            continue;
        if (::unlinkat(dfd, name.constData(), 0) == 0)
            removed << Cp932::DecodeFileName(name);
    }
    ::closedir(dir);
    return removed;
}

Result PruneResultLog(const QString &listFile, const QString &workDir)
{
    const QDir dir(workDir);
    const auto existing = [&dir](const QStringList &entries) {
        QStringList kept;
        for (const QString &e : entries)
            if (!e.isEmpty() && DiskFileExists(dir.absoluteFilePath(e)))
                kept << e;
        return kept;
    };
    switch (UpdateLogFile(listFile, existing, true)) {
    case LogUpdate::Written:
    case LogUpdate::LeftMissing: return {};
    // A list that cannot be read is left as it is, not emptied.
    case LogUpdate::CannotRead: return Fail(QStringLiteral("「%1」を読めません。").arg(ListFileName()));
    case LogUpdate::CannotWrite: break;
    }
    return Fail(QStringLiteral("「%1」に書き込めません。").arg(ListFileName()));
}

QString BackupPattern(int kind)
{
    static const char *patterns[] = {"*.MEM", "*.RLT", "*.INI", "*.BMP"};
    // A kind outside 0 to 3 gives a null string instead of reading past the table.
    return kind >= 0 && kind < 4 ? QString::fromLatin1(patterns[kind]) : QString();
}

QList<DataFileName> DataFilesOfKind(const QString &workDir, int kind)
{
    QList<DataFileName> files;
    const QString pattern = BackupPattern(kind);
    if (pattern.isEmpty())
        return files;
    // Folders are left out; anything else (a dangling link too) is the backup's to try.
    for (const FolderEntry &e : ListFolder(workDir))
        if (!e.folder && MatchesPatterns(e.shown, {pattern}))
            files << DataFileName{e.native, e.shown};
    return files;
}

QStringList FilesOfKind(const QString &workDir, int kind)
{
    QStringList names;
    for (const DataFileName &f : DataFilesOfKind(workDir, kind))
        names << f.shown;
    return names;
}

namespace {
// Makes a folder with the folders above it; says why when it cannot.
Result MakeFolder(const QString &dir)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(Native(dir).toStdString()), ec);
    if (!ec && DiskFolderExists(dir))
        return {};
    switch (ec.value()) {
    case EACCES:
    case EPERM: return Fail(QStringLiteral("アクセスが許可されていません。"));
    case ENOSPC:
    case EDQUOT: return Fail(QStringLiteral("ディスクに空きがありません。"));
    case EROFS: return Fail(QStringLiteral("書き込みのできないディスクです。"));
    case EEXIST:
    case ENOTDIR: return Fail(QStringLiteral("同じ名前のファイルがあります。"));
    default: return Fail(QStringLiteral("フォルダを作れません。"));
    }
}

QString ReadFailure(OutsideReadStatus status)
{
    switch (status) {
    case OutsideReadStatus::Missing: return QStringLiteral("コピー元のファイルがありません。");
    case OutsideReadStatus::NotPlainFile: return QStringLiteral("コピー元はﾌｧｲﾙではありません。");
    case OutsideReadStatus::TooLarge: return QStringLiteral("コピー元のファイルが大きすぎます。");
    case OutsideReadStatus::CannotRead:
    case OutsideReadStatus::Ok: break;
    }
    return QStringLiteral("コピー元のファイルを読めません。");
}

// Copies one file by the bytes of its name; "" when done, else why not.
QString CopyByName(const QByteArray &from, const QByteArray &toFolder, const QByteArray &name, const QString &shown)
{
    const OutsideRead in = ReadOutsideFileNative(from + '/' + name, OutsideLimit::DataFile);
    if (!in.ok())
        return ReadFailure(in.status);
    struct stat st {};
    if (::stat((toFolder + '/' + name).constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return QStringLiteral("「%1」はフォルダです。").arg(shown);
    QString why;
    QFileDevice::FileError code = QFileDevice::NoError;
    if (!ReplaceFileIn(toFolder, name, in.bytes, &why, &code))
        return Reason(code, why);
    return QString();
}

// Copies a roster's companion (suffix ".RUL" or ".REC") by the bytes of its
// name, or removes one an earlier backup left when the roster has none now;
// "" when done, else why not.
QString CopyCompanionByName(const QByteArray &from, const QByteArray &toFolder, const DataFileName &roster,
                            const Companion &kind)
{
    const QByteArray suffix = kind.path.mid(1).toLatin1();
    QByteArray rules = roster.native + suffix;
    // The program reads a companion by its roster's shown name, and one it
    // made for a roster brought from Windows has a UTF-8 name: that one, when
    // there, is the companion.
    const QByteArray made = roster.shown.toUtf8() + suffix;
    struct stat there {};
    if (made != rules && ::lstat((from + '/' + made).constData(), &there) == 0)
        rules = made;
    const QString shown = Cp932::DecodeFileName(rules);
    const QString what = QString::fromUtf8(kind.what);
    const OutsideRead in = ReadOutsideFileNative(from + '/' + rules, kind.limit);
    if (in.status == OutsideReadStatus::Missing) {
        const QByteArray old = toFolder + '/' + rules;
        struct stat st {};
        if (::lstat(old.constData(), &st) == 0 && !S_ISDIR(st.st_mode) && ::unlink(old.constData()) != 0)
            return QStringLiteral("%1のﾌｧｲﾙ「%2」: %3")
                .arg(what, shown,
                     Reason(errno == EACCES || errno == EPERM ? QFileDevice::PermissionsError
                                                              : QFileDevice::RemoveError,
                            qt_error_string(errno)));
        return QString();
    }
    if (!in.ok())
        return QStringLiteral("%1のﾌｧｲﾙ「%2」を読めません。").arg(what, shown);
    QString why;
    QFileDevice::FileError code = QFileDevice::NoError;
    if (!ReplaceFileIn(toFolder, rules, in.bytes, &why, &code))
        return QStringLiteral("%1のﾌｧｲﾙ「%2」: %3").arg(what, shown, Reason(code, why));
    return QString();
}
} // namespace

BackupReport BackupFiles(const QString &workDir, int kind, const QString &destDir)
{
    BackupReport report;
    const QList<DataFileName> files = DataFilesOfKind(workDir, kind);
    report.folder = MakeFolder(destDir);
    if (!report.folder.ok)
        return report;
    const QByteArray from = Native(QDir(workDir).absolutePath());
    const QByteArray to = Native(QDir(destDir).absolutePath());
    for (const DataFileName &f : files) {
        // A roster whose rules or record cannot be copied is copied all the
        // same, and those are listed as not copied.
        const QString why = CopyByName(from, to, f.native, f.shown);
        if (why.isEmpty())
            ++report.copied;
        else
            report.failed << QStringLiteral("「%1」をコピーできません。%2").arg(f.shown, why);
        if (kind != 0)
            continue;
        for (const Companion &c : CompanionsOf(QStringLiteral("x"))) {
            const QString companionWhy = CopyCompanionByName(from, to, f, c);
            if (!companionWhy.isEmpty())
                report.failed << QStringLiteral("「%1」の%2").arg(f.shown, companionWhy);
        }
    }
    return report;
}

Result BackupKind(const QString &workDir, int kind, const QString &destDir)
{
    const BackupReport report = BackupFiles(workDir, kind, destDir);
    if (!report.folder.ok)
        return report.folder;
    if (!report.failed.isEmpty())
        return Fail(report.failed.join(QLatin1Char('\r')));
    return {};
}

QString BackupProblemText(const QString &shownFolder, const QList<BackupReport> &reports)
{
    const QString head = QStringLiteral("バックアップ先のフォルダ「%1」にバックアップできません。　").arg(shownFolder);
    const QString tail = QStringLiteral("\r\r処理を続ける場合は原因を取り除いて、OKﾎﾞﾀﾝを押して下さい。　");
    for (const BackupReport &r : reports)
        if (!r.folder.ok)
            return head + r.folder.error + tail;
    int copied = 0;
    QStringList failed;
    for (const BackupReport &r : reports) {
        copied += r.copied;
        failed += r.failed;
    }
    if (failed.isEmpty())
        return QString();
    constexpr int shownAtMost = 10;
    QStringList lines = failed.mid(0, shownAtMost);
    if (failed.size() > shownAtMost)
        lines << QStringLiteral("ほか %1 件").arg(failed.size() - shownAtMost);
    return head
           + QStringLiteral("%1 個のﾌｧｲﾙをコピーしましたが、%2 件はコピーできませんでした。　")
                 .arg(copied)
                 .arg(failed.size())
           + QStringLiteral("\r") + lines.join(QLatin1Char('\r')) + tail;
}

bool SameFolder(const QString &a, const QString &b)
{
    const QByteArray ra = ResolvedNative(Native(a)), rb = ResolvedNative(Native(b));
    if (!ra.isEmpty() && !rb.isEmpty())
        return ra == rb;
    const QFileInfo fa(a), fb(b);
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

QString DefaultBackupDir() { return QDir::homePath() + QStringLiteral("/POTORAN-backup"); }

} // namespace DataOps
