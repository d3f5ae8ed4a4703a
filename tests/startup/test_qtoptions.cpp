// Qt's own options on the command line: the real program hands them to Qt
// (-platform decides whether it can start at all) and ignores any other text;
// -style and QT_STYLE_OVERRIDE choose the style that the program's style is
// drawn over, and -reverse turns the layout.
//
// The style is read in a child process of this test (its first argument
// "style-probe"), since each process makes one application and reads the
// command line and the environment once.
#include "platform/ui/ProgramStyle.h"
#include "shell/ui/StartUp.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

// The child: the application from the given command line, set up as
// start-up sets it up, and what came of it on stdout.
int StyleProbe(int argc, char **argv)
{
    QApplication app(argc, argv);
    SetUpApplication();
    const auto *style = dynamic_cast<const ProgramStyle *>(QApplication::style());
    QTextStream out(stdout);
    out << (style ? style->baseStyle()->name() : QStringLiteral("not the program's style")) << '\n'
        << (QGuiApplication::layoutDirection() == Qt::RightToLeft ? "right-to-left" : "left-to-right") << '\n'
        << QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')) << '\n'
        << QGuiApplication::desktopFileName() << '\n';
    return 0;
}

QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_STYLE_OVERRIDE"})
        env.remove(QString::fromLatin1(name));
    return env;
}

} // namespace

class TestQtOptions : public QObject {
    Q_OBJECT
private slots:
    void styleAndDirection_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("override"); // QT_STYLE_OVERRIDE; "" unset
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("left"); // the text Qt leaves on the command line
        QTest::newRow("nothing named") << QStringList() << ""
                                       << "fusion"
                                       << "left-to-right"
                                       << "";
        QTest::newRow("-style") << QStringList{"-style", "windows"} << ""
                                << "windows"
                                << "left-to-right"
                                << "";
        QTest::newRow("QT_STYLE_OVERRIDE") << QStringList() << "Windows"
                                           << "windows"
                                           << "left-to-right"
                                           << "";
        QTest::newRow("-style before QT_STYLE_OVERRIDE") << QStringList{"-style", "fusion"} << "windows"
                                                         << "fusion"
                                                         << "left-to-right"
                                                         << "";
        QTest::newRow("unknown style") << QStringList{"-style", "nosuchstyle"} << ""
                                       << "fusion"
                                       << "left-to-right"
                                       << "";
        QTest::newRow("-reverse and other text") << QStringList{"1年1組.MEM", "-reverse", "--help"} << ""
                                                 << "fusion"
                                                 << "right-to-left"
                                                 << "1年1組.MEM --help";
    }
    void styleAndDirection()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, override);
        QFETCH(QString, base);
        QFETCH(QString, direction);
        QFETCH(QString, left);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("QT_STYLE_OVERRIDE"));
        if (!override.isEmpty())
            env.insert(QStringLiteral("QT_STYLE_OVERRIDE"), override);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("style-probe")} + args);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), base);
        QCOMPARE(lines.value(1), direction);
        QCOMPARE(lines.value(2), left);
        // The desktop entry the windows belong to.
        QCOMPARE(lines.value(3), QStringLiteral("potoran"));
    }

    // The real program with no display to show on: -platform offscreen on
    // its command line lets it start (it makes and seeds its data folder and
    // keeps running) in spite of the text beside it; without the option it
    // cannot start.
    void programHandsPlatformToQt()
    {
        QTemporaryDir home;
        QProcessEnvironment env = WithoutDisplay();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));

        QProcess without;
        without.setProcessEnvironment(env);
        without.setWorkingDirectory(home.path());
        without.start(QStringLiteral(POTORAN_BIN), {QStringLiteral("extra")});
        QVERIFY(without.waitForFinished(60000));
        QVERIFY(without.exitStatus() != QProcess::NormalExit || without.exitCode() != 0);
        QVERIFY(!QFile::exists(home.filePath(QStringLiteral("Documents/POTORAN/TEN.BMP"))));

        QProcess with;
        with.setProcessEnvironment(env);
        with.start(QStringLiteral(POTORAN_BIN), {QStringLiteral("3年2組.MEM"), QStringLiteral("-platform"),
                                                 QStringLiteral("offscreen"), QStringLiteral("--version")});
        QVERIFY(with.waitForStarted());
        const QString seeded = home.filePath(QStringLiteral("Documents/POTORAN/TEN.BMP"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(seeded) || with.state() == QProcess::NotRunning, 60000);
        // Still running a moment later: nothing on the line made it stop.
        QTest::qWait(500);
        const bool running = with.state() == QProcess::Running;
        with.kill();
        with.waitForFinished();
        QVERIFY2(running, qPrintable(QString::fromUtf8(with.readAllStandardError())));
        QVERIFY(QFile::exists(seeded));
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "style-probe") == 0)
        return StyleProbe(argc - 1, argv + 1);
    QCoreApplication app(argc, argv);
    TestQtOptions test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_qtoptions.moc"
