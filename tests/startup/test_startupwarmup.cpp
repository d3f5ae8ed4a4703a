// The font configuration read ahead: started before the application object,
// as the program does, finished before the first question about fonts, after
// which Qt lists the installed fonts as ever; finishing again, or leaving it
// to the destructor, is harmless.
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
        StartupWarmup late;
        StartupWarmup finished;
        finished.finish();
        finished.finish();
    }
};

int main(int argc, char **argv)
{
    // As RunProgram: the warm-up first, the application object while it runs.
    StartupWarmup warmup;
    QGuiApplication app(argc, argv);
    warmup.finish();
    TestStartupWarmup test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_startupwarmup.moc"
