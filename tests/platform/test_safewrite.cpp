// How the program replaces files: whole or not at all, through the folder it
// checked (a link swapped in meanwhile is never followed), with a temporary
// file of its own that a later start clears away.

#include "FileBytes.h"
#include "platform/OutsideFile.h"
#include "platform/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

QStringList EntriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Flips the entry at path, as fast as it can, between a link to `a` and a
// link to `b` (each flip one rename, so the name is never missing).
class LinkFlipper {
public:
    LinkFlipper(const QString &path, const QString &a, const QString &b)
        : path_(QFile::encodeName(path)), a_(QFile::encodeName(a)), b_(QFile::encodeName(b))
    {
        thread_ = std::thread([this] {
            const QByteArray spare = path_ + ".flip";
            for (unsigned i = 0; !stop_; ++i) {
                ::unlink(spare.constData());
                if (::symlink((i % 2 ? a_ : b_).constData(), spare.constData()) == 0)
                    ::rename(spare.constData(), path_.constData());
                ++flips_;
            }
            ::unlink(spare.constData());
        });
    }
    ~LinkFlipper()
    {
        stop_ = true;
        thread_.join();
    }
    int flips() const { return flips_; }

private:
    QByteArray path_, a_, b_;
    std::atomic<bool> stop_{false};
    std::atomic<int> flips_{0};
    std::thread thread_;
};

} // namespace

class TestSafeWrite : public QObject {
    Q_OBJECT
private slots:
    // The log in a shared class folder while someone flips its name between
    // a link to a file inside and a link to a file outside: every write goes
    // inside or is refused, the outside file is never touched.
    void linkSwappedBetweenCheckAndWrite()
    {
        QTemporaryDir tmp;
        const QString outside = tmp.filePath(QStringLiteral("notes.txt"));
        QVERIFY(WriteBytes(outside, "the teacher's own notes\n"));
        const QString folder = tmp.filePath(QStringLiteral("POTORAN"));
        QVERIFY(QDir().mkpath(folder));
        const QString inside = folder + QStringLiteral("/real.ini");
        QVERIFY(WriteBytes(inside, "old\r\n"));
        const QString path = folder + QStringLiteral("/ぽとらん.ini");
        QVERIFY(QFile::link(QStringLiteral("real.ini"), path));
        int written = 0, refused = 0;
        {
            const LinkFlipper flipper(path, QStringLiteral("real.ini"), outside);
            for (int i = 0; i < 2000; ++i) {
                const OwnWrite w = WriteOwnFile(path, QByteArray("A.RLT\r\n"));
                if (w.ok)
                    ++written;
                else if (w.refusal == OwnFileRefusal::LeadsOut)
                    ++refused;
            }
            QVERIFY(flipper.flips() > 100);
        }
        QCOMPARE(FileBytes(outside), QByteArray("the teacher's own notes\n"));
        QVERIFY(written > 0);
        QVERIFY(refused > 0);
        QCOMPARE(FileBytes(inside), QByteArray("A.RLT\r\n"));
        QCOMPARE(EntriesOf(folder), (QStringList{QStringLiteral("real.ini"), QStringLiteral("ぽとらん.ini")}));
    }

