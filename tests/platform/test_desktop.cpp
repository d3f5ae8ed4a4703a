// The font substitutions and the desktop launcher.

#include "platform/DesktopLauncher.h"
#include "platform/Fonts.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void windowsFontNames_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("installed");
        QTest::newRow("ＭＳ 明朝") << "ＭＳ 明朝" << "IPAMincho";
        QTest::newRow("ＭＳ Ｐ明朝") << "ＭＳ Ｐ明朝" << "IPAPMincho";
        QTest::newRow("ＭＳ ゴシック") << "ＭＳ ゴシック" << "IPAGothic";
        QTest::newRow("MS UI Gothic") << "MS UI Gothic" << "IPAPGothic";
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
    }
    void windowsFontNames()
    {
        QFETCH(QString, asked);
        QFETCH(QString, installed);
        QCOMPARE(QFontInfo(QFont(asked)).family(), installed);
    }

    void findOnPath()
    {
        DesktopLauncher l;
        QVERIFY(l.findOnPath(QStringLiteral("sh")).endsWith(QLatin1String("/sh")));
        QCOMPARE(l.findOnPath(QStringLiteral("no-such-program-here")), QString());
        QCOMPARE(l.findOnPath(QString()), QString());
        QVERIFY(l.fileExists(QStringLiteral("/bin/sh")));
        QVERIFY(!l.fileExists(QString()));
    }

    void startsProgramsWithoutAShell()
    {
        QTemporaryDir tmp;
        const QString marker = tmp.filePath(QStringLiteral("ran"));
        DesktopLauncher l;
        QVERIFY(l.startDetached(QStringLiteral("/bin/true")));
        QVERIFY(!l.startDetached(QString()));
        QVERIFY(!l.startDetached(tmp.filePath(QStringLiteral("missing"))));
        // A setting that holds a command line is a file name, not a command.
        QVERIFY(!l.startDetached(QStringLiteral("/bin/true; touch ") + marker));
        QTest::qWait(200);
        QVERIFY(!QFile::exists(marker));
    }
};

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
