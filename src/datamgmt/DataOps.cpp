#include "datamgmt/DataOps.h"

#include "platform/Cp932.h"
#include "platform/OutsideFile.h"
#include "platform/SafeWrite.h"
#include "rules/RulesFile.h"
#include "state/ResultLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace DataOps {

namespace {
Result Fail(const QString &why) { return {false, why}; }

QString Reason(QFileDevice::FileError code, const QString &qtReason)
{
    switch (code) {
    case QFileDevice::PermissionsError: return QStringLiteral("アクセスが許可されていません。");
    case QFileDevice::ResourceError: return QStringLiteral("ディスクに空きがありません。");
    case QFileDevice::OpenError: return QStringLiteral("ファイルを開けません。");
    default: return qtReason;
    }
}

bool SameFile(const QString &a, const QString &b)
{
    const QFileInfo fa(a), fb(b);
    if (!fa.exists() || !fb.exists())
        return false;
    return fa.canonicalFilePath() == fb.canonicalFilePath();
}

Result WriteWhole(const QString &target, const QByteArray &bytes)
{
    const QFileInfo ti(target);
    if (!ti.absoluteDir().exists())
        return Fail(QStringLiteral("フォルダ「%1」がありません。").arg(QDir::toNativeSeparators(ti.absolutePath())));
    if (ti.isDir())
        return Fail(QStringLiteral("「%1」はフォルダです。").arg(ti.fileName()));
    QString why;
    QFileDevice::FileError code = QFileDevice::NoError;
    if (!WriteWholeFile(target, bytes, &why, &code))
        return Fail(Reason(code, why));
    return {};
}
Result Deletable(const QString &path)
{
    const QFileInfo fi(path);
    if (!fi.exists() && !fi.isSymLink())
        return Fail(QStringLiteral("ファイルがありません。"));
    if (fi.isDir())
        return Fail(QStringLiteral("「%1」はフォルダです。").arg(fi.fileName()));
    return {};
}

// A rules file as it is on disk: none, or its bytes.
struct RulesCopy {
    bool exists = false;
    QByteArray bytes;
};

Result ReadRulesCopy(const QString &path, RulesCopy &out)
{
    const OutsideRead read = ReadOutsideFile(path, Rules::MaxRulesFileBytes);
    if (read.status == OutsideReadStatus::Missing) {
        out = {};
        return {};
    }
    if (!read.ok())
        return Fail(QStringLiteral("席替えルールのﾌｧｲﾙ「%1」を読めません。").arg(QFileInfo(path).fileName()));
    out = {true, read.bytes};
    return {};
}

// Makes the rules file at path what copy says: written, or removed.
Result PutRulesCopy(const QString &path, const RulesCopy &copy)
{
    if (copy.exists) {
        // A rules file belongs to its roster's folder: never written through
        // a link that leads out of it.
        const OwnWrite written = WriteOwnFile(path, copy.bytes);
        if (written.ok)
            return {};
        const QString why = written.refusal == OwnFileRefusal::None ? Reason(written.code, written.error)
                                                                    : OwnWriteReason(written) + QStringLiteral("。");
        return Fail(QStringLiteral("席替えルールのﾌｧｲﾙ「%1」: %2").arg(QFileInfo(path).fileName(), why));
    }
    const QFileInfo fi(path);
    if (!fi.exists() && !fi.isSymLink())
        return {};
    QFile f(path);
    if (!f.remove())
        return Fail(
            QStringLiteral("席替えルールのﾌｧｲﾙ「%1」: %2").arg(fi.fileName(), Reason(f.error(), f.errorString())));
    return {};
}

} // namespace

Result CopyDataFile(const QString &source, const QString &target)
{
    if (SameFile(source, target))
        return Fail(QStringLiteral("コピー元と同じファイルです。"));
    const OutsideRead in = ReadOutsideFile(source, OutsideLimit::DataFile);
    if (!in.ok())
        return Fail(QStringLiteral("コピー元のファイルを読めません。"));
    return WriteWhole(target, in.bytes);
}

Result RenameDataFile(const QString &source, const QString &target)
{
    if (!QFileInfo::exists(source))
        return Fail(QStringLiteral("元のファイルがありません。"));
    const QFileInfo ti(target);
    if (ti.exists() || ti.isSymLink())
        return Fail(QStringLiteral("「%1」という名前のファイルが既にあります。").arg(ti.fileName()));
    if (!ti.absoluteDir().exists())
        return Fail(QStringLiteral("フォルダ「%1」がありません。").arg(QDir::toNativeSeparators(ti.absolutePath())));
    QFile f(source);
    if (!f.rename(target))
        return Fail(Reason(f.error(), f.errorString()));
    return {};
}

