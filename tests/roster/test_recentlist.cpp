/*
 * Runs stored lists of recent files through RecentAfterOpen and RecentAfterReopen and compares the
 * whole five-slot result, so both the order and the empty slots at the end count. The slots ending
 * in _data fill tables that Qt Test feeds row by row to the slot of the same name. The last test
 * pins the text and the section of the Rireki keys.
 */
#include "settings/KeyTable.h"
#include "shell/RecentList.h"

#include <QTest>

// Lets addColumn and QFETCH carry the list in a QVariant. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(RecentList)

namespace {
RecentList L(const char *a, const char *b, const char *c, const char *d, const char *e)
{
    return {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c), QString::fromUtf8(d),
            QString::fromUtf8(e)};
}
} // namespace

class TestRecentList : public QObject {
    Q_OBJECT
private slots:
    void afterOpen_data()
    {
        QTest::addColumn<RecentList>("stored");
        QTest::addColumn<QString>("path");
        QTest::addColumn<RecentList>("expected");
        QTest::newRow("file at index 2") << L("/a", "/b", "/c", "/d", "/e") << "/c" << L("/c", "/a", "/b", "/d", "/e");
        QTest::newRow("new file into a full list drops index 4")
            << L("/a", "/b", "/c", "/d", "/e") << "/n" << L("/n", "/a", "/b", "/c", "/d");
        QTest::newRow("file already first") << L("/a", "/b", "", "", "") << "/a" << L("/a", "/b", "", "", "");
        QTest::newRow("into a short list") << L("/a", "", "", "", "") << "/n" << L("/n", "/a", "", "", "");
        QTest::newRow("into an empty list") << L("", "", "", "", "") << "/n" << L("/n", "", "", "", "");
        QTest::newRow("last place") << L("/a", "/b", "/c", "/d", "/e") << "/e" << L("/e", "/a", "/b", "/c", "/d");
        // Two spellings that differ in case are two files here; both keep their case.
        QTest::newRow("case kept and compared exactly")
            << L("/home/t/Data/1nen.MEM", "/b", "/home/t/data/1NEN.mem", "", "") << "/home/t/data/1nen.mem"
            << L("/home/t/data/1nen.mem", "/home/t/Data/1nen.MEM", "/b", "/home/t/data/1NEN.mem", "");
        // The path is stored at index 0 and index 2. The copy at index 2 is taken out and the one
        // at index 0 slides to index 1; removing the first copy instead would give /x, /a, /x, /b.
        QTest::newRow("a later copy wins") << L("/x", "/a", "/x", "/b", "") << "/x" << L("/x", "/x", "/a", "/b", "");
    }
    void afterOpen()
    {
        QFETCH(RecentList, stored);
        QFETCH(QString, path);
        QFETCH(RecentList, expected);
        QCOMPARE(RecentAfterOpen(stored, path), expected);
    }

    void afterReopen_data()
    {
        // The item number counts from 1, so 5 is the last slot and 6 must leave the list as it
        // was.
        QTest::addColumn<int>("k");
        QTest::addColumn<RecentList>("expected");
        QTest::newRow("item 1 leaves the list") << 1 << L("/a", "/b", "/c", "/d", "/e");
        QTest::newRow("item 2") << 2 << L("/b", "/a", "/c", "/d", "/e");
        QTest::newRow("item 5") << 5 << L("/e", "/a", "/b", "/c", "/d");
        QTest::newRow("no such item") << 6 << L("/a", "/b", "/c", "/d", "/e");
    }
    void afterReopen()
    {
        QFETCH(int, k);
        QFETCH(RecentList, expected);
        QCOMPARE(RecentAfterReopen(L("/a", "/b", "/c", "/d", "/e"), k), expected);
    }

    void keys()
    {
        QCOMPARE(Key::Rireki(0), QStringLiteral("Rireki(0)"));
        QCOMPARE(Key::Rireki(4), QStringLiteral("Rireki(4)"));
        QCOMPARE(SectionOfKey(Key::Rireki(0)), QStringLiteral("FilesHistory"));
    }
};

QTEST_GUILESS_MAIN(TestRecentList)
#include "test_recentlist.moc"
