#include "platform/SafeWrite.h"

#include "platform/Cp932.h"
#include "platform/DiskNames.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file descriptor closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }

private:
    int fd_;
};

int OpenFolder(const QByteArray &native)
{
    return ::open(native.isEmpty() ? "/" : native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

const QByteArray kTempPrefix = QByteArrayLiteral(".potoran-");
const QByteArray kTempSuffix = QByteArrayLiteral(".tmp");
constexpr int kTempRandom = 8;
const char kTempLetters[] = "abcdefghijklmnopqrstuvwxyz234567";

} // namespace

QByteArray NewSaveTemporaryName()
{
    QByteArray name = kTempPrefix;
    for (int i = 0; i < kTempRandom; ++i)
        name += kTempLetters[QRandomGenerator::global()->bounded(32)];
    return name + kTempSuffix;
}

namespace {

// The failure of a write, as errno says it.
struct Failure {
    int err = 0;
    long nameMax = 0; // ENAMETOOLONG before anything was written: the folder's limit
};

bool WriteAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += n;
    }
    return true;
}

// Replaces the entry name of the open folder dfd with a plain file of the
// bytes. Whatever stands under the name at the last moment (a link swapped in
// included) is replaced itself, never followed.
Failure ReplaceAt(int dfd, const QByteArray &name, const QByteArray &bytes)
{
    const long nameMax = ::fpathconf(dfd, _PC_NAME_MAX);
    if (nameMax > 0 && name.size() > nameMax)
        return {ENAMETOOLONG, nameMax};
    struct stat old {};
    const bool exists = ::fstatat(dfd, name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return {EISDIR};
    // A file the user made read-only stays as it is.
    if (exists && S_ISREG(old.st_mode) && ::faccessat(dfd, name.constData(), W_OK, AT_EACCESS) != 0)
        return {errno};
    int fd = -1;
    QByteArray temp;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = NewSaveTemporaryName();
        fd = ::openat(dfd, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return {errno};
    }
    if (fd < 0)
        return {EEXIST};
    Fd file(fd);
    // Held until the file is renamed and closed: a start of another copy
    // meanwhile sees that a save is using it.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    const auto fail = [&](int err) {
        ::unlinkat(dfd, temp.constData(), 0);
        return Failure{err};
    };
    if (!WriteAll(fd, bytes))
        return fail(errno);
    if (exists && S_ISREG(old.st_mode))
        (void)::fchmod(fd, old.st_mode & 07777);
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::renameat(dfd, temp.constData(), dfd, name.constData()) != 0)
        return fail(errno);
    (void)::fsync(dfd);
    return {};
}

QFileDevice::FileError CodeOf(int err)
{
    switch (err) {
    case EACCES:
    case EPERM:
    case EROFS: return QFileDevice::PermissionsError;
    case ENOSPC:
    case EDQUOT: return QFileDevice::ResourceError;
    case ENOENT:
    case ENOTDIR:
    case EISDIR: return QFileDevice::OpenError;
    case ENAMETOOLONG: return QFileDevice::UnspecifiedError;
    default: return QFileDevice::WriteError;
    }
}

QString ReasonOf(const Failure &f)
{
    if (f.err == ENAMETOOLONG && f.nameMax > 0)
        return QStringLiteral("ファイル名が長すぎます（このフォルダでは %1 バイトまで）").arg(f.nameMax);
    if (f.err == ENAMETOOLONG)
        return QStringLiteral("ファイル名が長すぎます");
    return qt_error_string(f.err);
}

// The path of what an open descriptor names, every link resolved, as the
// file system spells it.
QByteArray PathOfFd(int fd)
{
    char buf[PATH_MAX + 1];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(link.constData(), buf, PATH_MAX);
    if (n <= 0)
        return QByteArray();
    return QByteArray(buf, n);
}

// Compared by their bytes: two names that are no UTF-8 may differ where both
// would be shown with the same replacement marks.
bool Inside(const QByteArray &canonical, const QByteArray &home)
{
    if (canonical.isEmpty() || home.isEmpty())
        return false;
    return canonical == home || canonical.startsWith(home.endsWith('/') ? home : home + '/');
}

