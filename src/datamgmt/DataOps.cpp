#include "datamgmt/DataOps.h"

#include "platform/OutsideFile.h"
#include "platform/SafeWrite.h"
#include "rules/RulesFile.h"
#include "state/ResultLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>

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
    const Result renamed = RenameDataFile(source, target);
    if (!renamed.ok || !hasRules)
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
    if (Result r = PutRulesCopy(rulesPath, {}); !r.ok)
        return r;
    const Result deleted = DeleteDataFile(path);
    if (!deleted.ok)
        PutRulesCopy(rulesPath, rules);
    return deleted;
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

QStringList FilesOfKind(const QString &workDir, int kind)
{
    QDir dir(workDir);
    // Without QDir::CaseSensitive the name filter ignores case, so *.MEM
    // also finds rosters saved as .mem.
    return dir.entryList({BackupPattern(kind)}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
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
} // namespace

Result BackupKind(const QString &workDir, int kind, const QString &destDir)
{
    const QStringList files = FilesOfKind(workDir, kind);
    if (const Result made = MakeFolder(destDir); !made.ok)
        return made;
    const QDir src(workDir), dst(destDir);
    for (const QString &name : files) {
        const Result r = kind == 0 ? CopyDataFileWithRules(src.absoluteFilePath(name), dst.absoluteFilePath(name))
                                   : CopyDataFile(src.absoluteFilePath(name), dst.absoluteFilePath(name));
        if (!r.ok)
            return Fail(QStringLiteral("「%1」をコピーできません。%2").arg(name, r.error));
    }
    return {};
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