Result DeleteDataFile(const QString &path)
{
    if (Result r = Deletable(path); !r.ok)
        return r;
    QFile f(path);
    if (!f.remove())
        return Fail(Reason(f.error(), f.errorString()));
    return {};
}

Result CopyDataFileWithRules(const QString &source, const QString &target)
{
    if (SameFile(source, target))
        return Fail(QStringLiteral("コピー元と同じファイルです。"));
    const QString sourceRules = Rules::RulesFilePath(source);
    const QString targetRules = Rules::RulesFilePath(target);
    RulesCopy rules, oldTargetRules;
    if (Result r = ReadRulesCopy(sourceRules, rules); !r.ok)
        return r;
    if (Result r = ReadRulesCopy(targetRules, oldTargetRules); !r.ok)
        return r;
    // The rules first: should the copy itself then fail, they are put back.
    if (Result r = PutRulesCopy(targetRules, rules); !r.ok)
        return r;
    const Result copied = CopyDataFile(source, target);
    if (!copied.ok)
        PutRulesCopy(targetRules, oldTargetRules);
    return copied;
}

Result RenameDataFileWithRules(const QString &source, const QString &target)
{
    const QString sourceRules = Rules::RulesFilePath(source);
    const QString targetRules = Rules::RulesFilePath(target);
    const QFileInfo sr(sourceRules), tr(targetRules);
    const bool hasRules = sr.exists() || sr.isSymLink();
    if (QFileInfo::exists(source) && (tr.exists() || tr.isSymLink()) && !SameFile(sourceRules, targetRules))
        return Fail(QStringLiteral("「%1」という名前のファイルが既にあります。").arg(tr.fileName()));
    if (!hasRules || !QFileInfo::exists(source))
        return RenameDataFile(source, target);
    // The rules take the new name beside the old one first (a second name of
    // the same file), then the roster moves, then the old name goes: at any
    // moment the roster has its rules, and a program killed in between leaves
    // a rules file with two names and no roster under one of them, which the
    // next start removes (RepairRulesPairs).
    const QByteArray from = QFile::encodeName(sourceRules), to = QFile::encodeName(targetRules);
    if (::link(from.constData(), to.constData()) == 0) {
        const Result renamed = RenameDataFile(source, target);
        ::unlink((renamed.ok ? from : to).constData());
        return renamed;
    }
    // A file system without second names (or another one): the roster first,
    // then its rules, the roster put back when the rules cannot follow.
    const Result renamed = RenameDataFile(source, target);
    if (!renamed.ok)
        return renamed;
    QFile f(sourceRules);
    if (!f.rename(targetRules)) {
        const Result failed = Fail(
            QStringLiteral("席替えルールのﾌｧｲﾙ「%1」: %2").arg(sr.fileName(), Reason(f.error(), f.errorString())));
        QFile::rename(target, source);
        return failed;
    }
    return {};
}

Result DeleteDataFileWithRules(const QString &path)
{
    if (Result r = Deletable(path); !r.ok)
        return r;
    const QString rulesPath = Rules::RulesFilePath(path);
    RulesCopy rules;
    if (Result r = ReadRulesCopy(rulesPath, rules); !r.ok)
        return r;
    if (rules.exists) {
        // The rules get a second name of the program's own first, so that a
        // program killed between the roster and its rules leaves a rules file
        // with two names and no roster, which the next start removes with
        // its temporary second name (RepairRulesPairs, RemoveStaleTemporaries).
        const QFileInfo fi(rulesPath);
        const QByteArray folder = QFile::encodeName(fi.absolutePath());
        const QByteArray marker = folder + '/' + NewSaveTemporaryName();
        if (::link(QFile::encodeName(rulesPath).constData(), marker.constData()) == 0) {
            const Result deleted = DeleteDataFile(path);
            if (deleted.ok)
                ::unlink(QFile::encodeName(rulesPath).constData());
            ::unlink(marker.constData());
            return deleted;
        }
    }
    // Without second names: the rules first, put back when the roster stays.
    if (Result r = PutRulesCopy(rulesPath, {}); !r.ok)
        return r;
    const Result deleted = DeleteDataFile(path);
    if (!deleted.ok)
        PutRulesCopy(rulesPath, rules);
    return deleted;
}

