#include "datamgmt/DataOps.h"

#include "platform/SafeWrite.h"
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
} // namespace

Result CopyDataFile(const QString &source, const QString &target)
{
    if (SameFile(source, target))
        return Fail(QStringLiteral("コピー元と同じファイルです。"));
    QFile in(source);
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("コピー元のファイルを読めません。"));
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return Fail(QStringLiteral("コピー元のファイルを読めません。"));
    in.close();
    return WriteWhole(target, bytes);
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
    const QFileInfo fi(path);
    if (!fi.exists() && !fi.isSymLink())
        return Fail(QStringLiteral("ファイルがありません。"));
    if (fi.isDir())
        return Fail(QStringLiteral("「%1」はフォルダです。").arg(fi.fileName()));
    QFile f(path);
    if (!f.remove())
        return Fail(Reason(f.error(), f.errorString()));
    return {};
}

Result PruneResultLog(const QString &listFile, const QString &workDir)
{
    if (!QFileInfo::exists(listFile))
        return {};
    const QDir dir(workDir);
    QStringList kept;
    for (const QString &e : ReadLogEntries(listFile))
        if (!e.isEmpty() && QFileInfo(dir.absoluteFilePath(e)).isFile())
            kept << e;
    if (!WriteLogEntries(listFile, kept))
        return Fail(QStringLiteral("「%1」に書き込めません。").arg(ListFileName()));
    return {};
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
        const Result r = CopyDataFile(src.absoluteFilePath(name), dst.absoluteFilePath(name));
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
