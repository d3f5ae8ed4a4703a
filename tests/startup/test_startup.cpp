// Start-up, the splash window, the status texts and the quit confirmation.

#include "FileBytes.h"
#include "TestContext.h"
#include "platform/Twips.h"
#include "shell/ui/Quit.h"
#include "shell/ui/SplashWindow.h"
#include "shell/ui/StartUp.h"
#include "state/StatusTexts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
// Twips, at 15 to the pixel: 1920 × 15 = 28800 and 1080 × 15 = 16200. RunStartup gets the screen
// as a plain size, so the position it works out does not depend on the display the test runs on.
const QSizeF kScreen(28800, 16200); // 1920 × 1080 pixels

// Records every window start-up shows modally and closes it as its own timer would.
struct ModalRecorder {
    // Object names in the order the hook was called, so an empty list means that start-up showed
    // nothing modally.
    QStringList shown;
    // The hook keeps a pointer to this recorder, so the recorder has to stay alive and in place
    // for as long as RunStartup may call it. A window that is not a SplashWindow is only noted by
    // name and not finished.
    void install(AppContext &ctx)
    {
        ctx.modalHook = [this](QWidget &w) {
            shown << w.objectName();
            if (auto *splash = qobject_cast<SplashWindow *>(&w))
                splash->finish();
        };
    }
};
} // namespace

