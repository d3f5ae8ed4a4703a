// The splash and the main window open without loading an image-format plugin
// (or the SVG library those bring in): their pictures are read as PNG by name
// and the style draws the toolbar's extension arrow. Its own process, so that
// nothing else has loaded them first.
#include "FileBytes.h"
#include "TestContext.h"
#include "platform/Fonts.h"
#include "platform/ui/ProgramStyle.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/SplashWindow.h"
#include "state/StatusTexts.h"

#include <QApplication>
#include <QTest>

static void InitResources() { Q_INIT_RESOURCE(potoran); }

class TestFirstWindowPlugins : public QObject {
    Q_OBJECT
private slots:
    void firstWindowsLoadNoImagePlugin()
    {
        InitResources();
        QApplication::setStyle(new ProgramStyle);
        InstallFontSubstitutions();
        InstallDefaultUiFont();
        {
            SplashWindow splash;
            splash.show();
            QVERIFY(QTest::qWaitForWindowExposed(&splash));
            splash.finish();
        }
        TestContext t;
        BuildStatusTexts(t.state, t.clock.now());
        MainWindow w(t.ctx);
        t.ctx.main = &w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QByteArray mapped;
        QVERIFY(ReadBytes(QStringLiteral("/proc/self/maps"), mapped));
        QVERIFY2(!mapped.contains("/plugins/imageformats/"), "an image-format plugin was loaded");
        QVERIFY2(!mapped.contains("libQt6Svg"), "the SVG library was loaded");
        w.setEndProgram([] {});
    }
};

QTEST_MAIN(TestFirstWindowPlugins)
#include "test_firstwindowplugins.moc"
