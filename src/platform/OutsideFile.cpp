#include "platform/OutsideFile.h"

#include "platform/DiskNames.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

OutsideRead ReadOutsideFile(const QString &path, qint64 maxBytes)
{
    return ReadOutsideFileNative(DiskPath(path), maxBytes);
}

OutsideRead ReadOutsideFileNative(const QByteArray &native, qint64 maxBytes)
{
    OutsideRead r;
    if (native.isEmpty())
        return r;
    struct stat st {};
    if (::stat(native.constData(), &st) != 0) {
        // lstat tells a dangling link (or a loop) from a missing file.
        struct stat link {};
        r.status = ::lstat(native.constData(), &link) == 0 ? OutsideReadStatus::NotPlainFile
                                                           : OutsideReadStatus::Missing;
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.status = OutsideReadStatus::NotPlainFile;
        return r;
    }
    if (st.st_size > maxBytes) {
        r.status = OutsideReadStatus::TooLarge;
        return r;
    }
    // O_NONBLOCK: should the path have been swapped for a pipe since the
    // check, the open still returns at once; the check below then refuses it.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        r.status = OutsideReadStatus::CannotRead;
        return r;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        r.status = OutsideReadStatus::NotPlainFile;
        return r;
    }
    if (opened.st_size > maxBytes) {
        ::close(fd);
        r.status = OutsideReadStatus::TooLarge;
        return r;
    }
    QByteArray bytes;
    bytes.resize(qsizetype(opened.st_size));
    qint64 got = 0;
    // Read up to one byte past the limit, so a file that grew is noticed.
    while (true) {
        if (got == bytes.size()) {
            if (got > maxBytes)
                break;
            bytes.resize(qsizetype(std::min<qint64>(maxBytes + 1, std::max<qint64>(got * 2, 4096))));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            r.status = OutsideReadStatus::CannotRead;
            return r;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got > maxBytes) {
        r.status = OutsideReadStatus::TooLarge;
        return r;
    }
    bytes.resize(qsizetype(got));
    r.status = OutsideReadStatus::Ok;
    r.bytes = std::move(bytes);
    return r;
}
