// The main window POTORAN: menus, toolbar, command states, status bar,
// appearance, right-click menu, double-click quit and the editor launch.

#include "FileBytes.h"
#include "HostileFiles.h"
#include "TestContext.h"
#include "settings/SettingsStore.h"
#include "shell/ui/MainWindow.h"
#include "state/Appearance.h"
#include "state/ResultLog.h"
#include "state/StatusTexts.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

// A wide screen, so that centring is told apart from a stored position.
static const bool WideScreen = [] {
    // The offscreen plugin reads this variable when the application object is created. A static
    // initializer runs before main(), which is early enough; setting it inside a test would come
    // too late. Only this side effect matters, not the value of the constant.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" POTORAN_TEST_DATA "/mainwindow/screen-1920x1080.json");
    return true;
}();

namespace {

// Holds what a test needs around one main window. Members are destroyed in reverse order, so the
// window goes before the context it was built with; swapping t and w would leave it with dangling
// references.
struct Fixture {
    TestContext t;
    // Empty until make() is called, so that a test can first set options, files and state that the
    // window reads while it is being built.
    std::unique_ptr<MainWindow> w;
    // Counts the calls that would end the program, so a test can tell "asked and quit" from "asked
    // and stayed".
    int ended = 0;

    // Fills the date and time texts from the test clock, not the system clock, before a window
    // shows them. That is why statusBar() can expect fixed texts.
    Fixture() { BuildStatusTexts(t.state, t.clock.now()); }
    MainWindow &make()
    {
        w = std::make_unique<MainWindow>(t.ctx);
        // Replaces the real end of the program, which would stop the test run. The lambda keeps a
        // pointer to this fixture, so the fixture must stay where it is once the window exists.
        w->setEndProgram([this] { ++ended; });
        // A plain pointer without ownership; the unique_ptr above decides how long the window
        // lives.
        t.ctx.main = w.get();
        return *w;
    }
    // Finds an action by object name. Most callers use the result without a check, so the warning
    // names the missing item in the log before a null pointer is used.
    QAction *item(const QString &name) const
    {
        auto *a = w->findChild<QAction *>(name);
        if (!a)
            qWarning("no menu item %s", qPrintable(name));
        return a;
    }
};

// Paints the whole image in one colour, so a stretched copy has that colour at any pixel and the
// tests need not allow for scaling.
QImage SaveBmp(const QString &path, const QColor &c)
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(c);
    img.save(path, "BMP");
    return img;
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void window()
    {
        Fixture f;
        MainWindow &w = f.make();
        QCOMPARE(w.objectName(), QStringLiteral("POTORAN"));
        QCOMPARE(w.windowTitle(), QStringLiteral("ぽとらん君 for Windows"));
        QCOMPARE(w.size(), QSize(800, 600));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window; the
        // maximize button is left out for the same result.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!w.windowIcon().isNull());
        QCOMPARE(w.findChild<QToolBar *>(QStringLiteral("Toolbar1"))->height(), 24);
        QCOMPARE(w.findChild<QStatusBar *>(QStringLiteral("StatusBar1"))->height(), 20);
        QVERIFY(w.findChild<QObject *>(QStringLiteral("Timer1")));
    }

