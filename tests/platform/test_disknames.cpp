// Names as the file system spells them: a file brought from Windows with a
// code-page-932 name is listed, shown decoded, and found again by that
// decoded name; a new file gets a UTF-8 name.
#include "platform/DiskNames.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "1年1組.MEM" and "過去" in code page 932.
const QByteArray kCpRoster = QByteArray("1\x94\x4e"
                                        "1\x91\x67.MEM");
const QByteArray kCpFolder = QByteArray("\x89\xdf\x8b\x8e");

// Creates the file through the raw system call, so the name's bytes reach the disk as given,
// whatever encoding they are in. A failed check returns from this helper only; Qt Test records the
// failure, but the calling slot runs on.
void Make(const QByteArray &path, const QByteArray &bytes = "x")
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

} // namespace

// The slots share one folder, filled by initTestCase(), and run in the order they are declared. So
// existence() has to take away its two links before listing() compares the folder's whole content.
// Qt Test calls cleanupTestCase() after the last test wherever it stands in the class, so
// patterns() still runs before it.
class TestDiskNames : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // The folder's path as bytes with a slash at the end, ready for a raw name to be appended;
    // chopped(1) takes the slash off again.
    QByteArray base;

private slots:
    void initTestCase()
    {
        base = QFile::encodeName(dir.path()) + '/';
        Make(base + kCpRoster);
        Make(base + "UTF8.MEM");
        Make(base + QStringLiteral("２年.MEM").toUtf8());
        Make(base + "\xff\xfe.MEM"); // neither UTF-8 nor code page 932
        // Counted only when ListFolder() gets true as its second argument: five entries without
        // it, six with it.
        Make(base + ".hidden");
        QCOMPARE(::mkdir((base + kCpFolder).constData(), 0755), 0);
        // The same roster name as in the folder above, so a lookup has to decode both the folder's
        // name and the file's.
        Make(base + kCpFolder + '/' + kCpRoster, "inner");
    }

    void diskPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("disk");
        QTest::newRow("utf-8 name") << QStringLiteral("UTF8.MEM") << QByteArray("UTF8.MEM");
        QTest::newRow("windows name") << QStringLiteral("1年1組.MEM") << kCpRoster;
        QTest::newRow("windows folder and name") << QStringLiteral("過去/1年1組.MEM") << kCpFolder + '/' + kCpRoster;
        // No entry of this name is on the disk, so there are no bytes to find again and the UTF-8
        // spelling is expected.
        QTest::newRow("new file gets utf-8") << QStringLiteral("3年.MEM") << QStringLiteral("3年.MEM").toUtf8();
        // Each part of the path is looked up by itself: the folder that exists keeps its
        // code-page-932 bytes, and the new name after it becomes UTF-8.
        QTest::newRow("new file in a windows folder")
            << QStringLiteral("過去/新.MEM") << kCpFolder + '/' + QStringLiteral("新.MEM").toUtf8();
        // This is how listing() sees the undecodable file shown. The shown name must not lead back
        // to that file's bytes, because different names can decode to the same marks.
        QTest::newRow("replacement marks reach nothing")
            << QStringLiteral("\uFFFD\uFFFD.MEM") << QStringLiteral("\uFFFD\uFFFD.MEM").toUtf8();
    }
    void diskPath()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, disk);
        QCOMPARE(DiskPath(dir.path() + QLatin1Char('/') + path), base + disk);
    }

    void existence()
    {
        QVERIFY(DiskFileExists(dir.filePath(QStringLiteral("1年1組.MEM"))));
        QVERIFY(DiskFolderExists(dir.filePath(QStringLiteral("過去"))));
        QVERIFY(!DiskFileExists(dir.filePath(QStringLiteral("過去"))));
        QVERIFY(!DiskFileExists(dir.filePath(QStringLiteral("3年.MEM"))));
        QVERIFY(!DiskFileExists(QString()));
        // A link to the Windows roster, and one that leads nowhere.
        QCOMPARE(::symlink(kCpRoster.constData(), (base + "link").constData()), 0);
        // A link's target is resolved from the folder the link is in, so "none" means an entry
        // beside it, and there is none.
        QCOMPARE(::symlink("none", (base + "dangling").constData()), 0);
        QVERIFY(DiskExists(dir.filePath(QStringLiteral("link"))));
        QVERIFY(!DiskExists(dir.filePath(QStringLiteral("dangling"))));
        // DiskExists() follows a link to its end, while DiskEntryExists() asks about the name
        // itself. A dangling link is therefore absent for the first and present for the second.
        QVERIFY(DiskEntryExists(dir.filePath(QStringLiteral("dangling"))));
        QVERIFY(DiskEntryExists(dir.filePath(QStringLiteral("過去"))));
        QVERIFY(!DiskEntryExists(dir.filePath(QStringLiteral("3年.MEM"))));
        // Both sides are resolved, since the temporary folder's own path may lead through a link
        // on some systems.
        QCOMPARE(ResolvedNative(DiskPath(dir.filePath(QStringLiteral("link")))),
                 ResolvedNative(base.chopped(1)) + '/' + kCpRoster);
        QCOMPARE(ResolvedNative(DiskPath(dir.filePath(QStringLiteral("dangling")))), QByteArray());
        QCOMPARE(::unlink((base + "link").constData()), 0);
        QCOMPARE(::unlink((base + "dangling").constData()), 0);
    }

    void listing()
    {
        const QList<FolderEntry> entries = ListFolder(dir.path());
        QStringList shown;
        QList<bool> reachable;
        // Split into two parallel lists, so that one comparison each covers names, order and
        // flags, and a failure shows where they differ.
        for (const FolderEntry &e : entries) {
            shown << e.shown;
            reachable << e.reachable;
        }
        // Folders first, then by shown name; the hidden file left out.
        QCOMPARE(shown, (QStringList{QStringLiteral("過去"), QStringLiteral("1年1組.MEM"), QStringLiteral("UTF8.MEM"),
                                     QStringLiteral("２年.MEM"), QStringLiteral("\uFFFD\uFFFD.MEM")}));
        // The last entry is the name with replacement marks: it is listed, but its shown name
        // cannot open it.
        QCOMPARE(reachable, (QList<bool>{true, true, true, true, false}));
        QVERIFY(entries[0].folder);
        QCOMPARE(entries[1].native, kCpRoster);
        // The single byte "x" that Make() writes by default.
        QCOMPARE(entries[1].size, 1);
        QVERIFY(entries[1].modified.isValid());
        QCOMPARE(ListFolder(dir.path(), true).size(), entries.size() + 1);
        QVERIFY(ListFolder(dir.filePath(QStringLiteral("none"))).isEmpty());
        // A Windows folder is listed by its shown name, too.
        const QList<FolderEntry> inner = ListFolder(dir.filePath(QStringLiteral("過去")));
        QCOMPARE(inner.size(), 1);
        QCOMPARE(inner[0].shown, QStringLiteral("1年1組.MEM"));
    }

    // Qt's own removal does not see names that are not UTF-8.
    void cleanupTestCase()
    {
        QVERIFY(QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), dir.path()}) == 0);
    }

    void patterns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("patterns");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same case") << "1NEN.MEM" << QStringList{"*.MEM"} << true;
        QTest::newRow("other case") << "1nen.mem" << QStringList{"*.MEM"} << true;
        QTest::newRow("other kind") << "1NEN.RLT" << QStringList{"*.MEM"} << false;
        // The pattern has to cover the whole name: ".MEM" in the middle, with ".RUL" after it, is
        // no match.
        QTest::newRow("rules beside a roster") << "1NEN.MEM.RUL" << QStringList{"*.MEM"} << false;
        // "README" has no dot, yet "*.*" takes it, as Windows does; an ordinary wildcard match
        // would ask for the dot.
        QTest::newRow("all files") << "README" << QStringList{"*.*"} << true;
        // The space before the second pattern must be ignored, or "A.JPG" would match neither.
        QTest::newRow("one of two") << "A.JPG" << QStringList{"*.BMP", " *.JPG"} << true;
        QTest::newRow("none") << "A.JPG" << QStringList{} << false;
    }
    void patterns()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, patterns);
        QFETCH(bool, matches);
        QCOMPARE(MatchesPatterns(name, patterns), matches);
    }
};

QTEST_GUILESS_MAIN(TestDiskNames)
#include "test_disknames.moc"
