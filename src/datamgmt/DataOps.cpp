#include "datamgmt/DataOps.h"

#include "platform/OutsideFile.h"
#include "platform/SafeWrite.h"
#include "record/RecordFile.h"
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
    if (copy.exists)
        return WriteWhole(c.path, copy.bytes);
    const QFileInfo fi(c.path);
    if (!fi.exists() && !fi.isSymLink())
        return {};
    QFile f(c.path);
    if (!f.remove())
        return Fail(QStringLiteral("%1のﾌｧｲﾙ「%2」: %3")
                        .arg(QString::fromUtf8(c.what), fi.fileName(), Reason(f.error(), f.errorString())));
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
        const QFileInfo sr(sourceSide[i].path), tr(targetSide[i].path);
        present << (sr.exists() || sr.isSymLink());
        if (QFileInfo::exists(source) && (tr.exists() || tr.isSymLink()) && !SameFile(sr.filePath(), tr.filePath()))
            return Fail(QStringLiteral("「%1」という名前のファイルが既にあります。").arg(tr.fileName()));
    }
    const Result renamed = RenameDataFile(source, target);
    if (!renamed.ok)
        return renamed;
    for (qsizetype i = 0; i < sourceSide.size(); ++i) {
        if (!present[i])
            continue;
        QFile f(sourceSide[i].path);
        if (!f.rename(targetSide[i].path)) {
            const Result failed = Fail(QStringLiteral("%1のﾌｧｲﾙ「%2」: %3")
                                           .arg(QString::fromUtf8(sourceSide[i].what),
                                                QFileInfo(sourceSide[i].path).fileName(),
                                                Reason(f.error(), f.errorString())));
            for (qsizetype j = 0; j < i; ++j)
                if (present[j])
                    QFile::rename(targetSide[j].path, sourceSide[j].path);
            QFile::rename(target, source);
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
    const QList<FileCopy> none(companions.size());
    if (Result r = PutCompanions(companions, none, before); !r.ok)
        return r;
    const Result deleted = DeleteDataFile(path);
    if (!deleted.ok)
        PutCompanions(companions, before, before);
    return deleted;
}

Result PruneResultLog(const QString &listFile, const QString &workDir)
{
    if (!QFileInfo::exists(listFile) && !QFileInfo(listFile).isSymLink())
        return {};
    // A list that cannot be read is left as it is, not emptied.
    const LogRead log = ReadLogFile(listFile);
    if (!log.ok)
        return Fail(QStringLiteral("「%1」を読めません。").arg(ListFileName()));
    const QDir dir(workDir);
    QStringList kept;
    for (const QString &e : log.entries)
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
