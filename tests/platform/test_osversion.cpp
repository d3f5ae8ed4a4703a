/*
 * Checks the table that turns a platform with its major and minor numbers into a system name,
 * where an empty string means that the system has no name here. The rows of table_data pass one at
 * a time through table, and the call without arguments is checked against the system the test runs
 * on.
 */
#include "platform/OsVersion.h"

#include <QTest>

Q_DECLARE_METATYPE(OsPlatform)

class TestOsVersion : public QObject {
    Q_OBJECT
private slots:
    void table_data()
    {
        QTest::addColumn<OsPlatform>("platform");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("name");
        const OsPlatform w9x = OsPlatform::Windows9x, nt = OsPlatform::WindowsNT, other = OsPlatform::Other;
        QTest::newRow("95") << w9x << 4 << 0 << "Windows 95";
        QTest::newRow("98") << w9x << 4 << 10 << "Windows 98";
        QTest::newRow("Me") << w9x << 4 << 90 << "Windows Me";
        // A 9x major other than 4 is no obstacle: 7.10 gets the same name as 4.10.
        QTest::newRow("9x, other major") << w9x << 7 << 10 << "Windows 98";
        QTest::newRow("NT 4.0") << nt << 4 << 0 << "Windows NT";
        QTest::newRow("NT 4.1") << nt << 4 << 1 << "Windows NT";
        QTest::newRow("2000") << nt << 5 << 0 << "Windows 2000";
        QTest::newRow("XP") << nt << 5 << 1 << "Windows XP";
        QTest::newRow("XP x64 / Server 2003") << nt << 5 << 2 << "Windows XP";
        QTest::newRow("Vista") << nt << 6 << 0 << "Windows Vista";
        QTest::newRow("7 is not named") << nt << 6 << 1 << "";
        QTest::newRow("8 is not named") << nt << 6 << 2 << "";
        // NT numbers outside the usual ones share no single fallback: 10.0 takes the name of 5.0
        // and 3.51 that of 5.1, while 6.1 and 6.2 stay unnamed.
        QTest::newRow("NT 10.0") << nt << 10 << 0 << "Windows 2000";
        QTest::newRow("NT 3.51") << nt << 3 << 51 << "Windows XP";
        QTest::newRow("Linux") << other << 6 << 1 << "";
        // The numbers count only together with the platform: 5.1 is Windows XP on NT and has no
        // name here.
        QTest::newRow("other, 5.1") << other << 5 << 1 << "";
    }
    void table()
    {
        QFETCH(OsPlatform, platform);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, name);
        QCOMPARE(SystemVersionName(platform, major, minor), name);
    }
    void thisSystemIsNotXp()
    {
        // On Linux no window gets the XP extra height.
        QCOMPARE(SystemVersionName(), QString());
    }
};

QTEST_GUILESS_MAIN(TestOsVersion)
#include "test_osversion.moc"