// A path's folder and name as the file system spells them (DiskPath), the
// folder made absolute.
struct NativeParts {
    QByteArray folder;
    QByteArray name;
};

NativeParts SplitNative(const QByteArray &native)
{
    const qsizetype slash = native.lastIndexOf('/');
    return {native.left(std::max<qsizetype>(slash, 0)), native.mid(slash + 1)};
}

NativeParts NativePartsOf(const QString &path) { return SplitNative(DiskPath(QFileInfo(path).absoluteFilePath())); }

} // namespace

bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error, QFileDevice::FileError *code)
{
    // The name as it is on disk: saving over a file brought from Windows
    // replaces that file, and makes no twin with a UTF-8 name beside it.
    QByteArray target = DiskPath(QFileInfo(path).absoluteFilePath());
    struct stat entry {};
    if (::lstat(target.constData(), &entry) == 0 && S_ISLNK(entry.st_mode)) {
        // The file the link leads to is replaced, the link stays.
        QByteArray real = ResolvedNative(target);
        if (real.isEmpty()) {
            // A dangling link: the file it names is made.
            char text[PATH_MAX + 1];
            const ssize_t n = ::readlink(target.constData(), text, PATH_MAX);
            const QByteArray leads = n > 0 ? QByteArray(text, n) : QByteArray();
            real = leads.startsWith('/') || leads.isEmpty() ? leads : SplitNative(target).folder + '/' + leads;
        }
        if (!real.isEmpty())
            target = real;
    }
    const NativeParts parts = SplitNative(target);
    return ReplaceFileIn(parts.folder, parts.name, bytes, error, code);
}

long NameLimitExceeded(const QString &path)
{
    const NativeParts parts = NativePartsOf(path);
    const long limit = ::pathconf(parts.folder.isEmpty() ? "/" : parts.folder.constData(), _PC_NAME_MAX);
    return limit > 0 && parts.name.size() > limit ? limit : 0;
}

bool ReplaceFileIn(const QByteArray &nativeFolder, const QByteArray &nativeName, const QByteArray &bytes,
                   QString *error, QFileDevice::FileError *code)
{
    Failure f;
    const Fd dir(OpenFolder(nativeFolder));
    if (!dir.ok())
        f.err = errno;
    else
        f = ReplaceAt(dir.get(), nativeName, bytes);
    if (f.err == 0)
        return true;
    if (error)
        *error = ReasonOf(f);
    if (code)
        *code = CodeOf(f.err);
    return false;
}