    // A refused write says why, naming where the link leads.
    void refusalNamesWhereTheLinkLeads()
    {
        QTemporaryDir tmp;
        const QString outside = tmp.filePath(QStringLiteral("notes.txt"));
        QVERIFY(WriteBytes(outside, "notes"));
        QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("POTORAN"))));
        const QString path = tmp.filePath(QStringLiteral("POTORAN/1NEN.MEM.RUL"));
        QVERIFY(QFile::link(outside, path));
        const OwnWrite w = WriteOwnFile(path, "rules");
        QVERIFY(!w.ok);
        QCOMPARE(w.refusal, OwnFileRefusal::LeadsOut);
        QCOMPARE(OwnWriteReason(w), QStringLiteral("フォルダの外「") + outside + QStringLiteral("」へのリンクです"));
        QCOMPARE(FileBytes(outside), QByteArray("notes"));

        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::link(tmp.filePath(QStringLiteral("gone.txt")), path));
        QCOMPARE(OwnWriteReason(WriteOwnFile(path, "rules")), QStringLiteral("リンクの先「")
                                                                  + tmp.filePath(QStringLiteral("gone.txt"))
                                                                  + QStringLiteral("」がありません"));
        QVERIFY(!QFile::exists(tmp.filePath(QStringLiteral("gone.txt"))));
    }

    // A plain file swapped for a pipe between the check of an outside file
    // and its open: the open returns at once and the read is refused.
    void pipeSwappedBetweenCheckAndOpen()
    {
        QTemporaryDir tmp;
        const QString plain = tmp.filePath(QStringLiteral("plain.MEM"));
        QVERIFY(WriteBytes(plain, "山田, 1 \r\n"));
        const QString pipe = tmp.filePath(QStringLiteral("pipe"));
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        const QString path = tmp.filePath(QStringLiteral("1NEN.MEM"));
        QVERIFY(QFile::link(plain, path));
        std::atomic<int> reads{0}, refused{0};
        std::atomic<bool> done{false};
        {
            const LinkFlipper flipper(path, plain, pipe);
            std::thread reader([&] {
                for (int i = 0; i < 3000; ++i) {
                    const OutsideRead r = ReadOutsideFile(path, OutsideLimit::Roster);
                    ++reads;
                    if (r.status == OutsideReadStatus::NotPlainFile)
                        ++refused;
                }
                done = true;
            });
            // A reader stuck in the open of the pipe is let go by a writer,
            // so that the test ends and fails instead of hanging.
            for (int waited = 0; !done && waited < 200; ++waited)
                QTest::qWait(50);
            const bool finished = done;
            while (!done) {
                const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
                QTest::qWait(10);
            }
            reader.join();
            QVERIFY2(finished, "a read blocked in the open of a pipe");
        }
        QCOMPARE(reads.load(), 3000);
        QVERIFY(refused > 0);
    }

    // Names up to the folder's limit save again and again: the temporary
    // file's name is short whatever the target is called. One byte more is
    // refused before anything is written.
    void longNamesSaveEveryTime_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("fits");
        QTest::newRow("245 bytes") << 245 << true;
        QTest::newRow("250 bytes") << 250 << true;
        QTest::newRow("251 bytes") << 251 << true;
        QTest::newRow("255 bytes") << 255 << true;
        QTest::newRow("256 bytes") << 256 << false;
    }
    void longNamesSaveEveryTime()
    {
        QFETCH(int, bytes);
        QFETCH(bool, fits);
        QTemporaryDir tmp;
        // "組" is three bytes in UTF-8; the rest is filled up with "a".
        QString name = QStringLiteral("1年1組");
        name += QString(bytes - QFile::encodeName(name).size() - 4, QLatin1Char('a')) + QStringLiteral(".MEM");
        QCOMPARE(QFile::encodeName(name).size(), bytes);
        const QString path = tmp.filePath(name);
        for (int i = 0; i < 3; ++i) {
            QString why;
            QFileDevice::FileError code = QFileDevice::NoError;
            const QByteArray content = QByteArray("save ") + QByteArray::number(i);
            QCOMPARE(WriteWholeFile(path, content, &why, &code), fits);
            if (fits) {
                QCOMPARE(FileBytes(path), content);
            } else {
                QCOMPARE(why, QStringLiteral("ファイル名が長すぎます（このフォルダでは 255 バイトまで）"));
                QCOMPARE(code, QFileDevice::UnspecifiedError);
            }
            QCOMPARE(WriteOwnFile(path + QStringLiteral("x"), content).ok, fits && bytes < 255);
        }
        QCOMPARE(EntriesOf(tmp.path()).size(), fits ? (bytes < 255 ? 2 : 1) : 0);
    }

    // A save killed after writing its temporary file leaves it behind; the
    // next start removes it, but not a save's that is still running, nor one
    // newer than the start, nor a file of the user's.
    void staleTemporaryAtStart()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QStringList names = {QStringLiteral(".potoran-abcdefgh.tmp"), QStringLiteral(".potoran-running2.tmp"),
                                   QStringLiteral(".potoran-new2new2.tmp"), QStringLiteral(".potoran-ab.tmp"),
                                   QStringLiteral("1NEN.MEM.aB3dEf"),       QStringLiteral("1NEN.MEM")};
        for (const QString &n : names)
            QVERIFY(WriteBytes(dir.filePath(n), "x"));
        const qint64 start = FileClockNow();
        QVERIFY(WriteBytes(dir.filePath(QStringLiteral(".potoran-new2new2.tmp")), "newer"));
        // A save of another copy, running: it holds its temporary file locked.
        const int held = ::open(QFile::encodeName(dir.filePath(QStringLiteral(".potoran-running2.tmp"))).constData(),
                                O_RDONLY | O_CLOEXEC);
        QVERIFY(held >= 0);
        QVERIFY(::flock(held, LOCK_EX) == 0);
        QVERIFY(IsSaveTemporaryName(".potoran-running2.tmp"));
        QVERIFY(!IsSaveTemporaryName(".potoran-ab.tmp"));
        QVERIFY(!IsSaveTemporaryName(".potoran-ABCDEFGH.tmp"));
        QCOMPARE(RemoveStaleTemporaries(tmp.path(), start), QList<QByteArray>{".potoran-abcdefgh.tmp"});
        ::close(held);
        QCOMPARE(EntriesOf(tmp.path()),
                 (QStringList{QStringLiteral(".potoran-ab.tmp"), QStringLiteral(".potoran-new2new2.tmp"),
                              QStringLiteral(".potoran-running2.tmp"), QStringLiteral("1NEN.MEM"),
                              QStringLiteral("1NEN.MEM.aB3dEf")}));
    }

    // A save leaves nothing but the file, and keeps the old file's permissions.
    void saveLeavesOnlyTheFile()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("1NEN.MEM"));
        QVERIFY(WriteBytes(path, "old"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(WriteWholeFile(path, "new"));
        QCOMPARE(FileBytes(path), QByteArray("new"));
        QCOMPARE(QFile::permissions(path),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        QCOMPARE(EntriesOf(tmp.path()), QStringList{QStringLiteral("1NEN.MEM")});
    }
};

QTEST_GUILESS_MAIN(TestSafeWrite)
#include "test_safewrite.moc"
