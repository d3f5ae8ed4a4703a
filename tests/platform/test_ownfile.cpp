// Which files the program may write by itself: its own files in its folder,
// never through a link out of it, never into a pipe or a device.

#include "FileBytes.h"
#include "HostileFiles.h"
#include "platform/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each row builds one situation in a fresh temporary folder and asks MayRewriteOwnFile() about it.
// The program's folder lies beside notes.txt, which plays the file outside that must stay as it
// is.
class TestOwnFile : public QObject {
    Q_OBJECT
private slots:
    void mayRewrite_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("may");
        QTest::newRow("nothing there yet") << "none" << true;
        QTest::newRow("plain file") << "plain" << true;
        // What counts is where the link ends, not that it is a link: the same kind of entry is
        // refused when it ends outside.
        QTest::newRow("link to a plain file inside") << "link inside" << true;
        QTest::newRow("plain file, folder reached through a link") << "folder via link" << true;
        QTest::newRow("link to a file outside") << "link outside" << false;
        QTest::newRow("link to a folder") << "link to folder" << false;
        // Unlike the first row, where nothing is there either, a write through this link would
        // create a file at the link's target, outside the folder.
        QTest::newRow("dangling link") << "dangling" << false;
        QTest::newRow("link loop") << "loop" << false;
        QTest::newRow("pipe") << "pipe" << false;
        QTest::newRow("link to a device") << "device" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("in a subfolder that is a link out") << "sub out" << false;
        QTest::newRow("relative to the current folder") << "relative" << true;
    }
    void mayRewrite()
    {
        QFETCH(QString, kind);
        QFETCH(bool, may);
        QTemporaryDir tmp;
        const QString outside = tmp.filePath(QStringLiteral("notes.txt"));
        QVERIFY(WriteBytes(outside, "the teacher's own notes\n"));
        QString folder = tmp.filePath(QStringLiteral("POTORAN"));
        QVERIFY(QDir().mkpath(folder));
        QString path = folder + QStringLiteral("/ぽとらん.ini");
        // Kept because the "relative" row changes the current folder, which belongs to the whole
        // process.
        const QString previous = QDir::currentPath();
        if (kind == "plain") {
            QVERIFY(WriteBytes(path, "A.RLT\r\n"));
        } else if (kind == "link inside") {
            QVERIFY(WriteBytes(folder + QStringLiteral("/real.ini"), "A.RLT\r\n"));
            // The target is a bare name, which the system resolves from the folder holding the
            // link.
            QVERIFY(QFile::link(QStringLiteral("real.ini"), path));
        } else if (kind == "folder via link") {
            QVERIFY(QFile::link(folder, tmp.filePath(QStringLiteral("Documents"))));
            // Path and folder are both spelled through the link, so the file still counts as
            // inside once both are resolved.
            folder = tmp.filePath(QStringLiteral("Documents"));
            path = folder + QStringLiteral("/ぽとらん.ini");
            QVERIFY(WriteBytes(path, "A.RLT\r\n"));
        } else if (kind == "link outside") {
            QVERIFY(QFile::link(outside, path));
        } else if (kind == "link to folder") {
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
            QVERIFY(QFile::link(folder + QStringLiteral("/sub"), path));
        } else if (kind == "dangling") {
            QVERIFY(QFile::link(tmp.filePath(QStringLiteral("new.txt")), path));
        } else if (kind == "loop") {
            QVERIFY(QFile::link(path, path));
        } else if (kind == "pipe") {
            QVERIFY(MakeHostile(Hostile::Pipe, path));
        } else if (kind == "device") {
            QVERIFY(MakeHostile(Hostile::DeviceLink, path));
        } else if (kind == "folder") {
            QVERIFY(MakeHostile(Hostile::Folder, path));
        } else if (kind == "sub out") {
            // The link leads back up to the temporary folder, so the path begins with the
            // program's folder as text but ends at notes.txt outside it.
            QVERIFY(QFile::link(tmp.path(), folder + QStringLiteral("/sub")));
            path = folder + QStringLiteral("/sub/notes.txt");
        } else if (kind == "relative") {
            QVERIFY(WriteBytes(path, "A.RLT\r\n"));
            QVERIFY(QDir::setCurrent(folder));
            path = QStringLiteral("ぽとらん.ini");
            // With the current folder set, "." and the bare file name must resolve to the same
            // place as the full paths.
            folder = QStringLiteral(".");
        }
        const bool got = MayRewriteOwnFile(path, folder);
        // Restored before the comparisons, because a failing QCOMPARE returns at once and the
        // later rows would start in a folder already removed.
        QDir::setCurrent(previous);
        QCOMPARE(got, may);
        // Asking for permission must not itself write anything, whichever way the answer goes.
        QCOMPARE(FileBytes(outside), QByteArray("the teacher's own notes\n"));
    }

    void noFolderNoWrite()
    {
        QTemporaryDir tmp;
        // The folder "gone" is not created. A missing file is allowed in mayRewrite(), but only
        // where its folder exists.
        QVERIFY(!MayRewriteOwnFile(tmp.filePath(QStringLiteral("gone/ぽとらん.ini")),
                                   tmp.filePath(QStringLiteral("gone"))));
        QVERIFY(!MayRewriteOwnFile(QString(), tmp.path()));
        // A file of another folder is not this folder's own.
        QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("a"))));
        QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("ab"))));
        // "ab" begins with "a", so comparing the paths as plain text would take ab/x.ini for a
        // file of folder a. The match has to end at a whole folder name.
        QVERIFY(!MayRewriteOwnFile(tmp.filePath(QStringLiteral("ab/x.ini")), tmp.filePath(QStringLiteral("a"))));
    }
};

QTEST_GUILESS_MAIN(TestOwnFile)
#include "test_ownfile.moc"
