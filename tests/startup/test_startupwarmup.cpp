// The start-up warm-up in the order the program calls it: made before the
// application object, told when that exists, finished before it goes. Qt then
// lists the installed fonts as ever, and a warm-up left to its destructor at
// either stage waits for its thread instead of leaving it running.
#include "platform/StartupWarmup.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QTest>

class TestStartupWarmup : public QObject {
    Q_OBJECT
private slots:
    void fontsAreListedAfterTheWarmup()
    {
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("IPAPGothic")));
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("IPAPMincho")));
    }

    void aWarmupLeftToItsDestructorFinishes()
    {
        {
            StartupWarmup configurationOnly;
        }
        {
            StartupWarmup withBus;
            withBus.applicationReady();
        }
        StartupWarmup finished;
        finished.applicationReady();
        finished.finish();
        finished.finish();
    }
};

int main(int argc, char **argv)
{
    // As RunProgram does it.
    StartupWarmup warmup;
    QGuiApplication app(argc, argv);
    warmup.applicationReady();
    warmup.finish();
    TestStartupWarmup test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_startupwarmup.moc"
