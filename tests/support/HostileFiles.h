#pragma once
// What a hostile or careless data folder can hold under a file's name: a
// pipe, a link to a device, a folder, a giant sparse file. A reader must
// refuse each at once, without hanging on the pipe or filling the memory.
//
// In a test table: call AddHostileRows() in the _data function (it adds the
// column "hostile" and one row per kind, each row name prefixed), then
// MakeHostile(kind, path) in the test, and do the reading through
// DoneAtOnce(paths, ...): a reader that does open the pipe then fails its
// test instead of hanging it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

#include <QElapsedTimer>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <list>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

enum class Hostile { Pipe, DeviceLink, Folder, SparseGiant };
Q_DECLARE_METATYPE(Hostile)

// 600 MB of nothing: reading it whole takes seconds and the memory of it.
constexpr qint64 SparseGiantBytes = 600LL * 1024 * 1024;

inline void AddHostileRows(const char *prefix = "")
{
    QTest::addColumn<Hostile>("hostile");
    const QByteArray p(prefix);
    QTest::newRow(p + "pipe") << Hostile::Pipe;
    QTest::newRow(p + "link to a device") << Hostile::DeviceLink;
    QTest::newRow(p + "folder") << Hostile::Folder;
    QTest::newRow(p + "sparse giant") << Hostile::SparseGiant;
}

// Puts a thing of the kind at path; false when it could not be made.
inline bool MakeHostile(Hostile kind, const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case Hostile::Pipe: return ::mkfifo(native.constData(), 0600) == 0;
    case Hostile::DeviceLink: return QFile::link(QStringLiteral("/dev/zero"), path);
    case Hostile::Folder: return QDir().mkpath(path);
    case Hostile::SparseGiant: {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.close();
        return ::truncate(native.constData(), SparseGiantBytes) == 0;
    }
    }
    return false;
}

// While it lives, a reader that blocks in opening the pipe at path is let go
// after two seconds (the other end is opened and closed again, so the reader
// sees an empty pipe): the test then fails on its time instead of hanging.
class UnblockPipeLater {
public:
    explicit UnblockPipeLater(const QString &path) : path_(QFile::encodeName(path)), thread_([this] { run(); }) {}
    ~UnblockPipeLater()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    UnblockPipeLater(const UnblockPipeLater &) = delete;
    UnblockPipeLater &operator=(const UnblockPipeLater &) = delete;

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, std::chrono::seconds(2), [this] { return done_; }))
            return;
        // Succeeds only when a reader waits in its open.
        const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }

    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

// Does what act does while any pipe at the paths is let go after two seconds;
// true when it was done within a second (refusing a file takes no time, a
// blocked open takes two seconds, reading a giant file many).
inline bool DoneAtOnce(const QStringList &paths, const std::function<void()> &act)
{
    QElapsedTimer timer;
    timer.start();
    {
        std::list<UnblockPipeLater> unblock;
        for (const QString &path : paths)
            unblock.emplace_back(path);
        act();
    }
    return timer.elapsed() < 1000;
}
