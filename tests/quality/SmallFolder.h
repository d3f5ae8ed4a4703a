#pragma once
// A folder that cannot take a save: a small tmpfs mounted on it and then
// filled to the last page, or mounted read-only. Mounting needs root (or
// CAP_SYS_ADMIN); without it a read-only folder is made with its permission
// bits, which bind every user but root, and a full one cannot be made at all.
// The caller puts the files that must survive into the folder between
// prepare() and block().

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class SmallFolder {
public:
    enum Kind { Full, ReadOnly };

    SmallFolder(const QString &path, Kind kind) : path_(path), kind_(kind) {}
    ~SmallFolder()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
        else if (chmodded_)
            QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    SmallFolder(const SmallFolder &) = delete;
    SmallFolder &operator=(const SmallFolder &) = delete;

    // Makes the folder ready for its files. False, with why(), when this
    // kind of folder cannot be made here.
    bool prepare()
    {
        if (!QDir().mkpath(path_))
            return fail(QStringLiteral("cannot make %1").arg(path_));
        const QByteArray where = QFile::encodeName(path_);
        if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0755") == 0) {
            mounted_ = true;
            return true;
        }
        const int err = errno;
        if (kind_ == ReadOnly && ::geteuid() != 0)
            return true; // permission bits will do
        return fail(QStringLiteral("a small tmpfs cannot be mounted here (%1): run the tests as root to include "
                                   "this case")
                        .arg(QString::fromLocal8Bit(std::strerror(err))));
    }

    // Blocks every further write: fills the tmpfs, or turns the folder read-only.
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
        if (mounted_) {
            if (::mount("tmpfs", where.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                        "size=256k")
                != 0)
                return fail(QStringLiteral("cannot remount read-only (%1)")
                                .arg(QString::fromLocal8Bit(std::strerror(errno))));
            return true;
        }
        chmodded_ = QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        return chmodded_ ? true : fail(QStringLiteral("cannot take the write permission away"));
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
    bool chmodded_ = false;
    QString why_;
};