OwnWrite WriteOwnFile(const QString &path, const QByteArray &bytes)
{
    OwnWrite w;
    const NativeParts parts = NativePartsOf(path);
    const QByteArray &name = parts.name;
    const auto failed = [&w](const Failure &f) {
        w.error = ReasonOf(f);
        w.code = CodeOf(f.err);
        return w;
    };
    const auto refused = [&w](OwnFileRefusal why, const QByteArray &leadsTo) {
        w.refusal = why;
        w.leadsTo = Cp932::DecodeFileName(leadsTo);
        return w;
    };
    if (name.isEmpty())
        return failed({ENOENT});
    const Fd home(OpenFolder(parts.folder));
    if (!home.ok())
        return failed({errno});
    struct stat entry {};
    if (::fstatat(home.get(), name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return failed({errno});
    } else if (S_ISLNK(entry.st_mode)) {
        char text[PATH_MAX + 1];
        const ssize_t n = ::readlinkat(home.get(), name.constData(), text, PATH_MAX);
        const QByteArray linkText = n > 0 ? QByteArray(text, n) : QByteArray();
        // Resolved once, relative to the folder that was opened.
        const QByteArray real = ResolvedNative("/proc/self/fd/" + QByteArray::number(home.get()) + '/' + name);
        if (real.isEmpty())
            return refused(OwnFileRefusal::LeadsNowhere, linkText);
        const QByteArray homePath = PathOfFd(home.get());
        if (!Inside(real, homePath))
            return refused(OwnFileRefusal::LeadsOut, real);
        const qsizetype slash = real.lastIndexOf('/');
        const Fd folder(OpenFolder(real.left(slash)));
        if (!folder.ok())
            return failed({errno});
        // What was opened is what was checked: a folder swapped in between fails here.
        if (!Inside(PathOfFd(folder.get()), homePath))
            return refused(OwnFileRefusal::LeadsOut, real);
        const QByteArray base = real.mid(slash + 1);
        struct stat target {};
        if (::fstatat(folder.get(), base.constData(), &target, AT_SYMLINK_NOFOLLOW) != 0)
            return refused(OwnFileRefusal::LeadsNowhere, real);
        if (!S_ISREG(target.st_mode))
            return refused(S_ISLNK(target.st_mode) ? OwnFileRefusal::LeadsOut : OwnFileRefusal::NotPlainFile, real);
        const Failure f = ReplaceAt(folder.get(), base, bytes);
        if (f.err != 0)
            return failed(f);
        w.ok = true;
        return w;
    } else if (!S_ISREG(entry.st_mode)) {
        return refused(OwnFileRefusal::NotPlainFile, QByteArray());
    }
    const Failure f = ReplaceAt(home.get(), name, bytes);
    if (f.err != 0)
        return failed(f);
    w.ok = true;
    return w;
}

QString OwnWriteReason(const OwnWrite &w)
{
    switch (w.refusal) {
    case OwnFileRefusal::LeadsOut:
        return QStringLiteral("フォルダの外「%1」へのリンクです").arg(QDir::toNativeSeparators(w.leadsTo));
    case OwnFileRefusal::LeadsNowhere:
        return QStringLiteral("リンクの先「%1」がありません").arg(QDir::toNativeSeparators(w.leadsTo));
    case OwnFileRefusal::NotPlainFile: return QStringLiteral("ﾌｧｲﾙではありません");
    case OwnFileRefusal::None: break;
    }
    return w.error;
}

bool MayRewriteOwnFile(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QByteArray home = ResolvedNative(DiskPath(folder));
    if (home.isEmpty())
        return false;
    const QByteArray native = DiskPath(QFileInfo(path).absoluteFilePath());
    struct stat entry {};
    if (::lstat(native.constData(), &entry) != 0) {
        // Nothing there: a new file, made in the folder it is named in.
        const QByteArray parent = SplitNative(native).folder;
        return errno == ENOENT && Inside(ResolvedNative(parent.isEmpty() ? QByteArray("/") : parent), home);
    }
    // What a write would replace, following every link (a dangling link or a
    // loop fails here and is refused: the write would create its target).
    struct stat target {};
    if (::stat(native.constData(), &target) != 0 || !S_ISREG(target.st_mode))
        return false;
    return Inside(ResolvedNative(native), home);
}

FolderLock::FolderLock(const QString &folder) : fd_(OpenFolder(DiskPath(folder)))
{
    if (fd_ < 0)
        return;
    int r;
    while ((r = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (r != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0)
        ::close(fd_); // the lock goes with the descriptor
}

bool IsSaveTemporaryName(const QByteArray &name)
{
    if (name.size() != kTempPrefix.size() + kTempRandom + kTempSuffix.size() || !name.startsWith(kTempPrefix)
        || !name.endsWith(kTempSuffix))
        return false;
    for (qsizetype i = kTempPrefix.size(); i < kTempPrefix.size() + kTempRandom; ++i)
        if (!std::strchr(kTempLetters, name[i]) || name[i] == '\0')
            return false;
    return true;
}

qint64 FileClockNow()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

QList<QByteArray> RemoveStaleTemporaries(const QString &folder, qint64 before)
{
    QList<QByteArray> removed;
    const int dfd = OpenFolder(DiskPath(folder));
    if (dfd < 0)
        return removed;
    DIR *dir = ::fdopendir(dfd);
    if (!dir) {
        ::close(dfd);
        return removed;
    }
    const auto ns = [](const timespec &t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    QList<QByteArray> names;
    while (const dirent *e = ::readdir(dir))
        if (IsSaveTemporaryName(QByteArray(e->d_name)))
            names << QByteArray(e->d_name);
    for (const QByteArray &name : names) {
        struct stat st {};
        if (::fstatat(dfd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || ns(st.st_mtim) >= before)
            continue;
        const Fd file(::openat(dfd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (!file.ok() || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        if (::unlinkat(dfd, name.constData(), 0) == 0)
            removed << name;
    }
    ::closedir(dir);
    return removed;
}
