/*
 * Checks the countdown window from its wait-time option through its pictures to its closing. The
 * tests set options in a fresh TestContext, build a CountdownWindow on it and, where the display
 * matters, call prepare() and show(). Most then call tick() by hand, so no real seconds pass; the
 * last test lets the timer run inside ShowModal(). The test pictures are solid colours, one for
 * each option key, so the displayed colour can be turned back into the key it came from and a
 * whole run compared as a list of keys.
 */
#include "FileBytes.h"
#include "HostileFiles.h"
#include "TestContext.h"
#include "engine/Countdown.h"
#include "engine/ui/CountdownWindow.h"
#include "settings/KeyTable.h"
#include "state/ui/Modal.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// Index n belongs to Key::Koma(n), so ONE.BMP is Koma(0), the last picture of a countdown, and
// TEN.BMP is Koma(9), the first of a full one.
const QStringList DefaultNames{"ONE.BMP", "TWO.BMP",   "THREE.BMP", "FOUR.BMP", "FIVE.BMP",
                               "SIX.BMP", "SEVEN.BMP", "EIGHT.BMP", "NINE.BMP", "TEN.BMP"};

// Hues 36 degrees apart, 0 to 324 for n = 0 to 9, keep the ten colours distinct. Full saturation
// keeps them all apart from the white of an empty picture control.
QColor ColourOf(int n) { return QColor::fromHsv(n * 36, 255, 200); }

// Koma(0..9) as the defaults, each a small picture of its own colour.
void MakePictures(TestContext &t)
{
    for (int n = 0; n < 10; ++n) {
        t.state.options.setText(Key::Koma(n), DefaultNames[n]);
        QImage img(8, 6, QImage::Format_RGB32);
        // One flat colour means that any single pixel identifies the picture, even after it has
        // been stretched.
        img.fill(ColourOf(n));
        QVERIFY(img.save(t.path(DefaultNames[n]), "BMP"));
    }
}

// What the picture control shows: the colour of its picture, or "white" with none.
QString Shown(const CountdownWindow &w)
{
    const QPixmap pm = w.picture()->pixmap();
    if (pm.isNull())
        return QStringLiteral("white");
    // The pixel is matched exactly, which works because BMP stores these colours without loss.
    const QColor c = pm.toImage().pixelColor(0, 0);
    for (int n = 0; n < 10; ++n)
        if (c.rgb() == ColourOf(n).rgb())
            return Key::Koma(n);
    // A colour outside the set comes back as its hex name, so a failed comparison prints what was
    // really on display.
    return c.name();
}

} // namespace

// Each private slot is a test. A slot named with _data fills the table for the slot of the same
// name without it, which fetches its columns by name and type, so a renamed or retyped column must
// change in both.
class TestCountdown : public QObject {
    Q_OBJECT
private slots:
    void pictureCount_data()
    {
        QTest::addColumn<QString>("waitTime");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("step");
        QTest::newRow("10") << "10" << 10 << 1;
        // The step is 11 minus the count: 3 pictures start at 8, 7 at 4 and 10 at 1. A count of 0
        // is the exception and gives step 0, not 11.
        QTest::newRow("3") << "3" << 3 << 8;
        QTest::newRow("1") << "1" << 1 << 10;
        QTest::newRow("0") << "0" << 0 << 0;
        QTest::newRow("11 clamps") << "11" << 10 << 1;
        // This value does not fit in 32 bits, so the row shows that the number is clamped to 10
        // and neither wraps nor turns into 0 as unreadable text does.
        QTest::newRow("99999999999 clamps") << "99999999999" << 10 << 1;
        QTest::newRow("-1 clamps") << "-1" << 0 << 0;
        QTest::newRow("not a number") << "abc" << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0;
        QTest::newRow("leading blank") << " 7" << 7 << 4;
        // The fraction is cut off, not rounded: 3.9 counts as 3.
        QTest::newRow("fraction") << "3.9" << 3 << 8;
    }
    void pictureCount()
    {
        QFETCH(QString, waitTime);
        QFETCH(int, count);
        QFETCH(int, step);
        TestContext t;
        t.state.options.setText(Key::WaitTime, waitTime);
        QCOMPARE(t.state.options.inRange(Key::WaitTime), count);
        CountdownWindow w(t.ctx);
        // Neither prepare() nor show() has run here, so the starting step has to be set by
        // construction alone. The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(int(w.step()), step);
    }

