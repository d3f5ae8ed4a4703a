// The font substitutions and the desktop launcher.

#include "platform/DesktopLauncher.h"
#include "platform/Fonts.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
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
        QTest::newRow("ＭＳ 明朝") << "ＭＳ 明朝"
                                   << "IPAMincho";
        QTest::newRow("ＭＳ Ｐ明朝") << "ＭＳ Ｐ明朝"
                                     << "IPAPMincho";
        QTest::newRow("ＭＳ ゴシック") << "ＭＳ ゴシック"
                                       << "IPAGothic";
        QTest::newRow("MS UI Gothic") << "MS UI Gothic"
                                      << "IPAPGothic";
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
    }
    void windowsFontNames()
    {
        QFETCH(QString, asked);
        QFETCH(QString, installed);
        QCOMPARE(QFontInfo(QFont(asked)).family(), installed);
    }

    // The stand-in is named as the font database spells it (Qt keeps the
    // substitutes in lower case, and a family it does not find by that name
    // costs a search through every installed font).
    void installedStandIn_data()
    {
        QTest::addColumn<QString>("windowsName");
        QTest::addColumn<QString>("standIn");
        QTest::newRow("MS UI Gothic") << "MS UI Gothic"
                                      << "IPAPGothic";
        QTest::newRow("ＭＳ 明朝") << "ＭＳ 明朝"
                                   << "IPAMincho";
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
        QTest::newRow("no substitutes") << "No Such Family"
                                        << "No Such Family";
        QTest::newRow("a stand-in itself") << "IPAMincho"
                                           << "IPAMincho";
    }
    void installedStandIn()
    {
        QFETCH(QString, windowsName);
        QFETCH(QString, standIn);
        QCOMPARE(InstalledStandIn(windowsName), standIn);
    }

    void standInSkipsAFamilyThatIsNotInstalled()
    {
        QFont::insertSubstitutions(QStringLiteral("Test Windows Face"),
                                   {QStringLiteral("No Such Family"), QStringLiteral("IPAGothic")});
        QCOMPARE(InstalledStandIn(QStringLiteral("Test Windows Face")), QStringLiteral("IPAGothic"));
        QFont::removeSubstitutions(QStringLiteral("Test Windows Face"));
    }

    // A window's font of a Windows name is asked for by its stand-in's name
    // (one family, so no fallback search), at the size given or none, and
    // shows the same face as the Windows name does through the substitutions.
    void windowsFontIsAskedForByItsStandIn_data()
    {
        QTest::addColumn<QString>("windowsName");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<QString>("standIn");
        QTest::newRow("ＭＳ ゴシック 11") << "ＭＳ ゴシック" << 11.0 << "IPAGothic";
        QTest::newRow("ＭＳ ゴシック 11.25") << "ＭＳ ゴシック" << 11.25 << "IPAGothic";
        QTest::newRow("ＭＳ 明朝, no size") << "ＭＳ 明朝" << 0.0 << "IPAMincho";
        QTest::newRow("MS UI Gothic 9") << "MS UI Gothic" << 9.0 << "IPAPGothic";
        QTest::newRow("no substitutes") << "No Such Family" << 10.0 << "No Such Family";
    }
    void windowsFontIsAskedForByItsStandIn()
    {
        QFETCH(QString, windowsName);
        QFETCH(qreal, points);
        QFETCH(QString, standIn);
        const QFont f = WindowsFont(windowsName, points);
        QCOMPARE(f.families(), QStringList{standIn});
        if (points > 0)
            QCOMPARE(f.pointSizeF(), points);
        else
            QVERIFY(!(f.resolveMask() & QFont::SizeResolved));
        QFont byName(windowsName);
        if (points > 0)
            byName.setPointSizeF(points);
        QCOMPARE(QFontInfo(f).family(), QFontInfo(byName).family());
    }

    void defaultInterfaceFontIsTheStandInOfMsUiGothic()
    {
        const QFont before = QGuiApplication::font();
        InstallDefaultUiFont();
        const QFont ui = QGuiApplication::font();
        QGuiApplication::setFont(before);
        // One family only: every further one would have Qt look up fallbacks.
        QCOMPARE(ui.families(), QStringList{QStringLiteral("IPAPGothic")});
        QCOMPARE(ui.pointSize(), 9);
        QCOMPARE(QFontInfo(ui).family(), QStringLiteral("IPAPGothic"));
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