QStringList RepairRulesPairs(const QString &folder, qint64 before)
{
    QStringList removed;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return removed;
    const int dfd = ::dirfd(dir);
    const QByteArray suffix = QFile::encodeName(Rules::RulesFilePath(QStringLiteral("x"))).mid(1); // ".RUL"
    QList<QByteArray> names;
    while (const dirent *e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name.size() > suffix.size() && name.endsWith(suffix))
            names << name;
    }
    const auto ns = [](const timespec &t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    for (const QByteArray &name : names) {
        struct stat st {
        }, roster{};
        if (::fstatat(dfd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || st.st_nlink < 2
            || ns(st.st_ctim) >= before)
            continue;
        const QByteArray rosterName = name.left(name.size() - suffix.size());
        if (::fstatat(dfd, rosterName.constData(), &roster, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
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
            if (!e.isEmpty() && QFileInfo(dir.absoluteFilePath(e)).isFile())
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
    return kind >= 0 && kind < 4 ? QString::fromLatin1(patterns[kind]) : QString();
}

namespace {
// Whether a name as the file system spells it matches "*.EXT", ignoring the
// case of the extension (the only patterns the backup has).
bool MatchesKind(const QByteArray &name, int kind)
{
    const QByteArray ext = BackupPattern(kind).mid(1).toLatin1(); // ".MEM"
    return !ext.isEmpty() && name.size() > ext.size() && name.right(ext.size()).toUpper() == ext;
}
} // namespace

QList<DataFileName> DataFilesOfKind(const QString &workDir, int kind)
{
    QList<DataFileName> files;
    DIR *dir = ::opendir(QFile::encodeName(workDir).constData());
    if (!dir)
        return files;
    const int dfd = ::dirfd(dir);
    while (const dirent *e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name.startsWith('.') || !MatchesKind(name, kind))
            continue;
        struct stat st {};
        // Folders are left out; anything else is the backup's to try.
        if (::fstatat(dfd, name.constData(), &st, 0) == 0 && S_ISDIR(st.st_mode))
            continue;
        files << DataFileName{name, Cp932::DecodeFileName(name)};
    }
    ::closedir(dir);
    std::sort(files.begin(), files.end(), [](const DataFileName &a, const DataFileName &b) {
        return a.shown != b.shown ? a.shown < b.shown : a.native < b.native;
    });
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
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(dir).toStdString()), ec);
    if (!ec && QFileInfo(dir).isDir())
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

// A roster's rules file: copied when there is one, else one of an earlier
// backup removed. "" when done, else why not.
QString CopyRulesByName(const QByteArray &from, const QByteArray &toFolder, const QByteArray &roster)
{
    const QByteArray rules = roster + ".RUL";
    const QString shown = Cp932::DecodeFileName(rules);
    const OutsideRead in = ReadOutsideFileNative(from + '/' + rules, Rules::MaxRulesFileBytes);
    if (in.status == OutsideReadStatus::Missing) {
        const QByteArray old = toFolder + '/' + rules;
        struct stat st {};
        if (::lstat(old.constData(), &st) == 0 && !S_ISDIR(st.st_mode) && ::unlink(old.constData()) != 0)
            return QStringLiteral("席替えルールのﾌｧｲﾙ「%1」: %2")
                .arg(shown, Reason(errno == EACCES || errno == EPERM ? QFileDevice::PermissionsError
                                                                     : QFileDevice::RemoveError,
                                   qt_error_string(errno)));
        return QString();
    }
    if (!in.ok())
        return QStringLiteral("席替えルールのﾌｧｲﾙ「%1」を読めません。").arg(shown);
    QString why;
    QFileDevice::FileError code = QFileDevice::NoError;
    if (!ReplaceFileIn(toFolder, rules, in.bytes, &why, &code))
        return QStringLiteral("席替えルールのﾌｧｲﾙ「%1」: %2").arg(shown, Reason(code, why));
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
    const QByteArray from = QFile::encodeName(QDir(workDir).absolutePath());
    const QByteArray to = QFile::encodeName(QDir(destDir).absolutePath());
    for (const DataFileName &f : files) {
        // A roster whose rules cannot be copied is copied all the same, and
        // the rules are listed as not copied.
        const QString why = CopyByName(from, to, f.native, f.shown);
        if (why.isEmpty())
            ++report.copied;
        else
            report.failed << QStringLiteral("「%1」をコピーできません。%2").arg(f.shown, why);
        const QString rulesWhy = kind == 0 ? CopyRulesByName(from, to, f.native) : QString();
        if (!rulesWhy.isEmpty())
            report.failed << QStringLiteral("「%1」の%2").arg(f.shown, rulesWhy);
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
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

QString DefaultBackupDir() { return QDir::homePath() + QStringLiteral("/POTORAN-backup"); }

} // namespace DataOps