    void sequence_data()
    {
        QTest::addColumn<QString>("waitTime");
        QTest::addColumn<QStringList>("shown"); // after each tick before the closing one
        // The keys run downwards because the count does: a wait of 3 shows Koma(2), Koma(1) and
        // Koma(0), and a fourth tick closes the window.
        QTest::newRow("3") << "3" << QStringList{Key::Koma(2), Key::Koma(1), Key::Koma(0)};
        QTest::newRow("0") << "0" << QStringList{};
        QTest::newRow("10") << "10"
                            << QStringList{Key::Koma(9), Key::Koma(8), Key::Koma(7), Key::Koma(6), Key::Koma(5),
                                           Key::Koma(4), Key::Koma(3), Key::Koma(2), Key::Koma(1), Key::Koma(0)};
        QTest::newRow("25 counts as 10")
            << "25" << QStringList{Key::Koma(9), Key::Koma(8), Key::Koma(7), Key::Koma(6), Key::Koma(5),
                                   Key::Koma(4), Key::Koma(3), Key::Koma(2), Key::Koma(1), Key::Koma(0)};
        QTest::newRow("x counts as 0") << "x" << QStringList{};
    }
    void sequence()
    {
        QFETCH(QString, waitTime);
        QFETCH(QStringList, shown);
        TestContext t;
        MakePictures(t);
        t.state.options.setText(Key::WaitTime, waitTime);
        t.state.options.setText(Key::OptWsize, QStringLiteral("0"));
        CountdownWindow w(t.ctx);
        w.prepare();
        w.show();
        QVERIFY(w.timer()->isActive());
        QCOMPARE(w.timer()->interval(), 1000);
        QCOMPARE(Shown(w), QStringLiteral("white")); // until the first tick
        QStringList seen;
        // The longest run needs 11 ticks, ten pictures and the closing one. The limit of 12 ends
        // the loop even if the window never closes, and the visibility check below then fails.
        for (int tick = 1; tick <= 12 && w.isVisible(); ++tick) {
            w.tick();
            // The closing tick hides the window and adds nothing, so the list holds one entry for
            // each picture tick. With a count of 0 the first tick closes and the list stays empty.
            if (w.isVisible())
                seen << Shown(w);
        }
        QCOMPARE(seen, shown);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.timer()->isActive());
        if (!shown.isEmpty())
            QCOMPARE(w.shownFile(), QStringLiteral("ONE.BMP"));
    }

    // A missing file, one that is not a picture, or one that is no file to
    // read (refused at once) keeps the last picture.
    void missingPictures_data()
    {
        // A plain name is deleted, while the two prefixes replace the file with something that
        // exists but cannot serve as a picture.
        QTest::addColumn<QStringList>("remove"); // "!name": not a picture; "<kind>name": a Hostile thing
        QTest::addColumn<QStringList>("shown");
        // The second tick asks for TWO, cannot have it and leaves THREE on display, hence Koma(2)
        // twice. The count still advances, so the third tick shows ONE.
        QTest::newRow("TWO missing") << QStringList{"TWO.BMP"}
                                     << QStringList{Key::Koma(2), Key::Koma(2), Key::Koma(0)};
        QTest::newRow("TWO a pipe") << QStringList{"<pipe>TWO.BMP"}
                                    << QStringList{Key::Koma(2), Key::Koma(2), Key::Koma(0)};
        QTest::newRow("TWO a link to a device")
            << QStringList{"<device>TWO.BMP"} << QStringList{Key::Koma(2), Key::Koma(2), Key::Koma(0)};
        QTest::newRow("TWO a folder") << QStringList{"<folder>TWO.BMP"}
                                      << QStringList{Key::Koma(2), Key::Koma(2), Key::Koma(0)};
        QTest::newRow("TWO a sparse giant")
            << QStringList{"<sparse>TWO.BMP"} << QStringList{Key::Koma(2), Key::Koma(2), Key::Koma(0)};
        // THREE is the first picture of this countdown, so there is no earlier one to keep and the
        // control stays white for that tick.
        QTest::newRow("THREE missing") << QStringList{"THREE.BMP"} << QStringList{"white", Key::Koma(1), Key::Koma(0)};
        QTest::newRow("all missing") << DefaultNames << QStringList{"white", "white", "white"};
        QTest::newRow("ONE not a picture")
            << QStringList{"!ONE.BMP"} << QStringList{Key::Koma(2), Key::Koma(1), Key::Koma(1)};
    }
    void missingPictures()
    {
        QFETCH(QStringList, remove);
        QFETCH(QStringList, shown);
        TestContext t;
        MakePictures(t);
        const QMap<QString, Hostile> kinds{{"<pipe>", Hostile::Pipe},
                                           {"<device>", Hostile::DeviceLink},
                                           {"<folder>", Hostile::Folder},
                                           {"<sparse>", Hostile::SparseGiant}};
        QStringList files;
        for (const QString &r : remove) {
            if (r.startsWith(QLatin1Char('!'))) {
                // The file is overwritten, not removed, so it can still be opened and only
                // decoding it as a picture fails.
                QVERIFY(WriteBytes(t.path(r.mid(1)), "this is no picture"));
            } else if (r.startsWith(QLatin1Char('<'))) {
                // The kind keeps its angle brackets to match the map's keys: "<pipe>TWO.BMP"
                // splits into "<pipe>" and "TWO.BMP".
                const QString kind = r.left(r.indexOf(QLatin1Char('>')) + 1);
                // The picture made earlier has to go first, since the replacement takes the same
                // path.
                QVERIFY(QFile::remove(t.path(r.mid(kind.size()))));
                QVERIFY(MakeHostile(kinds.value(kind), t.path(r.mid(kind.size()))));
                files << t.path(r.mid(kind.size()));
            } else {
                QVERIFY(QFile::remove(t.path(r)));
            }
        }
        t.state.options.setText(Key::WaitTime, QStringLiteral("3"));
        t.state.options.setText(Key::OptWsize, QStringLiteral("0"));
        CountdownWindow w(t.ctx);
        w.prepare();
        w.show();
        QStringList seen;
        for (int tick = 1; tick <= 3; ++tick) {
            // Opening a pipe that has no writer can block for good, so each tick runs under
            // DoneAtOnce(), which is also given the paths of the replaced files.
            const bool atOnce = DoneAtOnce(files, [&] { w.tick(); });
            QVERIFY2(atOnce, "a picture is refused at once");
            QVERIFY(w.isVisible());
            seen << Shown(w);
        }
        QCOMPARE(seen, shown);
        w.tick();
        QVERIFY(!w.isVisible());
        // A picture that fails to load is passed over silently: no message box may interrupt the
        // countdown.
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    void looks_data()
    {
        QTest::addColumn<QString>("wsize");
        QTest::addColumn<QSize>("size");
        QScreen *screen = QGuiApplication::primaryScreen();
        const QRect g = screen->geometry();
        // Moving the origin to the screen's own corner makes the sums below hold for a screen that
        // does not start at 0,0.
        const QRect a = screen->availableGeometry().translated(-g.topLeft());
        // The size reaches from the screen's corner to the far edge of the work area. On a 1920 x
        // 1080 screen, a 40-pixel panel at the bottom gives 1920 x 1040, but one at the top still
        // gives 1920 x 1080.
        const QSize work(a.x() + a.width(), a.y() + a.height());
        QTest::newRow("VGA") << "0" << QSize(640, 480);
        QTest::newRow("SVGA") << "1" << QSize(800, 600);
        QTest::newRow("XGA") << "2" << QSize(1024, 768);
        QTest::newRow("screen 3") << "3" << work;
        QTest::newRow("screen other") << "" << work;
    }
    void looks()
    {
        QFETCH(QString, wsize);
        QFETCH(QSize, size);
        TestContext t;
        MakePictures(t);
        t.state.options.setText(Key::WaitTime, QStringLiteral("10"));
        t.state.options.setText(Key::OptWsize, wsize);
        CountdownWindow w(t.ctx);
        w.prepare();
        w.show();
        QCOMPARE(w.objectName(), QStringLiteral("WAIT"));
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w.cursor().shape(), Qt::WaitCursor);
        // The picture size times 15 twips, the border included: no window
        // frame around it, not resizable.
        QCOMPARE(w.size(), size);
        QCOMPARE(w.minimumSize(), size);
        QCOMPARE(w.maximumSize(), size);
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        // One pixel is left on every side for the border: a 640 x 480 window holds a 638 x 478
        // picture starting at 1,1.
        QCOMPARE(w.picture()->geometry(), QRect(QPoint(1, 1), size - QSize(2, 2)));
        QCOMPARE(w.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
        QImage before = w.grab().toImage();
        QCOMPARE(before.pixelColor(size.width() / 2, size.height() / 2).rgb(), QColor(Qt::white).rgb());
        // The fixed single border: a black line all round.
        const int right = size.width() - 1, bottom = size.height() - 1;
        for (const QPoint p : {QPoint(0, 0), QPoint(right / 2, 0), QPoint(right, bottom / 2), QPoint(right, bottom),
                               QPoint(right / 2, bottom), QPoint(0, bottom / 2)})
            QCOMPARE(before.pixelColor(p).rgb(), QColor(Qt::black).rgb());
        // An 8 x 6 picture is stretched over the whole area inside it.
        w.tick();
        const QImage after = w.grab().toImage();
        // With a wait of 10 the first tick shows Koma(9). The two pixels tested are opposite
        // corners of the picture area, so a picture left at 8 x 6 would fail at the second.
        QCOMPARE(after.pixelColor(1, 1).rgb(), ColourOf(9).rgb());
        QCOMPARE(after.pixelColor(size.width() - 2, size.height() - 2).rgb(), ColourOf(9).rgb());
        QCOMPARE(after.pixelColor(right, bottom).rgb(), QColor(Qt::black).rgb());
    }

    // Nothing the user does closes it early.
    void ignoresTheWindowSystemsClose()
    {
        TestContext t;
        t.state.options.setText(Key::WaitTime, QStringLiteral("3"));
        CountdownWindow w(t.ctx);
        w.prepare();
        w.show();
        // close() returns false when the widget refuses the close event.
        QVERIFY(!w.close());
        QTest::keyClick(&w, Qt::Key_Escape);
        QTest::mouseClick(&w, Qt::LeftButton);
        QVERIFY(w.isVisible());
        // 8 is the starting step for a wait of 3, so the key and the click have not moved the
        // count on either.
        QCOMPARE(int(w.step()), 8);
    }

    // The real timer: shown modally, a one-picture countdown closes itself on
    // its second tick and the caller continues. Minimising the window on the
    // way (a hide from the window system) neither stops the count nor lets the
    // caller go on before the countdown has closed itself.
    void modalWithTheRealTimer_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("left alone") << false;
        QTest::newRow("minimised on the way") << true;
    }
    void modalWithTheRealTimer()
    {
        QFETCH(bool, minimise);
        TestContext t;
        MakePictures(t);
        t.state.options.setText(Key::WaitTime, QStringLiteral("1"));
        t.state.options.setText(Key::OptWsize, QStringLiteral("0"));
        CountdownWindow w(t.ctx);
        QStringList seen;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            // The probe samples every 100 ms but records only changes, so a picture that stays up
            // for a second gives one entry.
            if (w.isVisible() && (seen.isEmpty() || seen.last() != Shown(w)))
                seen << Shown(w);
        });
        // 300 ms falls within the first second, so the window is minimised before any picture has
        // appeared and both ticks happen in that state.
        if (minimise)
            QTimer::singleShot(300, &w, [&w] { w.setWindowState(Qt::WindowMinimized); });
        // prepare() starts the count, so the clock starts before it: a pause
        // between the two on a busy machine would make a countdown of full
        // length look short.
        QElapsedTimer clock;
        clock.start();
        w.prepare();
        // The probe must be running before ShowModal(), which returns only once the countdown is
        // over; the timeouts are delivered while it waits.
        probe.start(100);
        ShowModal(t.ctx, w);
        const qint64 elapsed = clock.elapsed();
        QVERIFY(!w.isVisible());
        QVERIFY(!w.timer()->isActive());
        // Two full ticks of 1000 ms: no tick comes early.
        QVERIFY2(elapsed >= 2000, qPrintable(QStringLiteral("closed after %1 ms").arg(elapsed)));
        // Both rows expect the same list, so a minimised window must still count as visible and
        // still change its picture.
        QCOMPARE(seen, (QStringList{"white", Key::Koma(0)}));
    }
};

// Widgets and pixmaps need an application object, which this macro creates before running the
// tests. The moc file is included after it because the Q_OBJECT class is defined in this source
// file and must be complete by then.
QTEST_MAIN(TestCountdown)
#include "test_countdown.moc"
