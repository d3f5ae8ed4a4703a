// Reading files from outside the program: only plain files, never a blocking
// open, never more than the limit.

#include "FileBytes.h"
#include "platform/OutsideFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

// Qt Test keeps table values in QVariant-like storage, so addColumn() and QFETCH need the type
// declared to the meta-type system before their first use.
Q_DECLARE_METATYPE(OutsideReadStatus)

class TestOutsideFile : public QObject {
    Q_OBJECT
private slots:
    void kinds_data()
    {
        // Each row's kind tells kinds() what to build on the disk; the other two columns are what
        // the read must give back.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<OutsideReadStatus>("status");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain file") << "plain" << OutsideReadStatus::Ok << QByteArray("abc\r\n");
        QTest::newRow("empty file") << "empty" << OutsideReadStatus::Ok << QByteArray();
        QTest::newRow("link to a plain file") << "link" << OutsideReadStatus::Ok << QByteArray("abc\r\n");
        QTest::newRow("at the limit") << "limit" << OutsideReadStatus::Ok << QByteArray(16, 'x');
        QTest::newRow("one byte over") << "over" << OutsideReadStatus::TooLarge << QByteArray();
        // 600 MB against the limit of 1 MB that this row reads with.
        QTest::newRow("sparse giant") << "sparse" << OutsideReadStatus::TooLarge << QByteArray();
        QTest::newRow("missing") << "missing" << OutsideReadStatus::Missing << QByteArray();
        QTest::newRow("empty path") << "" << OutsideReadStatus::Missing << QByteArray();
        QTest::newRow("folder") << "folder" << OutsideReadStatus::NotPlainFile << QByteArray();
        QTest::newRow("pipe") << "fifo" << OutsideReadStatus::NotPlainFile << QByteArray();
        QTest::newRow("link to a device") << "device" << OutsideReadStatus::NotPlainFile << QByteArray();
        // A link that leads nowhere is not "missing": the name is there, but no plain file stands
        // behind it. The loop below is judged the same way.
        QTest::newRow("dangling link") << "dangling" << OutsideReadStatus::NotPlainFile << QByteArray();
        QTest::newRow("link loop") << "loop" << OutsideReadStatus::NotPlainFile << QByteArray();
    }
    void kinds()
    {
        QFETCH(QString, kind);
        QFETCH(OutsideReadStatus, status);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        // An empty kind stands for an empty path; dir.filePath() would have made it the folder's
        // path instead. The kind "missing" matches no branch below, so nothing is created for it.
        const QString path = kind.isEmpty() ? QString() : dir.filePath(kind);
        const QByteArray native = QFile::encodeName(path);
        if (kind == "plain" || kind == "link") {
            QVERIFY(WriteBytes(dir.filePath("plain"), "abc\r\n"));
            if (kind == "link")
                QVERIFY(QFile::link(dir.filePath("plain"), path));
        } else if (kind == "empty") {
            QVERIFY(WriteBytes(path, QByteArray()));
        } else if (kind == "limit" || kind == "over") {
            QVERIFY(WriteBytes(path, QByteArray(kind == "limit" ? 16 : 17, 'x')));
        } else if (kind == "sparse") {
            QVERIFY(WriteBytes(path, QByteArray()));
            // Truncating upwards sets the size without writing the bytes, so the file is made
            // quickly. It has to exist first, which is why it is written empty above.
            QVERIFY(::truncate(native.constData(), 600LL * 1024 * 1024) == 0);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "fifo") {
            QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        } else if (kind == "device") {
            // This device delivers bytes without end, so no read to the end of the file could
            // finish.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == "dangling") {
            QVERIFY(QFile::link(dir.filePath("nowhere"), path));
        } else if (kind == "loop") {
            QVERIFY(QFile::link(path, path));
        }
        QElapsedTimer timer;
        timer.start();
        // The two rows at the edge read with a limit of 16: 16 bytes pass and 17 do not. The
        // others get 1,048,576.
        const OutsideRead read = ReadOutsideFile(path, kind == "limit" || kind == "over" ? 16 : 1024 * 1024);
        // The pipe has no writer, and an ordinary open for reading would wait for one.
        QVERIFY2(timer.elapsed() < 1000, "the read must not wait");
        QCOMPARE(read.status, status);
        // Refused reads must come back with no bytes at all, not with the part that fits the
        // limit.
        QCOMPARE(read.bytes, bytes);
    }
};

QTEST_GUILESS_MAIN(TestOutsideFile)
#include "test_outsidefile.moc"