    // Expected state right after the window is built with no roster open: the two run commands,
    // the last result and the conditions are disabled, the remaining rows enabled. An empty
    // shortcut means the item must have none.
    void menus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("new") << "mnuFileNew"
                             << "名簿の新規作成(&N)"
                             << "Ctrl+N" << true;
        QTest::newRow("open") << "mnuFileOpen"
                              << "名簿を開く(&O)..."
                              << "Ctrl+O" << true;
        QTest::newRow("run") << "mnuFileGo"
                             << "ぽとらん 実行(&G)"
                             << "Ctrl+G" << false;
        QTest::newRow("run with a number") << "mnuFileGoNumber"
                                           << "番号を決めて実行(&B)..."
                                           << "Ctrl+B" << false;
        QTest::newRow("quit") << "mnuFileEnd"
                              << "ぽとらん君 の終了(&X)..."
                              << "" << true;
        QTest::newRow("copy") << "mnuFilesCopy"
                              << "ｺﾋﾟｰ(&C)..."
                              << "" << true;
        QTest::newRow("rename") << "mnuFilesRename"
                                << "名前の変更(&R)..."
                                << "" << true;
        QTest::newRow("backup") << "mnuFilesBackup"
                                << "ﾊﾞｯｸｱｯﾌﾟ(&B)..."
                                << "" << true;
        QTest::newRow("delete") << "mnuFilesDelete"
                                << "削除(&D)..."
                                << "" << true;
        QTest::newRow("last result") << "mnuLogLast"
                                     << "先程の結果(&R)"
                                     << "Ctrl+R" << false;
        QTest::newRow("settings") << "mnuOptionSettei"
                                  << "各種設定(&K)"
                                  << "Ctrl+K" << true;
        QTest::newRow("editor") << "mnuOptionEdit"
                                << "編集ソフトの起動(&E)"
                                << "Ctrl+E" << true;
        QTest::newRow("conditions") << "mnuOptionCond"
                                    << "ぽとらん条件(&S)"
                                    << "Ctrl+S" << false;
        QTest::newRow("help index") << "mnuHelpSearch"
                                    << "ﾄﾋﾟｯｸの検索(&H)"
                                    << "F1" << true;
        QTest::newRow("help contents") << "mnuHelpContents"
                                       << "目次(&C)"
                                       << "" << true;
        QTest::newRow("about") << "mnuHelpVersion"
                               << "ﾊﾞｰｼﾞｮﾝ情報(&A)..."
                               << "" << true;
    }
    void menus()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, enabled);
        Fixture f;
        f.make();
        QAction *a = f.item(name);
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        // PortableText gives "Ctrl+N" on any platform and in any language; the native form may
        // differ.
        QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), shortcut);
        QCOMPARE(a->isEnabled(), enabled);
        QVERIFY(a->isVisible());
    }

    void menuOrder()
    {
        Fixture f;
        MainWindow &w = f.make();
        QStringList tops;
        for (QAction *a : w.menuBar()->actions())
            tops << a->text();
        QCOMPARE(tops, (QStringList{"ﾌｧｲﾙ(&F)", "ﾃﾞｰﾀ管理(&M)", "過去ﾛｸﾞ(&L)", "ｵﾌﾟｼｮﾝ(&O)", "ﾍﾙﾌﾟ(&H)"}));
        // Lists what a user would see: hidden actions are skipped and separators become "-". The
        // hidden items for recent files and logged results therefore leave no trace in the
        // expected lists.
        const auto shown = [](QMenu *m) {
            QStringList items;
            for (QAction *a : m->actions())
                if (a->isVisible())
                    items << (a->isSeparator() ? QStringLiteral("-") : a->text());
            return items;
        };
        const QList<QAction *> menus = w.menuBar()->actions();
        QCOMPARE(shown(menus[0]->menu()), (QStringList{"名簿の新規作成(&N)", "名簿を開く(&O)...", "ぽとらん 実行(&G)",
                                                       "番号を決めて実行(&B)...", "-", "ぽとらん君 の終了(&X)..."}));
        QCOMPARE(shown(menus[1]->menu()),
                 (QStringList{"ｺﾋﾟｰ(&C)...", "名前の変更(&R)...", "ﾊﾞｯｸｱｯﾌﾟ(&B)...", "-", "削除(&D)..."}));
        QCOMPARE(shown(menus[2]->menu()), (QStringList{"先程の結果(&R)", "-", "席替えの記録(&Y)..."}));
        QCOMPARE(shown(menus[3]->menu()),
                 (QStringList{"各種設定(&K)", "編集ソフトの起動(&E)", "-", "ぽとらん条件(&S)"}));
        QCOMPARE(shown(menus[4]->menu()), (QStringList{"ﾄﾋﾟｯｸの検索(&H)", "目次(&C)", "-", "ﾊﾞｰｼﾞｮﾝ情報(&A)..."}));
    }

    // 席替えの記録 after the logged results, enabled while a roster file is in use.
    void recordItemFollowsTheRoster()
    {
        Fixture f;
        // The list file has to exist before make(), because the window reads its log entries while
        // it is being built.
        QVERIFY(WriteBytes(f.t.path(ListFileName()), "A.RLT\r\n"));
        f.t.ctx.programFolder = f.t.dataPath();
        MainWindow &w = f.make();
        QMenu *log = w.menuBar()->actions()[2]->menu();
        QStringList names;
        for (QAction *a : log->actions())
            names << a->objectName();
        // Object names are compared with hidden actions included, in contrast to menuOrder(). The
        // single name in the list file gives the single entry numbered 1.
        QCOMPARE(names, (QStringList{"mnuLogLast", "mnuLogList(0)", "mnuLogList(1)", "mnuLogSep", "mnuLogRecord"}));
        QAction *record = f.item(QStringLiteral("mnuLogRecord"));
        QVERIFY(!record->isEnabled());
        f.t.state.RosterInUse = f.t.path(QStringLiteral("A.MEM"));
        // The item is refreshed when the menu is about to open, not when the state changes.
        // Emitting the signal stands for opening the menu; without it the item would still show
        // the old state.
        emit log->aboutToShow();
        QVERIFY(record->isEnabled());
        f.t.state.RosterInUse.clear();
        emit log->aboutToShow();
        QVERIFY(!record->isEnabled());
    }

    // Positions count from 1. Those absent from these rows, 1, 4, 6, 9 and 12, are separators and
    // have a test of their own.
    void toolbarAtStartUp_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("2") << 2 << " 名簿の新規作成 " << true;
        QTest::newRow("3") << 3 << " 名簿を開く " << true;
        QTest::newRow("5") << 5 << " 削除 " << true;
        QTest::newRow("7") << 7 << " 各種設定 " << true;
        QTest::newRow("8") << 8 << " ぽとらん条件 " << false;
        QTest::newRow("10") << 10 << " ぽとらん実行 " << false;
        QTest::newRow("11") << 11 << " ぽとらん君の終了 " << true;
        QTest::newRow("13") << 13 << " ﾊﾞｰｼﾞｮﾝ情報 " << true;
        QTest::newRow("14") << 14 << " ﾍﾙﾌﾟ " << true;
        QTest::newRow("37") << 37 << " 編集ｿﾌﾄの起動 " << true;
        // Positions 15 to 36 exist but carry no command; the next one in use is 37. The empty tip
        // tells the test to skip the tip and icon checks for them.
        for (int p = 15; p <= 36; ++p)
            QTest::addRow("%d unused", p) << p << "" << false;
    }
    void toolbarAtStartUp()
    {
        QFETCH(int, position);
        QFETCH(QString, tip);
        QFETCH(bool, enabled);
        Fixture f;
        MainWindow &w = f.make();
        QAction *a = w.toolbarButton(position);
        QVERIFY(a);
        QCOMPARE(a->objectName(), QStringLiteral("Toolbar1.Buttons(%1)").arg(position));
        QCOMPARE(a->isEnabled(), enabled);
        if (!tip.isEmpty()) {
            QCOMPARE(a->toolTip(), tip);
            QVERIFY(!a->icon().isNull());
        }
    }

    // Keeping separators and unused buttons in the toolbar is what keeps the numbers of the real
    // buttons fixed, since toolbarButton() is asked by position.
    void toolbarPositionsWithoutCommand()
    {
        Fixture f;
        MainWindow &w = f.make();
        for (int p : {1, 4, 6, 9, 12})
            QVERIFY2(w.toolbarButton(p)->isSeparator(), qPrintable(QString::number(p)));
        // Unused positions stay disabled even when the commands around them change.
        for (MainCommand c : {MainCommand::Run, MainCommand::Conditions, MainCommand::LastResult})
            w.setCommandEnabled(c, true);
        for (int p = 15; p <= 36; ++p)
            QVERIFY(!w.toolbarButton(p)->isEnabled());
    }

    // One command can have a menu item and a toolbar button, and setCommandEnabled() must switch
    // both. The command is passed as int and cast back in the test, which avoids registering the
    // enum with Qt's type system.
    void commandsSwitchTogether_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<int>("position"); // 0: menu only
        QTest::newRow("new roster") << int(MainCommand::NewRoster) << "mnuFileNew" << 2;
        QTest::newRow("open roster") << int(MainCommand::OpenRoster) << "mnuFileOpen" << 3;
        QTest::newRow("conditions") << int(MainCommand::Conditions) << "mnuOptionCond" << 8;
        QTest::newRow("run") << int(MainCommand::Run) << "mnuFileGo" << 10;
        // The last result has no toolbar button; position 0 makes the test skip that comparison.
        QTest::newRow("last result") << int(MainCommand::LastResult) << "mnuLogLast" << 0;
    }
    void commandsSwitchTogether()
    {
        QFETCH(int, command);
        QFETCH(QString, menuItem);
        QFETCH(int, position);
        Fixture f;
        MainWindow &w = f.make();
        const auto c = MainCommand(command);
        // Some commands start enabled and others disabled. On, off, on brings a change in both
        // directions for either kind.
        for (bool on : {true, false, true}) {
            w.setCommandEnabled(c, on);
            QCOMPARE(w.commandEnabled(c), on);
            QCOMPARE(f.item(menuItem)->isEnabled(), on);
            if (position)
                QCOMPARE(w.toolbarButton(position)->isEnabled(), on);
        }
    }

    // The run with the class's number can be given exactly when the run can.
    void numberedRunFollowsRun()
    {
        Fixture f;
        MainWindow &w = f.make();
        for (bool on : {true, false, true}) {
            // The numbered run has no switch of its own here: it has to follow MainCommand::Run,
            // or one of the two could be started while the other is blocked.
            w.setCommandEnabled(MainCommand::Run, on);
            QCOMPARE(f.item("mnuFileGoNumber")->isEnabled(), on);
        }
    }

    void statusBar()
    {
        Fixture f;
        MainWindow &w = f.make();
        // The panels are found by object name, numbered from 1: the message, the date and the
        // time.
        auto *p1 = w.findChild<QLabel *>(QStringLiteral("StatusBar1.Panels(1)"));
        auto *p2 = w.findChild<QLabel *>(QStringLiteral("StatusBar1.Panels(2)"));
        auto *p3 = w.findChild<QLabel *>(QStringLiteral("StatusBar1.Panels(3)"));
        QVERIFY(p1 && p2 && p3);
        const QString hint = QStringLiteral(
            "ﾌｧｲﾙ(F) から「名簿の新規作成(N)」又は「名簿を開く(O)...」を選択して下さい");
        QCOMPARE(p1->text(), hint);
        // The message is also the panel's tip, so a text too long for the panel can still be read
        // in full.
        QCOMPARE(p1->toolTip(), hint);
        QCOMPARE(w.statusText(), hint);
        QCOMPARE(p2->text(), QStringLiteral("2007/01/05"));
        // The clock uses twelve hours with the half of the day in front: 09:05 is 午前 09:05, and
        // 13:07 further down becomes 午後 01:07.
        QCOMPARE(p3->text(), QStringLiteral("午前 09:05"));
        QCOMPARE(p2->toolTip(), QStringLiteral(" 日付 "));
        QCOMPARE(p3->toolTip(), QStringLiteral(" 時間 "));

        // Replaces only the first panel's text; the label and statusText() have to agree
        // afterwards.
        w.setStatusText(QStringLiteral("ぽとらん実行中！"));
        QCOMPARE(p1->text(), QStringLiteral("ぽとらん実行中！"));
        QCOMPARE(w.statusText(), QStringLiteral("ぽとらん実行中！"));

        // The clock ticks every 33 seconds and rebuilds both texts.
        auto *timer = w.findChild<QTimer *>(QStringLiteral("Timer1"));
        QCOMPARE(timer->interval(), 33000);
        QVERIFY(timer->isActive());
        f.t.clock.set(QDateTime(QDate(2007, 2, 1), QTime(13, 7)));
        // Fires the timer without waiting. QTimer::timeout is a private signal that other code
        // cannot emit, so it is invoked by name; the direct connection makes the slots finish
        // before the next line.
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        QCOMPARE(p2->text(), QStringLiteral("2007/02/01"));
        QCOMPARE(p3->text(), QStringLiteral("午後 01:07"));
        // The tick writes the new text into the shared state as well as the label, so other
        // readers of StatusDate do not keep the old day.
        QCOMPARE(f.t.state.StatusDate, QStringLiteral("2007/02/01"));
    }

    // Building the window resets both names, even when the state already holds some. A caller that
    // wants a roster open has to set it after the window exists.
    void loadClearsPaths()
    {
        Fixture f;
        f.t.state.RosterPath = QStringLiteral("old.MEM");
        f.t.state.CurrentResultName = QStringLiteral("old.RLT");
        f.make();
        QCOMPARE(f.t.state.RosterPath, QString());
        QCOMPARE(f.t.state.CurrentResultName, QString());
    }

    // Centred: (1920 - 800) / 2 = 560 and (1080 - 600) / 2 = 240. Stored: 3000 and 1500 twips at
    // 15 twips a pixel are 200 and 100.
    void position_data()
    {
        QTest::addColumn<QString>("center");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("centred on the 1920 × 1080 screen") << "1" << QPoint(560, 240);
        QTest::newRow("stored S_Left / S_Top") << "0" << QPoint(200, 100);
    }
    void position()
    {
        QFETCH(QString, center);
        QFETCH(QPoint, expected);
        Fixture f;
        // All three options are set before make(), since the window takes its place while it is
        // being built. The stored values are present in both rows, so the centred row also proves
        // that they are ignored.
        f.t.state.options.setText(Key::OptCenter(0), center);
        f.t.state.options.setText(Key::S_Left, QStringLiteral("3000"));
        f.t.state.options.setText(Key::S_Top, QStringLiteral("1500"));
        MainWindow &w = f.make();
        QCOMPARE(w.pos(), expected);
        // Goes back from pixels to twips: 560 * 15 = 8400 for the centred window, 200 * 15 = 3000
        // for the stored one.
        QCOMPARE(w.leftTwips(), double(expected.x() * 15));
        QCOMPARE(w.topTwips(), double(expected.y() * 15));
    }

    // Each front label has a shadow with the same text, size and font, 10 pixels further right and
    // down: 197, 192 becomes 207, 202. The indexes do not follow a simple rule: fronts are 1, 3
    // and 6, shadows 0, 2 and 4.
    void titleLettering_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("clientRect"); // in the window's client area
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("front");
        QTest::newRow("ぽとらん front") << 1 << "ぽとらん" << QRect(197, 192, 355, 91) << "ＭＳ Ｐ明朝" << 72.0 << true
                                        << true;
        QTest::newRow("ぽとらん shadow")
            << 0 << "ぽとらん" << QRect(207, 202, 355, 91) << "ＭＳ Ｐ明朝" << 72.0 << true << false;
        QTest::newRow("君 front") << 3 << "君" << QRect(561, 254, 31, 27) << "ＭＳ Ｐ明朝" << 20.25 << true << true;
        QTest::newRow("君 shadow") << 2 << "君" << QRect(571, 264, 31, 27) << "ＭＳ Ｐ明朝" << 20.25 << true << false;
        QTest::newRow("for front") << 6 << "for     Windows 2000/XP/Vista" << QRect(222, 296, 339, 27)
                                   << "Times New Roman" << 20.25 << false << true;
        QTest::newRow("for shadow") << 4 << "for     Windows 2000/XP/Vista" << QRect(232, 306, 339, 27)
                                    << "Times New Roman" << 20.25 << false << false;
    }
    void titleLettering()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QRect, clientRect);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, front);
        Fixture f;
        // Sets the two title colours in the state before the window reads them; scheme 1 gives the
        // orange front and dark red shadow compared at the end.
        ApplyColourScheme(f.t.state, QStringLiteral("1"));
        MainWindow &w = f.make();
        auto *label = w.findChild<QLabel *>(QStringLiteral("Label1(%1)").arg(index));
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        // Client coordinates start at the top of the toolbar, below the menu bar.
        const QPoint origin = w.findChild<QToolBar *>(QStringLiteral("Toolbar1"))->mapTo(&w, QPoint(0, 0));
        QCOMPARE(origin, QPoint(0, w.menuBar()->height()));
        // Subtracting the origin takes out the height of the menu bar, which depends on the style
        // and font, so the expected rectangles hold on any platform.
        QCOMPARE(QRect(label->mapTo(&w, QPoint(0, 0)) - origin, label->size()), clientRect);
        QCOMPARE(label->font().family(), family);
        QCOMPARE(label->font().pointSizeF(), points);
        QCOMPARE(label->font().bold(), bold);
        // A filled label would cover the gradient or the picture behind the letters with a plain
        // box.
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::WindowText), front ? QColor(0xFF, 0x80, 0x00) : QColor(0x80, 0, 0));
    }

    void recolouredOnActivation()
    {
        Fixture f;
        ApplyColourScheme(f.t.state, QStringLiteral("0"));
        MainWindow &w = f.make();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *front = w.findChild<QLabel *>(QStringLiteral("Label1(1)"));
        auto *shadow = w.findChild<QLabel *>(QStringLiteral("Label1(0)"));
        QCOMPARE(front->palette().color(QPalette::WindowText), QColor(0x00, 0x80, 0x80));
        // Changed behind the window's back: shown at the next activation.
        f.t.state.TitleForeColor = 0x0000C0C0;
        // State colours keep red in the lowest byte and blue in the third: 0x0000C0C0 reads as red
        // C0, green C0, blue 0, which is QColor(0xC0, 0xC0, 0x00) and not the cyan that the usual
        // RGB order would give.
        f.t.state.TitleShadeColor = 0x00008080;
        QEvent activation(QEvent::ActivationChange);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The window may have been active since show(), in which case activateWindow() changes
        // nothing and no event arrives. Sending the event directly makes the recolouring run in
        // either case.
        QApplication::sendEvent(&w, &activation);
        QCOMPARE(front->palette().color(QPalette::WindowText), QColor(0xC0, 0xC0, 0x00));
        QCOMPARE(shadow->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x00));
    }

    void paintedGradient_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QColor>("top");
        QTest::newRow("0") << "0" << QColor(10, 50, 110);
        QTest::newRow("1") << "1" << QColor(200, 100, 150);
        QTest::newRow("2") << "2" << QColor(50, 80, 130);
        QTest::newRow("3 clamps 300 to 255") << "3" << QColor(255, 255, 200);
    }
    void paintedGradient()
    {
        QFETCH(QString, scheme);
        QFETCH(QColor, top);
        Fixture f;
        ApplyColourScheme(f.t.state, scheme);
        MainWindow &w = f.make();
        MainBackground *bg = w.background();
        const int menu = w.menuBar()->height();
        // The background starts below the menu bar and the 24 pixels of the toolbar, and ends
        // above the 20 pixels of the status bar.
        QCOMPARE(bg->mapTo(&w, QPoint(0, 0)), QPoint(0, menu + 24));
        QCOMPARE(bg->height(), 600 - menu - 24 - 20);
        // The bands run over the whole drawing area below the menu bar, the
        // strips under the toolbar and the status bar included.
        const int h = 600 - menu;
        // Whole-number division, as in GradientBands: with a menu bar of 22 pixels the area is 578
        // high and a step is 36.
        const int step = h / 16;
        const int lastRow = 24 + bg->height() - 1;    // in drawing-area rows
        // Bands start one pixel above their step, so the row just before a step already belongs to
        // the next band; hence lastRow + 1. With a 22 pixel menu bar lastRow is 557, and 558 / 36
        // * 36 = 540.
        const int band = (lastRow + 1) / step * step; // the last band painted over that row
        QColor bottom = top;
        bottom.setBlue(top.blue() - top.blue() * band / h);
        // Checks the expected value itself: the last visible row must be almost without blue, or
        // the comparison below would say little about the fade. In the 22 pixel example 110 - 110
        // * 540 / 578 leaves 8, under the limit of 13.
        QVERIFY(bottom.blue() < top.blue() / 8);
        const QImage img = bg->grab().toImage();
        // Row 0 of the background is row 24 of the drawing area. That is still inside the first
        // band, so the undimmed colour is expected.
        QCOMPARE(QColor(img.pixel(5, 0)), top);
        // Near the right edge, to show that a band covers the full width.
        QCOMPARE(QColor(img.pixel(790, 0)), top);
        QCOMPARE(QColor(img.pixel(5, bg->height() - 1)), bottom);
    }

    // Changing the scheme in the state does not repaint by itself; applyAppearance() carries it to
    // the gradient and the lettering of a window that already exists.
    void appearanceAppliedLater()
    {
        Fixture f;
        MainWindow &w = f.make();
        // Start-up with scheme 4 and no picture: black on black.
        QCOMPARE(QColor(w.background()->grab().toImage().pixel(5, 5)), QColor(0, 0, 0));
        ApplyColourScheme(f.t.state, QStringLiteral("2"));
        w.applyAppearance();
        // Row 5 is row 29 of the drawing area and so within the first band, which has the full
        // blue of 130.
        QCOMPARE(QColor(w.background()->grab().toImage().pixel(5, 5)), QColor(50, 80, 130));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Label1(6)"))->palette().color(QPalette::WindowText),
                 QColor(0x00, 0x80, 0x80));
    }

    // The picture needs both conditions: scheme 4 and a file that is there. With another scheme
    // the stored path is kept in the options but not shown.
    void pictureOfScheme4_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<bool>("shown");
        QTest::newRow("4 with the file") << "4" << true << true;
        QTest::newRow("4 without the file") << "4" << false << false;
        QTest::newRow("0 with the file") << "0" << true << false;
    }
    void pictureOfScheme4()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, withFile);
        QFETCH(bool, shown);
        Fixture f;
        const QString path = f.t.path(QStringLiteral("背景.BMP"));
        if (withFile)
            SaveBmp(path, QColor(0, 200, 0));
        // The option and the state are set separately: the option holds the number as text, while
        // ApplyColourScheme fills the colours. Both have to name the same scheme before the window
        // is built.
        f.t.state.options.setText(Key::OptMColor, scheme);
        f.t.state.options.setText(Key::Maing, path);
        ApplyColourScheme(f.t.state, scheme);
        MainWindow &w = f.make();
        // This window is not shown, so isVisible() would be false in any case. isVisibleTo() asks
        // whether the picture would appear if the window did.
        QCOMPARE(w.picture()->isVisibleTo(&w), shown);
        if (shown) {
            // Stretched over the area below the toolbar, under the lettering.
            const QImage img = w.background()->grab().toImage();
            QCOMPARE(QColor(img.pixel(5, 5)), QColor(0, 200, 0));
            QCOMPARE(QColor(img.pixel(790, img.height() - 1)), QColor(0, 200, 0));
            // Starts 2 pixels left of the area and is 802 wide, so it reaches exactly to the right
            // edge at 800 and leaves no strip of gradient on either side.
            QCOMPARE(w.picture()->geometry(), QRect(-2, 0, 802, w.background()->height()));
        }
    }

    void pictureShownAndHidden()
    {
        Fixture f;
        MainWindow &w = f.make();
        const QString path = f.t.path(QStringLiteral("sky.bmp"));
        SaveBmp(path, QColor(10, 20, 250));
        w.showBackgroundPicture(path);
        QVERIFY(w.picture()->isVisibleTo(&w));
        // Hiding the picture brings back the gradient without touching the file or the options.
        w.hideBackgroundPicture();
        QVERIFY(!w.picture()->isVisibleTo(&w));
        // A file that is not a picture leaves the gradient showing.
        const QString junk = f.t.path(QStringLiteral("junk.bmp"));
        QVERIFY(WriteBytes(junk, "not a picture"));
        // Loading fails only after the file was read, unlike the path two calls further down,
        // which does not exist. Both have to end with the picture hidden and without an exception
        // or message box.
        w.showBackgroundPicture(junk);
        QVERIFY(!w.picture()->isVisibleTo(&w));
        w.showBackgroundPicture(f.t.path(QStringLiteral("missing.bmp")));
        QVERIFY(!w.picture()->isVisibleTo(&w));
        // So does one that is no file to read, refused at once.
        const QList<Hostile> kinds{Hostile::Pipe, Hostile::DeviceLink, Hostile::Folder, Hostile::SparseGiant};
        for (const Hostile kind : kinds) {
            const QString hostile = f.t.path(QStringLiteral("hostile%1.bmp").arg(int(kind)));
            QVERIFY(MakeHostile(kind, hostile));
            // Shows the good picture before each refusal. Otherwise the picture would be hidden
            // already and the check after the refusal would pass without proving anything.
            w.showBackgroundPicture(path);
            const bool atOnce = DoneAtOnce({hostile}, [&] { w.showBackgroundPicture(hostile); });
            QVERIFY2(atOnce, qPrintable(hostile));
            QVERIFY(!w.picture()->isVisibleTo(&w));
        }
    }

    // The option menu opens over the background, labels, toolbar and status bar alike, but not
    // over the picture, and not with the left button.
    void rightClickMenu_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("opens");
        QTest::newRow("background") << "background" << int(Qt::RightButton) << true;
        QTest::newRow("title label") << "Label1(1)" << int(Qt::RightButton) << true;
        QTest::newRow("shadow label") << "Label1(4)" << int(Qt::RightButton) << true;
        QTest::newRow("toolbar") << "Toolbar1" << int(Qt::RightButton) << true;
        QTest::newRow("toolbar button") << "Toolbar1.Buttons(3)" << int(Qt::RightButton) << true;
        QTest::newRow("status bar") << "StatusBar1" << int(Qt::RightButton) << true;
        QTest::newRow("status panel") << "StatusBar1.Panels(2)" << int(Qt::RightButton) << true;
        // Image1 is the one target that takes the right button without opening the menu, so with a
        // picture shown the menu is reached through the widgets around and above it.
        QTest::newRow("picture") << "Image1" << int(Qt::RightButton) << false;
        QTest::newRow("left button on the background") << "background" << int(Qt::LeftButton) << false;
    }
    void rightClickMenu()
    {
        QFETCH(QString, where);
        QFETCH(int, button);
        QFETCH(bool, opens);
        Fixture f;
        const QString path = f.t.path(QStringLiteral("pic.bmp"));
        SaveBmp(path, Qt::red);
        MainWindow &w = f.make();
        // The picture is shown for all rows so that the Image1 row has a visible target; the
        // background rows hide it again below to have the area free.
        w.showBackgroundPicture(path);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget *target = where == QLatin1String("background") ? w.background() : w.findChild<QWidget *>(where);
        QVERIFY2(target, qPrintable(where));
        if (where == QLatin1String("background"))
            w.hideBackgroundPicture();
        // Only the release is sent, because the menu opens on release and not on press.
        QTest::mouseRelease(target, Qt::MouseButton(button), {}, QPoint(3, 3));
        // The check runs right after the event returns, so the menu must be opened without a
        // blocking loop; an exec() would hold the test here.
        QCOMPARE(w.optionMenu()->isVisible(), opens);
        if (opens)
            QCOMPARE(w.optionMenu()->title(), QStringLiteral("ｵﾌﾟｼｮﾝ(&O)"));
        // Closes the popup before the window is destroyed, so that it does not stay open at the
        // end of the test.
        w.optionMenu()->hide();
    }

    // Only the value "1" switches the quit by double-click on; "0" and an empty text both leave it
    // off. Unlike the right click, it also works on the picture.
    void doubleClickQuit_data()
    {
        QTest::addColumn<QString>("optDEnd");
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("asks");
        QTest::newRow("1 background") << "1"
                                      << "background" << true;
        QTest::newRow("1 title label") << "1"
                                       << "Label1(3)" << true;
        QTest::newRow("1 status bar") << "1"
                                      << "StatusBar1.Panels(1)" << true;
        QTest::newRow("1 picture") << "1"
                                   << "Image1" << true;
        QTest::newRow("0 background") << "0"
                                      << "background" << false;
        QTest::newRow("0 status bar") << "0"
                                      << "StatusBar1" << false;
        QTest::newRow("empty picture") << ""
                                       << "Image1" << false;
    }
    void doubleClickQuit()
    {
        QFETCH(QString, optDEnd);
        QFETCH(QString, where);
        QFETCH(bool, asks);
        Fixture f;
        f.t.state.options.setText(Key::OptDEnd(0), optDEnd);
        MainWindow &w = f.make();
        const QString path = f.t.path(QStringLiteral("pic.bmp"));
        SaveBmp(path, Qt::red);
        if (where == QLatin1String("Image1"))
            w.showBackgroundPicture(path);
        // Gives the window a place that differs from its starting one, so the saved values can
        // only come from this move: 300 * 15 = 4500 and 150 * 15 = 2250 twips.
        w.move(300, 150);
        QWidget *target = where == QLatin1String("background") ? w.background() : w.findChild<QWidget *>(where);
        QVERIFY(target);
        // The answer has to be waiting before the click, since the question is asked and answered
        // while the click is handled. Where no question is expected none is prepared.
        if (asks)
            f.t.dialogs.answerOk();
        QTest::mouseDClick(target, Qt::LeftButton, {}, QPoint(4, 4));
        // Both counts are needed: one alone would not tell a quit without a question from a
        // question without a quit.
        QCOMPARE(f.ended, asks ? 1 : 0);
        QCOMPARE(f.t.dialogs.messages.size(), asks ? 1 : 0);
        if (asks) {
            QCOMPARE(f.t.dialogs.messages[0].text, QStringLiteral("「ぽとらん君 for Windows」 を終了しますか？　"));
            QCOMPARE(f.t.dialogs.messages[0].title, QStringLiteral("終了確認"));
            // Read from the settings store, not from the options in memory, to show that the
            // position was written for the next start.
            QCOMPARE(f.t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("S_Left")),
                     QStringLiteral("4500"));
            QCOMPARE(f.t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("S_Top")),
                     QStringLiteral("2250"));
        }
    }

    // The menu item and toolbar button 11 lead to the same question; the option for the
    // double-click plays no part here.
    void quitCommand_data()
    {
        QTest::addColumn<bool>("fromToolbar");
        QTest::addColumn<bool>("ok");
        QTest::newRow("menu, OK") << false << true;
        QTest::newRow("menu, Cancel") << false << false;
        QTest::newRow("toolbar, OK") << true << true;
    }
    void quitCommand()
    {
        QFETCH(bool, fromToolbar);
        QFETCH(bool, ok);
        Fixture f;
        MainWindow &w = f.make();
        f.t.dialogs.answer(ok ? MsgResult::Ok : MsgResult::Cancel);
        if (fromToolbar)
            w.toolbarButton(11)->trigger();
        else
            f.item(QStringLiteral("mnuFileEnd"))->trigger();
        // Cancel must leave the program running, while the question itself counts once in either
        // case.
        QCOMPARE(f.ended, ok ? 1 : 0);
        QCOMPARE(f.t.dialogs.messages.size(), 1);
        QCOMPARE(f.t.dialogs.messages[0].icon, MsgIcon::Question);
        QCOMPARE(f.t.dialogs.messages[0].buttons, MsgButtons::OkCancel);
    }

    // Closing through close() skips the question but still saves the position, in memory and in
    // the store: 150 * 15 = 2250 and 75 * 15 = 1125.
    void closeByProgramDoesNotAsk()
    {
        Fixture f;
        MainWindow &w = f.make();
        w.show();
        w.move(150, 75);
        QVERIFY(w.close());
        QVERIFY(f.t.dialogs.messages.isEmpty());
        QCOMPARE(f.t.state.options.text(Key::S_Left), QStringLiteral("2250"));
        QCOMPARE(f.t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("S_Top")),
                 QStringLiteral("1125"));
    }

    // The list has five fixed slots and empty ones get no menu item. The item numbered 0 is the
    // separator above the paths, so object names count from 1 while recentItems() counts from 0.
    void recentMenu()
    {
        Fixture f;
        f.t.state.Rireki = {QStringLiteral("/home/t/1nen.MEM"), QStringLiteral("/home/t/R&D.MEM"), QString(),
                            QString(), QString()};
        MainWindow &w = f.make();
        QCOMPARE(f.t.state.RecentMenuCount, qint16(2));
        QVERIFY(f.item(QStringLiteral("mnuFileRireki(0)"))->isVisible());
        const QList<QAction *> items = w.recentItems();
        QCOMPARE(items[0]->text(), QStringLiteral("/home/t/1nen.MEM"));
        QCOMPARE(items[0]->objectName(), QStringLiteral("mnuFileRireki(1)"));
        // A "&" in a path is shown, not taken as a mnemonic.
        QCOMPARE(items[1]->text(), QStringLiteral("/home/t/R&&D.MEM"));
        // Filling the menu only displays paths; none of them may become the open roster.
        QCOMPARE(f.t.state.RosterPath, QString());

        // The list was reordered by an open: the items follow it.
        f.t.state.Rireki = {QStringLiteral("/home/t/R&D.MEM"), QStringLiteral("/home/t/2nen.MEM"),
                            QStringLiteral("/home/t/1nen.MEM"), QString(), QString()};
        // The window does not watch the list. Whoever reorders it has to call this, or the items
        // keep showing the old paths.
        w.rebuildRecentMenu();
        QCOMPARE(f.t.state.RecentMenuCount, qint16(3));
        QStringList shown;
        // Skips items that are hidden, so that only the ones a user can pick are compared with the
        // list.
        for (QAction *a : w.recentItems())
            if (a->isVisible())
                shown << a->text();
        QCOMPARE(shown, (QStringList{"/home/t/R&&D.MEM", "/home/t/2nen.MEM", "/home/t/1nen.MEM"}));

        // Order in the File menu: after the run item, before the quit item's separator.
        QStringList order;
        for (QAction *a : w.menuBar()->actions().first()->menu()->actions())
            if (a->isVisible())
                order << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(order, (QStringList{"名簿の新規作成(&N)", "名簿を開く(&O)...", "ぽとらん 実行(&G)",
                                     "番号を決めて実行(&B)...", "-", "/home/t/R&&D.MEM", "/home/t/2nen.MEM",
                                     "/home/t/1nen.MEM", "-", "ぽとらん君 の終了(&X)..."}));
    }

    void recentItemOpensWhatItShows()
    {
        Fixture f;
        // This file is deliberately not written; the last part of the test needs a listed path
        // that leads nowhere.
        const QString first = f.t.path(QStringLiteral("1NEN.MEM"));
        const QString second = f.t.path(QStringLiteral("2NEN.MEM"));
        QVERIFY(WriteBytes(second, "Taro, 1 \r\nHanako, 2 \r\n"));
        f.t.state.Rireki = {first, second, QString(), QString(), QString()};
        MainWindow &w = f.make();
        QString opened;
        // Runs in place of the modal loop with the window about to be shown. It notes the roster
        // path while the editor is open and closes it, so that trigger() can return.
        f.t.ctx.modalHook = [&](QWidget &editor) {
            opened = f.t.state.RosterPath;
            editor.close();
        };
        // The second item opens the path it shows, and the list then leads with it.
        w.recentItems()[1]->trigger();
        QCOMPARE(opened, second);
        QCOMPARE(f.t.state.Rireki[0], second);
        // Items keep their place and take new texts: what was the second path now stands on the
        // first item. An item that remembered its old path would open the wrong roster.
        QCOMPARE(w.recentItems()[0]->text(), second);
        QCOMPARE(w.recentItems()[1]->text(), first);
        // The same item now shows the first path and opens that one, which is missing.
        f.t.dialogs.answerOk();
        w.recentItems()[1]->trigger();
        QCOMPARE(f.t.dialogs.messages.size(), 1);
        QCOMPARE(f.t.dialogs.messages[0].text, QStringLiteral("指定した名簿がありません。 存在を確認して下さい。　"));
        // A failed open must not move the missing path to the front, so both items still show what
        // they did before.
        QCOMPARE(w.recentItems()[0]->text(), second);
        QCOMPARE(w.recentItems()[1]->text(), first);
    }

    // A hand-edited settings file may leave a gap in the list: every item
    // still opens the path it shows.
    void recentListWithAGap()
    {
        Fixture f;
        const QString first = f.t.path(QStringLiteral("1NEN.MEM"));
        const QString second = f.t.path(QStringLiteral("2NEN.MEM"));
        QVERIFY(WriteBytes(first, "Taro, 1 \r\n"));
        QVERIFY(WriteBytes(second, "Hanako, 2 \r\n"));
        // Slots 1 and 3 are filled, which become menu items 0 and 1. Taking the item's number for
        // the slot's number would open an empty path.
        f.t.state.Rireki = {QString(), first, QString(), second, QString()};
        MainWindow &w = f.make();
        QCOMPARE(f.t.state.RecentMenuCount, qint16(2));
        QStringList opened;
        f.t.ctx.modalHook = [&](QWidget &editor) {
            opened << f.t.state.RosterPath;
            editor.close();
        };
        QCOMPARE(w.recentItems()[0]->text(), first);
        w.recentItems()[0]->trigger();
        // Opening a path shifts only the slots in front of it: the empty slot 0 moves to 1, the
        // first path goes to slot 0, and slot 3 keeps the second path.
        QCOMPARE(f.t.state.Rireki, (std::array<QString, 5>{first, QString(), QString(), second, QString()}));
        QCOMPARE(w.recentItems()[1]->text(), second);
        w.recentItems()[1]->trigger();
        QCOMPARE(opened, (QStringList{first, second}));
        QVERIFY(f.t.dialogs.messages.isEmpty());
        // From slot 3 the same shift covers slots 0 to 2: the first path moves to slot 1, the two
        // empty slots follow, and the gap is gone.
        QCOMPARE(f.t.state.Rireki, (std::array<QString, 5>{second, first, QString(), QString(), QString()}));
        QCOMPARE(f.t.settings.ReadSetting(QStringLiteral("FilesHistory"), QStringLiteral("Rireki(1)")), first);
        // Slot 3 held the second path after the first open. The store must be given the empty text
        // too, or the old path would return at the next start.
        QCOMPARE(f.t.settings.ReadSetting(QStringLiteral("FilesHistory"), QStringLiteral("Rireki(3)")), QString());
        QCOMPARE(w.recentItems()[0]->text(), second);
        QCOMPARE(w.recentItems()[1]->text(), first);
    }

    void logEntryOpensItsCaption()
    {
        Fixture f;
        // The name stands in the list file, but no result file of that name is written, so opening
        // it has to end in the message.
        QVERIFY(WriteBytes(f.t.path(QStringLiteral("ぽとらん.ini")), "GONE.RLT\r\n"));
        MainWindow &w = f.make();
        f.t.dialogs.answerOk();
        w.logItems()[0]->trigger();
        // The entry's file is missing: the entry was opened by its caption.
        QCOMPARE(f.t.dialogs.messages.size(), 1);
        QCOMPARE(f.t.dialogs.messages[0].text, QStringLiteral("指定したﾌｧｲﾙがありません。 存在を確認して下さい。　"));
        QCOMPARE(f.t.dialogs.messages[0].title, QStringLiteral("ﾌｧｲﾙの存在確認"));
    }

    // With no paths the separator has to stay hidden, or the File menu would show two separators
    // in a row. Rebuilding an empty list must not bring it out either.
    void emptyRecentList()
    {
        Fixture f;
        MainWindow &w = f.make();
        QCOMPARE(f.t.state.RecentMenuCount, qint16(0));
        QVERIFY(!f.item(QStringLiteral("mnuFileRireki(0)"))->isVisible());
        w.rebuildRecentMenu();
        QVERIFY(!f.item(QStringLiteral("mnuFileRireki(0)"))->isVisible());
    }

    // The column holds raw bytes because the file is not UTF-8. In the Japanese row the plain
    // digit is written as an escape as well: a hex escape in C++ takes in all hex digits that
    // follow, so a bare 1 would be swallowed by the one before it.
    void logMenuFromListFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("three entries") << QByteArray("A.RLT\r\nB.RLT\r\nC.RLT\r\n")
                                       << QStringList{"A.RLT", "B.RLT", "C.RLT"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // A comma separates names as a line end does, so one line can give two entries.
        QTest::newRow("two names on one line") << QByteArray("A.RLT,B.RLT\r\n") << QStringList{"A.RLT", "B.RLT"};
        // 2007年1学期.RLT in code page 932.
        QTest::newRow("Japanese name") << QByteArray("2007\x94\x4E\x31\x8A\x77\x8A\xFA.RLT\r\n")
                                       << QStringList{QStringLiteral("2007年1学期.RLT")};
    }
    void logMenuFromListFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, entries);
        Fixture f;
        QVERIFY(WriteBytes(f.t.path(QStringLiteral("ぽとらん.ini")), file));
        MainWindow &w = f.make();
        // The count is kept in the state as a 16-bit number; the cast gives both sides the type
        // that the comparison needs.
        QCOMPARE(f.t.state.LogMenuCount, qint16(entries.size()));
        QStringList shown;
        for (QAction *a : w.logItems())
            shown << a->text();
        QCOMPARE(shown, entries);
        // Item 0 carries no name from the file: it appears only together with entries, which are
        // numbered from 1.
        QCOMPARE(f.item(QStringLiteral("mnuLogList(0)"))->isVisible(), !entries.isEmpty());
        if (!entries.isEmpty())
            QCOMPARE(w.logItems()[0]->objectName(), QStringLiteral("mnuLogList(1)"));
        QCOMPARE(f.t.state.RosterPath, QString());
    }

    // A list file that is no file to read is taken for a missing one: the
    // window opens at once, with an empty Log menu and no message.
    void logMenuFromAListFileThatIsNoFile_data() { AddHostileRows(); }
    void logMenuFromAListFileThatIsNoFile()
    {
        QFETCH(Hostile, hostile);
        Fixture f;
        const QString list = f.t.path(QStringLiteral("ぽとらん.ini"));
        QVERIFY(MakeHostile(hostile, list));
        // Building the window is itself the timed step, because the list file is read there. A
        // plain read of a pipe would wait for a writer and the window would not appear.
        const bool atOnce = DoneAtOnce({list}, [&] { f.make(); });
        QVERIFY2(atOnce, "the list file is refused at once");
        QCOMPARE(f.t.state.LogMenuCount, qint16(0));
        QVERIFY(f.w->logItems().isEmpty());
        QVERIFY(!f.item(QStringLiteral("mnuLogList(0)"))->isVisible());
        QVERIFY(f.t.dialogs.messages.isEmpty());
    }

    // A logged name that stands for no result file to read is reported as a
    // missing file, at once, and no result window opens.
    void logEntryThatIsNoFile_data() { AddHostileRows(); }
    void logEntryThatIsNoFile()
    {
        QFETCH(Hostile, hostile);
        Fixture f;
        QVERIFY(WriteBytes(f.t.path(QStringLiteral("ぽとらん.ini")), "X.RLT\r\n"));
        const QString result = f.t.path(QStringLiteral("X.RLT"));
        QVERIFY(MakeHostile(hostile, result));
        MainWindow &w = f.make();
        // The list file is a normal one, so the entry must be offered; only the result it names
        // cannot be read, and that shows up when it is picked.
        QCOMPARE(w.logItems().size(), 1);
        // QFAIL returns only from the lambda, but the failure is still recorded, so the test is
        // reported as failed if a window opens.
        f.t.ctx.modalHook = [](QWidget &) { QFAIL("no result window may open"); };
        f.t.dialogs.answerOk();
        const bool atOnce = DoneAtOnce({result}, [&] { w.logItems()[0]->trigger(); });
        QVERIFY2(atOnce, "the result file is refused at once");
        QCOMPARE(f.t.dialogs.messages.size(), 1);
        QCOMPARE(f.t.dialogs.messages[0].text, QStringLiteral("指定したﾌｧｲﾙがありません。 存在を確認して下さい。　"));
        QCOMPARE(f.t.dialogs.messages[0].title, QStringLiteral("ﾌｧｲﾙの存在確認"));
        QCOMPARE(f.t.dialogs.messages[0].icon, MsgIcon::Error);
        // Nothing was opened, so the name is not taken as the current result.
        QCOMPARE(f.t.state.CurrentResultName, QString());
    }

    // Position 0 means that the command is given through the menu item; otherwise the toolbar
    // button at that position is used and the item name stays empty.
    void helpCommands_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("call");
        QTest::newRow("topic search") << "mnuHelpSearch" << 0 << "index";
        QTest::newRow("contents") << "mnuHelpContents" << 0 << "contents";
        QTest::newRow("toolbar 14") << "" << 14 << "contents";
    }
    void helpCommands()
    {
        QFETCH(QString, item);
        QFETCH(int, position);
        QFETCH(QString, call);
        Fixture f;
        MainWindow &w = f.make();
        if (position)
            w.toolbarButton(position)->trigger();
        else
            f.item(item)->trigger();
        // Compares the whole list of recorded calls, so a command that asked for help twice would
        // fail as well.
        QCOMPARE(f.t.help.calls, QStringList{call});
    }

    // The main window hands the conditions editor the rules window's command
    // through the context: the rules window of the roster in use, over the
    // window that asks.
    void rulesCommandWired()
    {
        Fixture f;
        MainWindow &w = f.make();
        // Building the window fills this callback in the context. It is checked first because
        // calling an empty std::function throws.
        QVERIFY(f.t.ctx.showRules);
        f.t.state.RosterInUse = f.t.path(QStringLiteral("1NEN.MEM"));
        QStringList shown;
        // Notes name and title of the window that opens, checks its owner and closes it, so the
        // call below can return. Comparing the collected list afterwards also catches a callback
        // that opened nothing.
        f.t.ctx.modalHook = [&shown, &w](QWidget &window) {
            shown << window.objectName() + QLatin1Char('/') + window.windowTitle();
            QCOMPARE(window.parentWidget(), &w);
            window.close();
        };
        f.t.ctx.showRules(&w);
        QCOMPARE(shown, QStringList{"RULES/席替えルール"});
    }

    // onPath is a bare program name that the test turns into a path under /usr/bin; empty means
    // that nothing is installed. The started column lists the program handed to the launcher,
    // whether or not the start succeeds.
    void editorLaunch_data()
    {
        QTest::addColumn<QString>("optEdit");
        QTest::addColumn<QString>("optEdit2");
        QTest::addColumn<QString>("onPath");
        QTest::addColumn<bool>("startWorks");
        QTest::addColumn<QString>("started");
        QTest::addColumn<bool>("message");
        QTest::newRow("stock editor found") << "0"
                                            << "MSPAINT.EXE"
                                            << "pinta" << true << "/usr/bin/pinta" << false;
        QTest::newRow("no editor installed") << "0"
                                             << "MSPAINT.EXE"
                                             << "" << true << "" << true;
        QTest::newRow("named editor") << "0"
                                      << "mypaint"
                                      << "mypaint" << true << "/usr/bin/mypaint" << false;
        QTest::newRow("full path missing") << "1"
                                           << "/opt/paint"
                                           << "gimp" << true << "" << true;
        // The program is found and tried, so it is recorded as started, but the failed start ends
        // in the same message as a missing editor.
        QTest::newRow("start fails") << "0"
                                     << "MSPAINT.EXE"
                                     << "gimp" << false << "/usr/bin/gimp" << true;
    }
    void editorLaunch()
    {
        QFETCH(QString, optEdit);
        QFETCH(QString, optEdit2);
        QFETCH(QString, onPath);
        QFETCH(bool, startWorks);
        QFETCH(QString, started);
        QFETCH(bool, message);
        Fixture f;
        // The command reads the store, not the in-memory copies.
        f.t.settings.WriteSetting(QStringLiteral("CountDown"), QStringLiteral("OptEdit"), optEdit);
        f.t.settings.WriteSetting(QStringLiteral("CountDown"), QStringLiteral("OptEdit2"), optEdit2);
        // The options in memory contradict the store: full path mode with an empty path. If the
        // command used them, the rows that expect a program would start nothing.
        f.t.state.options.setText(Key::OptEdit, QStringLiteral("1"));
        f.t.state.options.setText(Key::OptEdit2, QString());
        if (!onPath.isEmpty())
            f.t.launcher.onPath.insert(onPath, QStringLiteral("/usr/bin/") + onPath);
        // Decides what the launcher reports for a start, so the failing case needs no real
        // program.
        f.t.launcher.startResult = startWorks;
        MainWindow &w = f.make();
        if (message)
            f.t.dialogs.answerOk();
        f.item(QStringLiteral("mnuOptionEdit"))->trigger();
        // An empty name stands for an empty list: with nothing found the launcher must not be
        // called at all.
        QCOMPARE(f.t.launcher.started, started.isEmpty() ? QStringList{} : QStringList{started});
        QCOMPARE(f.t.dialogs.messages.size(), message ? 1 : 0);
        if (message) {
            QCOMPARE(f.t.dialogs.messages[0].text, QStringLiteral("編集ソフトが存在しません。　"));
            QCOMPARE(f.t.dialogs.messages[0].title, QStringLiteral("編集ｿﾌﾄの存在確認"));
            QCOMPARE(f.t.dialogs.messages[0].icon, MsgIcon::Error);
            QCOMPARE(f.t.dialogs.messages[0].buttons, MsgButtons::Ok);
        }
        // Toolbar position 37 is the same command.
        f.t.launcher.started.clear();
        // The first answer was used up by the menu command, so the toolbar run needs another one
        // for its message.
        if (message)
            f.t.dialogs.answerOk();
        w.toolbarButton(37)->trigger();
        // The record was cleared in between, so this list shows the toolbar button's start alone.
        QCOMPARE(f.t.launcher.started, started.isEmpty() ? QStringList{} : QStringList{started});
    }
};

// By the time this main() creates the application, the static initializer at the top has already
// set the screen configuration that the position tests depend on.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
