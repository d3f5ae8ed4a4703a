#pragma once
// A folder that cannot take a save: a small tmpfs mounted on it and then
// filled to the last page, or mounted read-only. The caller puts the files
// that must survive into the folder between prepare() and block().
//
// Mounting needs CAP_SYS_ADMIN in the mount namespace's user namespace. The
// test takes a mount namespace of its own before it starts any thread
// (EnterOwnMountNamespace), together with a user namespace of its own when it
// is not run as root, so the same tmpfs is mounted whoever runs the tests,
// and the mounts end with the test process even when it crashes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace SmallFolderDetail {

inline QString &NamespaceProblem()
{
    static QString problem;
    return problem;
}

inline QString ErrnoText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

inline bool WriteProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

} // namespace SmallFolderDetail

// Moves the process into a mount namespace of its own whose mounts are seen
// by no one else; a process without the right to mount there also gets a user
// namespace of its own, in which its user id stays what it was. Call it while
// the process has a single thread (a test's initMain()). When it fails,
// SmallFolder::prepare() fails with the reason.
inline void EnterOwnMountNamespace()
{
    using namespace SmallFolderDetail;
    if (::unshare(CLONE_NEWNS) != 0) {
        const int plain = errno;
        const QByteArray uid = QByteArray::number(::geteuid());
        const QByteArray gid = QByteArray::number(::getegid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            NamespaceProblem() = QStringLiteral("no mount namespace of its own (%1), nor with a user namespace (%2): "
                                                "run the tests as root or allow unprivileged user namespaces")
                                     .arg(ErrnoText(plain), ErrnoText(errno));
            return;
        }
        if (!WriteProcFile("/proc/self/setgroups", "deny")
            || !WriteProcFile("/proc/self/uid_map", uid + ' ' + uid + " 1")
            || !WriteProcFile("/proc/self/gid_map", gid + ' ' + gid + " 1")) {
            NamespaceProblem() =
                QStringLiteral("cannot map the user into its own user namespace (%1)").arg(ErrnoText(errno));
            return;
        }
    }
    // A copy of a shared mount would pass the test's mounts on to the system.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        NamespaceProblem() = QStringLiteral("cannot make the mounts private (%1)").arg(ErrnoText(errno));
}

class SmallFolder {
public:
    enum Kind { Full, ReadOnly };

    SmallFolder(const QString &path, Kind kind) : path_(path), kind_(kind) {}
    ~SmallFolder()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
    }
    SmallFolder(const SmallFolder &) = delete;
    SmallFolder &operator=(const SmallFolder &) = delete;

    // Mounts the small tmpfs on the folder, ready for its files. False, with
    // why(), when it cannot.
    bool prepare()
    {
        if (!QDir().mkpath(path_))
            return fail(QStringLiteral("cannot make %1").arg(path_));
        const QByteArray where = QFile::encodeName(path_);
        if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0755") != 0) {
            const QString err = SmallFolderDetail::ErrnoText(errno);
            const QString &ns = SmallFolderDetail::NamespaceProblem();
            return fail(QStringLiteral("a small tmpfs cannot be mounted on %1 (%2)%3")
                            .arg(path_, err, ns.isEmpty() ? QString() : QStringLiteral("; the test has ") + ns));
        }
        mounted_ = true;
        return true;
    }

    // Blocks every further write: fills the tmpfs, or remounts it read-only.
    bool block()
    {
        const QByteArray where = QFile::encodeName(path_);
        if (kind_ == Full) {
            const QByteArray filler = QFile::encodeName(path_ + QStringLiteral("/filler"));
            const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0)
                return fail(QStringLiteral("cannot create the filler"));
            const QByteArray chunk(4096, '\0');
            ssize_t n = 0;
            while ((n = ::write(fd, chunk.constData(), size_t(chunk.size()))) > 0) {
            }
            const int err = n < 0 ? errno : 0;
            ::close(fd);
            if (err != ENOSPC)
                return fail(QStringLiteral("the tmpfs did not fill up (%1)").arg(err));
            return true;
        }
        if (::mount("tmpfs", where.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, "size=256k")
            != 0)
            return fail(QStringLiteral("cannot remount read-only (%1)").arg(SmallFolderDetail::ErrnoText(errno)));
        return true;
    }

    QString why() const { return why_; }

private:
    bool fail(const QString &why)
    {
        why_ = why;
        return false;
    }

    QString path_;
    Kind kind_;
    bool mounted_ = false;
    QString why_;
};
