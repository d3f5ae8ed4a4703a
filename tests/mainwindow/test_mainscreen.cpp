// The plain logic behind the main window: gradient bands, the window's
// place and the choice of picture editor.

#include "Fakes.h"
#include "shell/MainScreen.h"
#include "state/AppState.h"
#include "state/Appearance.h"
#include "state/WindowPlace.h"

#include <QTest>

// Calls free functions directly, without building a window: ApplyColourScheme fills the gradient
// fields of an AppState, GradientBands turns three colour components and an area into rectangles
// with colours, WindowTopLeft reads the stored position from the options, and ChooseEditorProgram
// picks a program through a launcher interface. Most inputs come from data tables whose expected
// values are worked out by hand. State and launcher are made anew inside the tests that use them,
// so rows do not influence one another.
class TestMainScreen : public QObject {
    Q_OBJECT
private slots:
    // Red and green stay constant from the top to the bottom of a scheme; only blue fades. For
    // scheme 0 the last band has 110 - 110 * 592 / 600 = 110 - 108 = 2.
    void schemeBands_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QColor>("top");
        QTest::addColumn<QColor>("bottom");
        // 600 pixels high: a step of 37, the last band starts at 592 with
        // blue - blue * 592 / 600.
        QTest::newRow("0 深海") << "0" << QColor(10, 50, 110) << QColor(10, 50, 2);
        QTest::newRow("1 夕焼け") << "1" << QColor(200, 100, 150) << QColor(200, 100, 2);
        QTest::newRow("2 青空") << "2" << QColor(50, 80, 130) << QColor(50, 80, 2);
        // Blue ends at 3 here, not 2: 200 * 592 / 600 is 197 in whole numbers. The red of 300 must
        // be limited before it reaches QColor, which accepts 0 to 255.
        QTest::newRow("3 レモン, 300 drawn as 255") << "3" << QColor(255, 255, 200) << QColor(255, 255, 3);
        // Scheme 4 sets no gradient, so a fresh AppState keeps zero in all three components, and
        // black minus any share of zero blue is black in the last band too.
        QTest::newRow("4 leaves the start-up black") << "4" << QColor(0, 0, 0) << QColor(0, 0, 0);
        QTest::newRow("unknown value leaves black") << "7" << QColor(0, 0, 0) << QColor(0, 0, 0);
    }
    void schemeBands()
    {
        QFETCH(QString, scheme);
        QFETCH(QColor, top);
        QFETCH(QColor, bottom);
        AppState state;
        ApplyColourScheme(state, scheme);
        const QList<GradientBand> bands = GradientBands(800, 600, state.GradRed, state.GradGreen, state.GradBlue);
        // Bands start at 0, 37, 74 and so on up to 16 * 37 = 592; the next start, 629, lies beyond
        // the 600 pixels.
        QCOMPARE(bands.size(), 17);
        QCOMPARE(bands.first().colour, top);
        QCOMPARE(bands.last().colour, bottom);
    }

    // Built from two corner points, a QRect includes both of them. Band i runs from i * 37 - 1 to
    // (i + 1) * 37, so neighbours overlap and no gap can show between them.
    void bandGeometry()
    {
        const QList<GradientBand> bands = GradientBands(800, 600, 10, 50, 110);
        // Each band reaches one pixel past its neighbours, and past the left edge.
        QCOMPARE(bands[0].rect, QRect(QPoint(-1, -1), QPoint(800, 37)));
        QCOMPARE(bands[1].rect, QRect(QPoint(-1, 36), QPoint(800, 74)));
        // Band 16 ends at 17 * 37 = 629, below the 600 pixel area; the bands are not cut to the
        // height.
        QCOMPARE(bands.last().rect, QRect(QPoint(-1, 591), QPoint(800, 629)));
        // Blue falls by whole-number division: 110 - 110 * 37 / 600 = 110 - 6.
        QCOMPARE(bands[1].colour, QColor(10, 50, 104));
    }

    // The step is the rounded height divided by 16, but at least 1: for 15 pixels the division
    // gives 0, and a loop with that step would not advance. Starts run up to and including the
    // height, so 15 pixels give the 16 starts 0 to 15.
    void shortAreaStillEnds_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("count");
        QTest::newRow("15 px: one-pixel steps") << 15.0 << 16;
        QTest::newRow("1 px") << 1.0 << 2;
        QTest::newRow("rounded to 0: nothing to paint") << 0.4 << 0;
        QTest::newRow("16 px: steps of 1") << 16.0 << 17;
        // Tells rounding from cutting off: 32 / 16 is a step of 2 and gives 17 starts, 0 to 32,
        // while 31 would give a step of 1 and 32 starts.
        QTest::newRow("fraction rounds up") << 31.6 << 17;
    }
    void shortAreaStillEnds()
    {
        QFETCH(double, height);
        QFETCH(int, count);
        QCOMPARE(GradientBands(100, height, 10, 50, 110).size(), count);
    }

    // Covers both sides of the limits: 255 and 0 pass unchanged, 256 and -4 are the kind of values
    // that must be pulled back.
    void clamp_data()
    {
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        QTest::newRow("300") << 300 << 255;
        QTest::newRow("256") << 256 << 255;
        QTest::newRow("255") << 255 << 255;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("-4") << -4 << 0;
    }
    void clamp()
    {
        QFETCH(int, in);
        QFETCH(int, out);
        QCOMPARE(ClampComponent(in), out);
    }

    // Centring takes half the space left over: (28800 - 12000) / 2 = 8400 and (16200 - 9000) / 2 =
    // 3600.
    void position_data()
    {
        QTest::addColumn<QString>("center");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QPointF>("expected");
        // Screen 28800 × 16200 twips (1920 × 1080), window 12000 × 9000.
        QTest::newRow("centred whatever S_Left says") << "1"
                                                      << "3000"
                                                      << "1500" << QPointF(8400, 3600);
        QTest::newRow("stored position") << "0"
                                         << "3000"
                                         << "1500" << QPointF(3000, 1500);
        // Stored values are neither rounded nor pulled onto the screen: the fraction and the
        // negative top come back as they are.
        QTest::newRow("stored fraction") << "0"
                                         << "1687.5"
                                         << "-120" << QPointF(1687.5, -120);
        QTest::newRow("empty OptCenter uses the stored one") << ""
                                                             << "45"
                                                             << "60" << QPointF(45, 60);
        // Both a word and an empty text give 0, so a damaged setting puts the window at the corner
        // instead of failing.
        QTest::newRow("not a number reads as 0") << "0"
                                                 << "abc"
                                                 << "" << QPointF(0, 0);
    }
    void position()
    {
        QFETCH(QString, center);
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(QPointF, expected);
        AppState state;
        state.options.setText(Key::OptCenter(0), center);
        state.options.setText(Key::S_Left, left);
        state.options.setText(Key::S_Top, top);
        // The 'S' goes with the S_Left and S_Top keys filled above. Both sizes are in twips, like
        // the stored texts.
        QCOMPARE(WindowTopLeft(state, 'S', QSizeF(28800, 16200), QSizeF(12000, 9000)), expected);
    }

    // With optEdit "0" the second option is a program name to look up; with "1" it is a full path
    // that must exist. An empty expected value means that no program was chosen.
    void editorChoice_data()
    {
        QTest::addColumn<QString>("optEdit");
        QTest::addColumn<QString>("optEdit2");
        QTest::addColumn<QStringList>("onPath"); // name=path
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("expected");
        QTest::newRow("stock name: first paint program found")
            << "0"
            << "MSPAINT.EXE" << QStringList{"pinta=/usr/bin/pinta", "gimp=/usr/bin/gimp"} << QStringList{}
            << "/usr/bin/pinta";
        // The order of preference belongs to ChooseEditorProgram, not to the launcher's entries:
        // gimp is listed first here and kolourpaint still wins.
        QTest::newRow("stock name: kolourpaint first")
            << "0"
            << "MSPAINT.EXE" << QStringList{"gimp=/usr/bin/gimp", "kolourpaint=/usr/bin/kolourpaint"} << QStringList{}
            << "/usr/bin/kolourpaint";
        QTest::newRow("stock name in lower case")
            << "0"
            << "mspaint.exe" << QStringList{"mtpaint=/usr/bin/mtpaint"} << QStringList{} << "/usr/bin/mtpaint";
        QTest::newRow("stock name: nothing installed") << "0"
                                                       << "MSPAINT.EXE" << QStringList{} << QStringList{} << "";
        QTest::newRow("named program on PATH")
            << "0"
            << "mypaint" << QStringList{"mypaint=/usr/local/bin/mypaint"} << QStringList{} << "/usr/local/bin/mypaint";
        // Only the stock name falls back to other paint programs. A name the user chose is used or
        // nothing is, even with gimp installed.
        QTest::newRow("named program missing")
            << "0"
            << "mypaint" << QStringList{"gimp=/usr/bin/gimp"} << QStringList{} << "";
        QTest::newRow("empty name") << "0"
                                    << "" << QStringList{"gimp=/usr/bin/gimp"} << QStringList{} << "";
        QTest::newRow("full path that exists") << "1"
                                               << "/opt/paint/bin/paint" << QStringList{}
                                               << QStringList{"/opt/paint/bin/paint"} << "/opt/paint/bin/paint";
        QTest::newRow("full path missing")
            << "1"
            << "/opt/paint/bin/paint" << QStringList{"gimp=/usr/bin/gimp"} << QStringList{} << "";
        // gimp is on the PATH but is not an existing path, so with "1" the lookup by name must not
        // be tried.
        QTest::newRow("full path, not looked up on PATH")
            << "1"
            << "gimp" << QStringList{"gimp=/usr/bin/gimp"} << QStringList{} << "";
    }
    void editorChoice()
    {
        QFETCH(QString, optEdit);
        QFETCH(QString, optEdit2);
        QFETCH(QStringList, onPath);
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        FakeLauncher launcher;
        // Splits at the first "=": the name becomes the key and everything after it the path.
        for (const QString &pair : onPath)
            launcher.onPath.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        for (const QString &p : existing)
            launcher.existing.insert(p);
        QCOMPARE(ChooseEditorProgram(optEdit, optEdit2, launcher).program, expected);
    }
};

QTEST_MAIN(TestMainScreen)
#include "test_mainscreen.moc"