// Each test builds its own context, state or window, so no row depends on what an earlier one
// stored and the order of the tests does not matter. The start-up tests go through RunStartup with
// a modal hook in place, then read the result from three sides: the windows shown, the settings
// file and the state in memory. The quit tests prepare the answer first, ask, and then compare the
// file with memory, since the two are not always updated together.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void statusTexts_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("clock");
        QTest::newRow("09:05") << QTime(9, 5) << "2007/01/05"
                               << "午前 09:05";
        // The hour runs from 12 to 11 in each half of the day: hour 0 is written as 12 in the
        // morning half, and noon in the next row as 12 in the afternoon half.
        QTest::newRow("00:30") << QTime(0, 30) << "2007/01/05"
                               << "午前 12:30";
        QTest::newRow("12:00") << QTime(12, 0) << "2007/01/05"
                               << "午後 12:00";
        QTest::newRow("13:07") << QTime(13, 7) << "2007/01/05"
                               << "午後 01:07";
        // The 59 seconds are dropped, not rounded up: 23:59:59 stays 11:59 and does not move on to
        // the next minute or day.
        QTest::newRow("23:59") << QTime(23, 59, 59) << "2007/01/05"
                               << "午後 11:59";
    }
    void statusTexts()
    {
        QFETCH(QTime, time);
        QFETCH(QString, date);
        QFETCH(QString, clock);
        AppState state;
        BuildStatusTexts(state, QDateTime(QDate(2007, 1, 5), time));
        QCOMPARE(state.StatusDate, date);
        QCOMPARE(state.StatusTime, clock);
    }
    void statusDateOfOtherDays()
    {
        QCOMPARE(StatusDateText(QDateTime(QDate(2026, 12, 20), QTime(8, 0))), QStringLiteral("2026/12/20"));
        // The year is filled up to four digits, so 812 becomes 0812 and the text keeps its width.
        QCOMPARE(StatusDateText(QDateTime(QDate(812, 3, 4), QTime(8, 0))), QStringLiteral("0812/03/04"));
    }

    void splashByOptLogo_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("splash");
        QTest::addColumn<QString>("storedAfter");
        // Only an empty value is replaced, by 1. The rows for 0 and 2 check that a stored choice
        // comes through start-up as it was.
        QTest::newRow("empty: shown and 1 stored") << "" << true << "1";
        QTest::newRow("0: none") << "0" << false << "0";
        QTest::newRow("1: shown") << "1" << true << "1";
        QTest::newRow("2: none") << "2" << false << "2";
    }
    void splashByOptLogo()
    {
        QFETCH(QString, stored);
        QFETCH(bool, splash);
        QFETCH(QString, storedAfter);
        TestContext t;
        // For the empty row nothing is written at all, so start-up meets a missing key as on a
        // first run, not a key with an empty value.
        if (!stored.isEmpty())
            t.settings.WriteSetting(QStringLiteral("Config"), QStringLiteral("OptLogo"), stored);
        ModalRecorder rec;
        rec.install(t.ctx);
        RunStartup(t.ctx, kScreen);
        QCOMPARE(rec.shown, splash ? QStringList{QStringLiteral("INITDISP")} : QStringList());
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Config"), QStringLiteral("OptLogo")), storedAfter);
        // The default has to reach memory as well as the file; storing it in only one of them
        // would leave the two at odds for the rest of the run.
        QCOMPARE(t.state.options.text(Key::OptLogo), storedAfter);
    }

    void stateAfterStartup()
    {
        TestContext t;
        // Set to values start-up must replace (1 to 0, 1 to 0, 0 to 120), so that the checks below
        // cannot pass on what the state held before.
        t.state.RosterFromFile = 1;
        t.state.RosterEmpty = 1;
        t.state.XpExtraHeight = 0;
        ModalRecorder rec;
        rec.install(t.ctx);
        RunStartup(t.ctx, kScreen);
        QCOMPARE(t.state.AppTitle, QStringLiteral("POTORAN"));
        QCOMPARE(t.state.HelpPath, t.dataPath() + QStringLiteral("/POTORAN.HLP"));
        QCOMPARE(t.state.RosterFromFile, qint16(0));
        QCOMPARE(t.state.RosterEmpty, qint16(0));
        QCOMPARE(t.state.XpExtraHeight, qint16(120));
        QCOMPARE(t.state.NameFontSize, (std::array<qint16, 3>{14, 11, 9}));
        QCOMPARE(t.state.StatusDate, QStringLiteral("2007/01/05"));
        QCOMPARE(t.state.StatusTime, QStringLiteral("午前 09:05"));
        QCOMPARE(t.state.RosterPath, QString());
        QCOMPARE(t.state.CurrentResultName, QString());
        QCOMPARE(t.state.MemberCount, qint16(0));
        QCOMPARE(t.state.CheckFailed, qint16(0));
        // No position was stored, so this is the one start-up works out from kScreen. 8400 and
        // 3600 twips are 560 and 240 pixels, the centred place of an 800 × 600 window on 1920 ×
        // 1080.
        QCOMPARE(t.state.options.text(Key::S_Left), QStringLiteral("8400"));
        QCOMPARE(t.state.options.text(Key::S_Top), QStringLiteral("3600"));
        // Deep sea, the default scheme.
        QCOMPARE(t.state.TitleForeColor, 0x00808000u);
        QCOMPARE(t.state.GradBlue, qint16(110));
    }

    void statusTimeIsTakenAfterTheSplash()
    {
        TestContext t;
        // The splash lasts five seconds; the clock the status bar shows is read after it.
        t.clock.set(QDateTime(QDate(2007, 1, 5), QTime(11, 59, 58)));
        // The hook moves the clock while the splash is up: 11:59:58 and five seconds give
        // 12:00:03. A time read before the splash would show 午前 11:59 instead. The cast is
        // unchecked, so it relies on the splash being the only window start-up shows modally here.
        t.ctx.modalHook = [&t](QWidget &w) {
            t.clock.advanceSecs(5);
            static_cast<SplashWindow &>(w).finish();
        };
        RunStartup(t.ctx, kScreen);
        QCOMPARE(t.state.StatusTime, QStringLiteral("午後 12:00"));
    }

    void splashWindow()
    {
        SplashWindow w;
        QCOMPARE(w.objectName(), QStringLiteral("INITDISP"));
        QCOMPARE(w.size(), QSize(583, 245)); // 8745 × 3675 twips
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w.cursor().shape(), Qt::WaitCursor);
        QCOMPARE(w.palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));

        struct Expected {
            const char *name;
            QRect rect;
            const char *caption;
            const char *family;
            double points;
            bool bold;
            QColor colour;
        };
        const QColor yellow(0xFF, 0xFF, 0x00), pale(0xFF, 0xFF, 0xC0), black(Qt::black);
        // Label1 is the coloured front and Label2 its black shadow with the same text, size and
        // font. The shadow lies 10 pixels right and down, except for the version line, where it is
        // 8 (46, 88 to 54, 96).
        const Expected labels[] = {
            {"Label1(0)", QRect(156, 20, 351, 95), "ぽとらん", "ＭＳ Ｐ明朝", 68.25, true, yellow},
            {"Label2(0)", QRect(166, 30, 351, 95), "ぽとらん", "ＭＳ Ｐ明朝", 68.25, true, black},
            {"Label1(1)", QRect(506, 82, 27, 25), "君", "ＭＳ Ｐ明朝", 18, true, yellow},
            {"Label2(1)", QRect(516, 92, 27, 25), "君", "ＭＳ Ｐ明朝", 18, true, black},
            {"Label1(2)", QRect(46, 88, 91, 27), "Ver.5.9.0", "Times New Roman", 18, false, pale},
            {"Label2(2)", QRect(54, 96, 91, 27), "Ver.5.9.0", "Times New Roman", 18, false, black},
            {"Label1(3)", QRect(46, 124, 343, 31), "for     Windows 2000/XP/Vista", "Times New Roman", 20.25, false,
             yellow},
            {"Label2(3)", QRect(56, 134, 343, 31), "for     Windows 2000/XP/Vista", "Times New Roman", 20.25, false,
             black},
        };
        for (const Expected &e : labels) {
            auto *l = w.findChild<QLabel *>(QLatin1String(e.name));
            QVERIFY2(l, e.name);
            QCOMPARE(l->geometry(), e.rect);
            QCOMPARE(l->text(), QString::fromUtf8(e.caption));
            QCOMPARE(l->font().family(), QString::fromUtf8(e.family));
            QCOMPARE(l->font().pointSizeF(), e.points);
            QCOMPARE(l->font().bold(), e.bold);
            QCOMPARE(l->palette().color(QPalette::WindowText), e.colour);
            // A label that filled its background would paint over the shadow lying partly beneath
            // it.
            QVERIFY(!l->autoFillBackground());
        }
        // Each front label lies over its shadow.
        const QObjectList kids = w.children();
        // Child widgets are listed from the bottom of the stack to the top, so the higher index is
        // the one drawn later. Creating the labels in another order would turn this round.
        QVERIFY(kids.indexOf(w.findChild<QLabel *>(QStringLiteral("Label1(0)")))
                > kids.indexOf(w.findChild<QLabel *>(QStringLiteral("Label2(0)"))));
        auto *icon = w.findChild<QLabel *>(QStringLiteral("Image1"));
        QVERIFY(icon);
        QCOMPARE(icon->geometry(), QRect(78, 46, 32, 32));

        QCOMPARE(w.closeTimer()->interval(), 5000);
        QVERIFY(w.closeTimer()->isSingleShot());
    }

    void splashClosesOnlyByItsTimer()
    {
        SplashWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.closeTimer()->isActive());
        QTest::keyClick(&w, Qt::Key_Escape);
        // close() returns false when the window refuses its close event. Escape takes another way,
        // through the dialog's reject, so both are tried.
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QSignalSpy accepted(&w, &QDialog::accepted);
        // Sends the timer's signal by name instead of waiting five seconds. The spy has to be
        // connected before this, and the one accepted signal shows that the splash ends as
        // accepted, not rejected.
        QVERIFY(QMetaObject::invokeMethod(w.closeTimer(), "timeout"));
        QCOMPARE(accepted.count(), 1);
        QVERIFY(!w.isVisible());
    }

    void splashFrameLines()
    {
        SplashWindow w;
        // grab() paints the window without showing it, so neither a visible screen nor the timer
        // is needed.
        const QImage img = w.grab().toImage();
        // Points on the five white lines, in pixels (twips / 15).
        for (const QPoint p : {QPoint(100, 6), QPoint(6, 100), QPoint(576, 100), QPoint(300, 238), QPoint(300, 204)})
            QCOMPARE(img.pixelColor(p), QColor(Qt::white));
        // A point outside the frame, which starts 6 pixels in, still has the background colour;
        // this catches a fill or a line that is too thick.
        QCOMPARE(img.pixelColor(3, 3), QColor(0x80, 0x80, 0x80));
    }

    void quitConfirmation_data()
    {
        QTest::addColumn<bool>("fromClose");
        QTest::addColumn<bool>("ok");
        QTest::newRow("menu, OK") << false << true;
        QTest::newRow("menu, Cancel") << false << false;
        QTest::newRow("close, OK") << true << true;
        QTest::newRow("close, Cancel") << true << false;
    }
    void quitConfirmation()
    {
        QFETCH(bool, fromClose);
        QFETCH(bool, ok);
        TestContext t;
        // Memory starts with values unlike the window's position, so the last checks can tell a
        // position that was copied from one left alone. With "menu, OK" the file gets 1687.5 while
        // memory keeps 100.
        t.state.options.setText(Key::S_Left, QStringLiteral("100"));
        t.state.options.setText(Key::S_Top, QStringLiteral("200"));
        // A fraction on one side and a whole number on the other: the stored texts must be 1687.5
        // and 2325, with no digits lost and no ".0" added.
        t.main.left = 1687.5;
        t.main.top = 2325;
        t.dialogs.answer(ok ? MsgResult::Ok : MsgResult::Cancel);
        QCOMPARE(ConfirmQuit(t.ctx, nullptr, fromClose), ok);
        QCOMPARE(t.dialogs.messages.size(), 1);
        const ShownMessage &m = t.dialogs.messages.first();
        // The full-width space after the question mark is part of the text.
        QCOMPARE(m.text, QStringLiteral("「ぽとらん君 for Windows」 を終了しますか？　"));
        QCOMPARE(m.title, QStringLiteral("終了確認"));
        QCOMPARE(m.icon, MsgIcon::Question);
        QCOMPARE(m.buttons, MsgButtons::OkCancel);
        // Stored whatever the answer; in memory only for a close of the window.
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("S_Left")),
                 QStringLiteral("1687.5"));
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("S_Top")), QStringLiteral("2325"));
        QCOMPARE(t.state.options.text(Key::S_Left), fromClose ? QStringLiteral("1687.5") : QStringLiteral("100"));
        QCOMPARE(t.state.options.text(Key::S_Top), fromClose ? QStringLiteral("2325") : QStringLiteral("200"));
    }

    void positionInTheSettingsFile()
    {
        TestContext t;
        t.dialogs.answerCancel();
        ConfirmQuit(t.ctx, nullptr, false);
        // Compared byte for byte: the section line, the two keys in this order, plain line feeds
        // and no other setting, even though the answer was Cancel.
        QCOMPARE(FileBytes(t.settings.fileName()), QByteArray("[Position]\nS_Left=1500\nS_Top=900\n"));
    }

    void closeOfTheMainWindow_data()
    {
        QTest::addColumn<bool>("byUser");
        // An int and not a MsgResult, so that -1 can mean that no answer is prepared and no
        // message may appear.
        QTest::addColumn<int>("answer"); // -1 no question
        QTest::addColumn<bool>("accepted");
        QTest::newRow("close box, OK") << true << int(MsgResult::Ok) << true;
        QTest::newRow("close box, Cancel") << true << int(MsgResult::Cancel) << false;
        QTest::newRow("closed by the program") << false << -1 << true;
    }
    void closeOfTheMainWindow()
    {
        QFETCH(bool, byUser);
        QFETCH(int, answer);
        QFETCH(bool, accepted);
        TestContext t;
        QWidget other;
        other.show();
        if (answer >= 0)
            t.dialogs.answer(MsgResult(answer));
        const bool mayClose = MainWindowMayClose(t.ctx, nullptr, byUser);
        QCOMPARE(mayClose, accepted);
        // MainWindowMayClose only decides; ending the program is a separate step, taken here just
        // for a user's close that was accepted.
        if (byUser && mayClose)
            EndProgram(nullptr);
        QCOMPARE(t.dialogs.messages.size(), answer >= 0 ? 1 : 0);
        // Holds for all three rows: the position is kept after Cancel, and also when the program
        // closes the window and nothing is asked.
        QCOMPARE(t.state.options.text(Key::S_Top), QStringLiteral("900"));
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("S_Left")), QStringLiteral("1500"));
        // OK ends the program: the other windows go without their closing steps.
        QCOMPARE(other.isVisible(), !(byUser && accepted));
    }
};

// The macro makes the QApplication before any test runs; without it the splash and the plain
// widget above could not be created.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
