// The result window RESULT, the swap dialog SWAPSEAT and the result-log commands.

#include "Fixtures.h"
#include "TestContext.h"
#include "platform/Colours.h"
#include "platform/Twips.h"
#include "results/ui/ResultCommands.h"
#include "results/ui/ResultWindow.h"
#include "results/ui/SeatUpDown.h"
#include "results/ui/SwapSeatDialog.h"
#include "shell/ui/ShellCommands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "FileBytes.h"
#include <QToolBar>
#include <QToolButton>

namespace {

// A seat without a name is saved as ",0". Tests append the lines for the seats that follow the
// named ones, so that the expected file comes to 56 lines.
QByteArray EmptyLines(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += ",0\r\n";
    return b;
}

// The options start-up would have loaded, as far as this window reads them.
void LoadOptions(TestContext &t)
{
    // Sets the base values first, so the headings below and whatever a test sets afterwards win.
    // Options that bear on the layout have to be set before the window is constructed, or be
    // followed by a new layout.
    SetResultWindowOptions(t.state);
    const QList<QPair<SettingKey, QString>> heading = {
        {Key::StInfo(0), "東高等学校"},
        {Key::StInfo(1), "2"},
        {Key::StInfo(2), "3"},
        {Key::StInfo(3), "山本"},
    };
    for (const auto &[k, v] : heading)
        t.state.options.setText(k, v);
    // The heading variant goes into the settings store, unlike the four texts above, which go into
    // the options in memory.
    t.settings.WriteSetting("RltVal", "StInfo(4)", "0");
    t.state.StatusDate = "2007/01/05";
    t.state.StatusTime = "午前 09:05";
}

// Seat 1 山田 (male), seat 2 empty, seat 3 佐藤 (female), as a run leaves them.
void RunResult(AppState &st)
{
    // These arrays count seats from 1, while the window's controls and ResultSeats count from 0:
    // SeatName[1] is shown in Text1(0). SeatSex is 0 for an empty seat, 1 for male and 2 for
    // female.
    st.SeatName[1] = "山田";
    st.SeatSex[1] = 1;
    st.SeatName[3] = "佐藤";
    st.SeatSex[3] = 2;
    // The initial copy holds a flag instead of the three-way code: seat 3 has 2 and gets 1, seat 1
    // has 1 and gets 0, and empty seat 2 also gets 0 instead of -1. As it equals the run's
    // seating, a window opened on it counts as unchanged.
    for (int s = 1; s <= 56; ++s) {
        st.InitSeatName[s] = st.SeatName[s];
        st.InitSeatFlag[s] = st.SeatSex[s] ? st.SeatSex[s] - 1 : 0;
    }
}

// The helpers find controls by object name, so these names are part of what the tests fix. Indices
// start at 0: seat 12 is Text1(11) and Check1(11). A missing control gives null, which most
// callers dereference without a check.
QPlainTextEdit *Seat(QWidget &w, int i) { return w.findChild<QPlainTextEdit *>(QStringLiteral("Text1(%1)").arg(i)); }
QCheckBox *Flag(QWidget &w, int i) { return w.findChild<QCheckBox *>(QStringLiteral("Check1(%1)").arg(i)); }
QLineEdit *Heading(QWidget &w, int i) { return w.findChild<QLineEdit *>(QStringLiteral("Text2(%1)").arg(i)); }
QLabel *Panel(QWidget &w, int p) { return w.findChild<QLabel *>(QStringLiteral("StatusBar1.Panels(%1)").arg(p)); }
QAction *Act(QWidget &w, const QString &name) { return w.findChild<QAction *>(name); }

// sendEvent delivers at once, so the effect can be tested on the next line. `button` is the one
// that caused the event and `held` those down afterwards: a move has no causing button, and a
// release no longer holds the left one.
void SendMouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// Drags the member of seat box `from` onto seat box `to` the way the mouse does.
void DragSeat(QWidget &w, int from, int to)
{
    // A QPlainTextEdit receives its mouse events on the viewport, not on the widget itself, so the
    // events have to be sent there.
    QWidget *src = Seat(w, from)->viewport();
    QWidget *dst = Seat(w, to)->viewport();
    SendMouse(src, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    // After a press, Qt keeps sending mouse events to the pressed widget until the release. The
    // point over the target is therefore expressed in the source's coordinates and may lie far
    // outside it, and the target gets no event of its own.
    const QPoint over = src->mapFromGlobal(dst->mapToGlobal(QPoint(5, 5)));
    SendMouse(src, QEvent::MouseMove, over, Qt::NoButton, Qt::LeftButton);
    SendMouse(src, QEvent::MouseButtonRelease, over, Qt::LeftButton, Qt::NoButton);
}

} // namespace

// Each test builds its own TestContext and windows on top of it, so no state carries over from one
// data row to the next. Modal windows go through ctx.modalHook, and message boxes take their
// answers from a queue that has to be filled before the triggering action.
class TestResultWindow : public QObject {
    Q_OBJECT
private slots:
    void loadFromRun()
    {
        TestContext t;
        LoadOptions(t);
        RunResult(t.state);
        t.state.RosterPath = "1年1組.MEM";
        // Both commands are switched off first, so that finding them enabled further down shows
        // that constructing the window turned them on.
        t.main.setCommandEnabled(MainCommand::NewRoster, false);
        t.main.setCommandEnabled(MainCommand::OpenRoster, false);
        ResultWindow w(t.ctx);
        QCOMPARE(w.objectName(), QStringLiteral("RESULT"));
        QCOMPARE(w.windowTitle(), QStringLiteral("ぽとらん結果"));
        QCOMPARE(Seat(w, 0)->toPlainText(), QStringLiteral("山田"));
        QVERIFY(!Flag(w, 0)->isChecked());
        QCOMPARE(Seat(w, 1)->toPlainText(), QString());
        QVERIFY(Flag(w, 2)->isChecked());
        // Male colours, grey for the empty seat, female colours.
        QCOMPARE(Seat(w, 0)->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xFF));
        QCOMPARE(Seat(w, 0)->palette().color(QPalette::Text), QColor(0x80, 0, 0));
        QCOMPARE(Seat(w, 1)->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(Seat(w, 2)->palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0x80));
        QCOMPARE(Seat(w, 2)->palette().color(QPalette::Text), QColor(0, 0, 0x80));
        QCOMPARE(Seat(w, 0)->toolTip(), QStringLiteral(" 山田 "));
        QCOMPARE(Seat(w, 1)->toolTip(), QStringLiteral(" 空座席 "));
        QCOMPARE(Seat(w, 11)->accessibleName(), QStringLiteral("座席 12"));
        QCOMPARE(Flag(w, 11)->accessibleName(), QStringLiteral("座席 12 女"));
        QCOMPARE(Flag(w, 11)->toolTip(), QStringLiteral(" M/F "));
        QCOMPARE(w.findChild<QLabel *>("Label1(55)")->text(), QStringLiteral("56"));
        QLabel *desk = w.findChild<QLabel *>("Label4");
        QCOMPARE(desk->text(), QStringLiteral("教   卓"));
        QCOMPARE(desk->toolTip(), QStringLiteral(" 教　卓 "));
        // Heading boxes, panels.
        QCOMPARE(Heading(w, 0)->text(), QStringLiteral("東高等学校"));
        QCOMPARE(Heading(w, 3)->text(), QStringLiteral("山本"));
        QCOMPARE(Heading(w, 0)->maxLength(), 12);
        QCOMPARE(Heading(w, 1)->maxLength(), 1);
        QCOMPARE(Heading(w, 2)->maxLength(), 4);
        QCOMPARE(Heading(w, 3)->maxLength(), 6);
        // The blanks are part of the panel's text: they leave room for the heading boxes, which
        // stand on top of the panel between its captions.
        QCOMPARE(Panel(w, 1)->text(), QString(31, ' ') + QStringLiteral("学校    年             組    担任"));
        QCOMPARE(Panel(w, 2)->text(), QStringLiteral("2007/01/05"));
        QCOMPARE(Panel(w, 3)->text(), QStringLiteral("午前 09:05"));
        QVERIFY(Act(w, "mnuOptStateSchool(0)")->isChecked());
        // The main window is told, and the overwrite needs a logged result.
        QVERIFY(t.main.commandEnabled(MainCommand::NewRoster));
        QVERIFY(t.main.commandEnabled(MainCommand::OpenRoster));
        QVERIFY(t.main.commandEnabled(MainCommand::LastResult));
        QCOMPARE(t.main.status,
                 QStringLiteral("ﾌｧｲﾙ(F) から「名簿の新規作成(N)」又は「名簿を開く(O)...」を選択して下さい"));
        // No result name is current after a run, so overwriting has no target. The menu entry and
        // toolbar button 2 have to agree on that.
        QVERIFY(!Act(w, "mnuFileOverWrite")->isEnabled());
        QVERIFY(!w.findChild<QToolButton *>("Toolbar1.Buttons(2)")->isEnabled());
        QVERIFY(!w.isChanged());
        // The run's seating itself is never touched by editing.
        Seat(w, 1)->setPlainText("鈴木");
        QCOMPARE(t.state.SeatName[2], QString());
        QVERIFY(w.isChanged());
    }

    // The rules panel tells what the run's rules came to, while the window
    // holds the run's own seating; a hand edit or a result from a file hides it.
    void rulesStatusPanel()
    {
        TestContext t;
        LoadOptions(t);
        RunResult(t.state);
        {
            // The block destroys this window before the status text is set. The text is picked up
            // by a new window, so the second half of the test constructs another one.
            ResultWindow w(t.ctx);
            w.show();
            QVERIFY(!Panel(w, 4)->isVisible()); // no rule set
        }
        t.state.RulesStatus = QStringLiteral("ルール：すべて満たしています");
        ResultWindow w(t.ctx);
        w.show();
        QVERIFY(Panel(w, 4)->isVisible());
        QCOMPARE(Panel(w, 4)->text(), QStringLiteral("ルール：すべて満たしています"));
        QCOMPARE(Panel(w, 4)->accessibleName(), QStringLiteral("席替えルール"));
        // A screen reader speaks the name, and the text as the description.
        QCOMPARE(Panel(w, 4)->accessibleDescription(), QStringLiteral("ルール：すべて満たしています"));
        // The heading panel gives up the room the rules panel takes.
        QCOMPARE(Panel(w, 1)->width(), 491);
        Seat(w, 1)->setPlainText(QStringLiteral("鈴木"));
        QVERIFY(!Panel(w, 4)->isVisible());
        QCOMPARE(Panel(w, 4)->accessibleDescription(), QString());
        QCOMPARE(Panel(w, 1)->width(), 645);
        // Taking the edit back by hand brings the panel back, so the window compares the seating
        // with the run's instead of remembering that something was once typed.
        Seat(w, 1)->setPlainText(QString());
        QVERIFY(Panel(w, 4)->isVisible());

        // The seats loaded are the window's own, equal to the run's in every box. The panel has to
        // go all the same, since loadResult() marks the seating as coming from a file and equality
        // alone is not enough.
        ResultSeats fromFile = w.workingCopy();
        w.loadResult(fromFile);
        QVERIFY(!Panel(w, 4)->isVisible());
    }

    // The run's draw number in a panel of its own beside the rules panel,
    // while the window holds the run's seating as drawn; the presentation
    // view from here shows it too.
    void drawNumberPanel()
    {
        TestContext t;
        LoadOptions(t);
        RunResult(t.state);
        {
            // A window without a draw number comes first, to show that the panel depends on the
            // state at construction and is not simply always there.
            ResultWindow w(t.ctx);
            w.show();
            QVERIFY(!Panel(w, 5)->isVisible()); // a run in number order has none
        }
        t.state.DrawNumber = QStringLiteral("042917");
        ResultWindow w(t.ctx);
        w.show();
        QVERIFY(Panel(w, 5)->isVisible());
        QCOMPARE(Panel(w, 5)->text(), QStringLiteral("042917"));
        QCOMPARE(Panel(w, 5)->accessibleName(), QStringLiteral("番号"));
        QCOMPARE(Panel(w, 5)->accessibleDescription(), QStringLiteral("042917"));
        QCOMPARE(Panel(w, 5)->toolTip(), QStringLiteral(" 番号 "));
        // Right of the heading boxes and the date's left, whole.
        const QRect panel(Panel(w, 5)->mapTo(&w, QPoint(0, 0)), Panel(w, 5)->size());
        QVERIFY(panel.left() >= Panel(w, 1)->mapTo(&w, QPoint(0, 0)).x() + Panel(w, 1)->width());
        QVERIFY(panel.right() < Panel(w, 2)->mapTo(&w, QPoint(0, 0)).x());
        QVERIFY(Panel(w, 5)->width() >= Panel(w, 5)->fontMetrics().horizontalAdvance(QStringLiteral("042917")));
        QCOMPARE(Panel(w, 1)->width(), 645 - Panel(w, 5)->width());

        QString presented;
        // The hook is called in place of running the view modally and has to close it. It captures
        // `presented` by reference, so each later trigger of the command in this test refreshes
        // the same variable.
        t.ctx.modalHook = [&](QWidget &view) {
            if (auto *label = view.findChild<QLabel *>(QStringLiteral("Label1")))
                presented = label->text();
            view.close();
        };
        Act(w, "mnuOptPresent")->trigger();
        QCOMPARE(presented, QStringLiteral("番号：042917"));

        // With the rules panel too, the heading boxes keep their room.
        t.state.RulesStatus = QStringLiteral("ルール：すべて満たしています");
        ResultWindow both(t.ctx);
        both.show();
        QVERIFY(Panel(both, 4)->isVisible() && Panel(both, 5)->isVisible());
        // The same 491 as with the rules panel alone: the number takes nothing more from the
        // heading panel, because the date is hidden to make room.
        QCOMPARE(Panel(both, 1)->width(), 491);
        // At the standard size the date gives way to them; the time stays.
        QVERIFY(!Panel(both, 2)->isVisible());
        QVERIFY(Panel(both, 3)->isVisible());
        QVERIFY(Panel(w, 2)->isVisible());
        // Only windows built after this see the larger size. It is set back below because `w` is
        // still in use and expects the standard widths.
        t.state.options.setText(Key::OptRsize, QStringLiteral("2"));
        ResultWindow large(t.ctx);
        large.show();
        QVERIFY(Panel(large, 2)->isVisible() && Panel(large, 4)->isVisible() && Panel(large, 5)->isVisible());
        t.state.options.setText(Key::OptRsize, QStringLiteral("1"));

        // Edited by hand, the seating is no longer the number's.
        Seat(w, 1)->setPlainText(QStringLiteral("鈴木"));
        QVERIFY(!Panel(w, 5)->isVisible());
        QCOMPARE(Panel(w, 1)->width(), 645);
        Seat(w, 1)->setPlainText(QString());
        QVERIFY(Panel(w, 5)->isVisible());
        Act(w, "mnuOptPresent")->trigger();
        QCOMPARE(presented, QStringLiteral("番号：042917"));
        // A result from a file is not the run's.
        w.loadResult(w.workingCopy());
        QVERIFY(!Panel(w, 5)->isVisible());
        // A marker that the view cannot show. Finding an empty string afterwards proves that the
        // hook ran and that the label was there with no text, instead of an old value having been
        // left in place.
        presented = QStringLiteral("?");
        Act(w, "mnuOptPresent")->trigger();
        QCOMPARE(presented, QString());
    }

    void overwriteEnabledAfterReopen()
    {
        TestContext t;
        LoadOptions(t);
        // Set before the constructor runs, since the command's state is read right after
        // construction without any further update.
        t.state.CurrentResultName = "A.RLT";
        ResultWindow w(t.ctx);
        QVERIFY(Act(w, "mnuFileOverWrite")->isEnabled());
        QVERIFY(!t.main.commandEnabled(MainCommand::LastResult)); // RosterPath is ""
    }

    // One row for each command. In `button`, 0 means that the command has no toolbar button, and
    // the tip is then left empty and not compared. Tips carry a blank on either side, as do the
    // other tool tips of this window.
    void menusAndToolbar_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("tip");
        QTest::newRow("overwrite") << "mnuFileOverWrite"
                                   << "結果の上書き保存(&S)"
                                   << "Ctrl+S" << 2 << " 結果の上書き保存 ";
        QTest::newRow("save as") << "mnuResultSave"
                                 << "名前を付けて結果の保存(&N)..."
                                 << "Ctrl+N" << 0 << "";
        QTest::newRow("print settings") << "mnuFilePrnSet"
                                        << "印刷詳細設定(&C)..."
                                        << "Ctrl+C" << 5 << " 印刷詳細設定 ";
        // Ctrl+V, like Ctrl+C, Ctrl+Z and others here, is also an editing key of a text box, so
        // the window has to claim it before the focused box does; windowKeysWinOverTextBoxes()
        // tries three such keys.
        QTest::newRow("preview") << "mnuFilePreview"
                                 << "印刷ﾌﾟﾚﾋﾞｭｰ(&V)..."
                                 << "Ctrl+V" << 6 << " 印刷ﾌﾟﾚﾋﾞｭｰ ";
        QTest::newRow("print") << "mnuFilePrint"
                               << "印刷(&P)..."
                               << "Ctrl+P" << 7 << " 印刷 ";
        QTest::newRow("ok") << "mnuOK"
                            << "了解(&X)"
                            << "" << 3 << " 了解 ";
        QTest::newRow("swap") << "mnuEditSwap"
                              << "入替え座席の設定(&Z)..."
                              << "Ctrl+Z" << 9 << " 入替え座席の設定 ";
        QTest::newRow("left") << "mnuEditMove(0)"
                              << "左へ移動(&L)"
                              << "Ctrl+L" << 11 << " 左へ移動 ";
        QTest::newRow("right") << "mnuEditMove(1)"
                               << "右へ移動(&R)"
                               << "Ctrl+R" << 12 << " 右へ移動 ";
        QTest::newRow("up") << "mnuEditMove(2)"
                            << "上へ移動(&U)"
                            << "Ctrl+U" << 13 << " 上へ移動 ";
        QTest::newRow("down") << "mnuEditMove(3)"
                              << "下へ移動(&D)"
                              << "Ctrl+D" << 14 << " 下へ移動 ";
        QTest::newRow("back") << "mnuEditBack"
                              << "元へ戻す(&I)..."
                              << "Ctrl+I" << 0 << "";
        QTest::newRow("settings") << "mnuOptSet"
                                  << "各種設定(&K)"
                                  << "Ctrl+K" << 16 << " 各種設定 ";
        QTest::newRow("help search") << "mnuHelpSearch"
                                     << "ﾄﾋﾟｯｸの検索(&H)"
                                     << "F1" << 0 << "";
        QTest::newRow("help topic") << "mnuHelpCurrent"
                                    << "当該ﾍﾙﾌﾟ(&C)"
                                    << "" << 19 << " 当該ﾍﾙﾌﾟ ";
        QTest::newRow("about") << "mnuHelpVer"
                               << "ﾊﾞｰｼﾞｮﾝ情報(&A)..."
                               << "" << 18 << " ﾊﾞｰｼﾞｮﾝ情報 ";
        QTest::newRow("variant 0") << "mnuOptStateSchool(0)"
                                   << "学校　年　組　　 担任：(&C)"
                                   << "" << 0 << "";
        QTest::newRow("variant 1") << "mnuOptStateSchool(1)"
                                   << "学校　年　科　 　担任：(&K)"
                                   << "" << 0 << "";
        QTest::newRow("variant 2") << "mnuOptStateSchool(2)"
                                   << "学校　年　学科　担任：(&D)"
                                   << "" << 0 << "";
        QTest::newRow("variant 3") << "mnuOptStateSchool(3)"
                                   << "会社　　　 研修　担当：(&T)"
                                   << "" << 0 << "";
        QTest::newRow("variant 4") << "mnuOptStateSchool(4)"
                                   << "非表示(&U)"
                                   << "" << 0 << "";
    }
    void menusAndToolbar()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, key);
        QFETCH(int, button);
        QFETCH(QString, tip);
        TestContext t;
        LoadOptions(t);
        ResultWindow w(t.ctx);
        QAction *a = Act(w, name);
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->shortcut().toString(), key);
        if (button) {
            auto *b = w.findChild<QToolButton *>(QStringLiteral("Toolbar1.Buttons(%1)").arg(button));
            QVERIFY(b);
            // The button has to carry the very same action, not a copy, so that enabling,
            // disabling and triggering stay in step between menu and toolbar.
            QCOMPARE(b->defaultAction(), a);
            QCOMPARE(b->toolTip(), tip);
        }
    }

    void helpCommands()
    {
        TestContext t;
        LoadOptions(t);
        ResultWindow w(t.ctx);
        Act(w, "mnuHelpSearch")->trigger();
        // The search is started from the menu and the topic from the toolbar, so the expected list
        // checks both routes and that each is called once, in this order.
        w.findChild<QToolButton *>("Toolbar1.Buttons(19)")->click();
        QCOMPARE(t.help.calls, (QStringList{"old search", "old topic 34"}));
    }

    // Saving ---------------------------------------------------------------

    void saveAs_data()
    {
        // `typed` is the name given to the chooser, `file` the one that must exist afterwards,
        // both relative to the data folder. `logLine` is the line added to the log in its
        // Shift_JIS bytes.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("logLine");
        // The digit 1 after 年 is written as \x31 because a hex escape takes every hex digit that
        // follows: "\x4e1" would be read as one oversized value. The full stop after \xfa is no
        // hex digit and ends the escape by itself.
        QTest::newRow("extension added")
            << "2007年1学期"
            << "2007年1学期.RLT" << QByteArray("2007\x94\x4e\x31\x8a\x77\x8a\xfa.RLT\r\n");
        QTest::newRow("own extension kept") << "old.DAT"
                                            << "old.DAT" << QByteArray("old.DAT\r\n");
        // Saved in another folder: the file goes there, the log keeps the bare name.
        QTest::newRow("other folder") << "sub/X"
                                      << "sub/X.RLT" << QByteArray("X.RLT\r\n");
    }
    void saveAs()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QFETCH(QByteArray, logLine);
        TestContext t;
        LoadOptions(t);
        RunResult(t.state);
        t.state.RosterPath = "1年1組.MEM";
        // The log already holds a name, so the comparison below shows that saving appends to it
        // instead of replacing it.
        QVERIFY(WriteBytes(t.path("ぽとらん.ini"), "A.RLT\r\n"));
        ResultWindow w(t.ctx);
        w.show();
        // Changed on screen only. Finding 西高 in the settings afterwards proves that saving stores
        // the heading boxes as well as the seats.
        Heading(w, 0)->setText("西高");
        // Creates "sub" for the row that saves there; for the others the data folder already
        // exists. Saving does not create folders: a missing one is an error, as saveFailures()
        // shows.
        QVERIFY(QDir().mkpath(QFileInfo(t.path(typed)).path()));
        t.dialogs.chooseFile(t.path(typed));
        t.dialogs.answerOk();
        Act(w, "mnuResultSave")->trigger();

        QCOMPARE(t.dialogs.choosers.size(), 1);
        QCOMPARE(t.dialogs.choosers[0].kind, QStringLiteral("save"));
        QCOMPARE(t.dialogs.choosers[0].title, QStringLiteral("ぽとらん結果の保存"));
        QCOMPARE(t.dialogs.choosers[0].filter,
                 QStringLiteral("結果ﾌｧｲﾙ(*.RLT)|*.RLT|旧結果ﾌｧｲﾙ(*.DAT)|*.DAT|すべてのﾌｧｲﾙ(*.*)|*.*"));
        QCOMPARE(t.dialogs.choosers[0].initialDir, t.dataPath());
        // Seats 1 to 3 are written out as 山田 with 1, an empty line and 佐藤 with 2; the 53 empty
        // lines after them make up the 56.
        QCOMPARE(FileBytes(t.path(file)),
                 QByteArray("\x8E\x52\x93\x63,1\r\n,0\r\n\x8D\xB2\x93\xA1,2\r\n") + EmptyLines(53));
        QCOMPARE(FileBytes(t.path("ぽとらん.ini")), QByteArray("A.RLT\r\n") + logLine);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("ぽとらん結果を保存しました。　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("保存確認"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Information);
        QVERIFY(!w.isVisible());
        // Saving under a new name does not make that name the current one, so it gives a later
        // overwrite no target.
        QCOMPARE(t.state.CurrentResultName, QString());
        QCOMPARE(t.settings.ReadSetting("RltVal", "StInfo(0)"), QStringLiteral("西高"));
        QCOMPARE(t.settings.ReadSetting("RltVal", "StInfo(3)"), QStringLiteral("山本"));
        QCOMPARE(t.settings.ReadSetting("RltVal", "StInfo(4)"), QStringLiteral("0"));
        // Positions are stored in twips at 15 to the pixel: 1500 and 900 stand for 100 and 60
        // pixels.
        QCOMPARE(t.settings.ReadSetting("Position", "R_Left"), QStringLiteral("1500"));
        QCOMPARE(t.settings.ReadSetting("Position", "R_Top"), QStringLiteral("900"));
        QVERIFY(t.main.commandEnabled(MainCommand::LastResult));
    }

    void saveAsCancelled()
    {
        TestContext t;
        LoadOptions(t);
        ResultWindow w(t.ctx);
        w.show();
        Heading(w, 1)->setText("3");
        // A null string stands for Cancel in the chooser. No message is expected, so none is
        // answered, and neither a log nor a message may appear.
        t.dialogs.chooseFile(QString());
        Act(w, "mnuResultSave")->trigger();
        QVERIFY(w.isVisible());
        QVERIFY(t.dialogs.messages.isEmpty());
        QVERIFY(!QFile::exists(t.path("ぽとらん.ini")));
        // The heading was stored before the chooser opened.
        QCOMPARE(t.settings.ReadSetting("RltVal", "StInfo(1)"), QStringLiteral("3"));
    }

    void saveAsOverExistingWithoutExtension()
    {
        TestContext t;
        LoadOptions(t);
        QVERIFY(WriteBytes(t.path("B.RLT"), "keep"));
        ResultWindow w(t.ctx);
        w.show();
        // The chooser returns "B", a name that does not exist, so it has no reason to ask about
        // overwriting. The clash arises only once .RLT is added, and the code then has to ask by
        // itself.
        t.dialogs.chooseFile(t.path("B"));
        t.dialogs.answerCancel();
        Act(w, "mnuResultSave")->trigger();
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("「B.RLT」は既に存在します。　上書きしますか？　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("上書き確認"));
        QCOMPARE(t.dialogs.messages[0].buttons, MsgButtons::OkCancel);
        // Cancel must leave the old bytes as they were and the window open, so the user can choose
        // another name.
        QCOMPARE(FileBytes(t.path("B.RLT")), QByteArray("keep"));
        QVERIFY(w.isVisible());
    }

    void overwriteAppendsTheNameAgain()
    {
        TestContext t;
        LoadOptions(t);
        t.state.CurrentResultName = "A.RLT";
        QVERIFY(WriteBytes(t.path("A.RLT"), "old"));
        QVERIFY(WriteBytes(t.path("ぽとらん.ini"), "A.RLT\r\n"));
        ResultWindow w(t.ctx);
        w.show();
        // One seat is given and the other 55 are filled up as empty. Its flag 1 becomes code 2 in
        // the file, followed by EmptyLines(55).
        w.loadResult(ResultFile::SeatsOf({{"鈴木", 1}}));
        t.dialogs.answerOk();
        w.findChild<QToolButton *>("Toolbar1.Buttons(2)")->click();
        QVERIFY(t.dialogs.choosers.isEmpty());
        QCOMPARE(FileBytes(t.path("A.RLT")), QByteArray("\x97\xE9\x96\xD8,2\r\n") + EmptyLines(55));
        // The log is a plain list with no check for duplicates: overwriting adds the name a second
        // time.
        QCOMPARE(FileBytes(t.path("ぽとらん.ini")), QByteArray("A.RLT\r\nA.RLT\r\n"));
        QCOMPARE(t.state.CurrentResultName, QStringLiteral("A.RLT"));
        QVERIFY(!w.isVisible());
    }

    void saveFailures_data()
    {
        // `listIsFolder` puts a folder where the log should be, so that the result itself can be
        // written but the log cannot. The other rows have to fail before anything is written.
        QTest::addColumn<QString>("target"); // relative to the data folder
        QTest::addColumn<QString>("seatName");
        QTest::addColumn<bool>("listIsFolder");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder missing") << "nowhere/X.RLT"
                                        << "山田" << false
                                        << "結果ﾌｧｲﾙ「X.RLT」に書き込めませんでした。　保存先を確認して下さい。　";
        QTest::newRow("comma in file name")
            << "a,b.RLT"
            << "山田" << false
            << "ﾌｧｲﾙ名「a,b.RLT」には「,」が含まれているため、結果履歴に記録できません。　別の名前を付けて下さい。　";
        QTest::newRow("line break in a seat")
            << "X.RLT"
            << "山田\n太郎" << false
            << "座席 1 の名前に改行が含まれているため、ぽとらん結果を保存できません。　改行を取り除いて下さい。　";
        QTest::newRow("list file not writable")
            << "X.RLT"
            << "山田" << true << "ぽとらん結果は保存しましたが、結果履歴「ぽとらん.ini」に記録できませんでした。　";
    }
    void saveFailures()
    {
        QFETCH(QString, target);
        QFETCH(QString, seatName);
        QFETCH(bool, listIsFolder);
        QFETCH(QString, message);
        TestContext t;
        LoadOptions(t);
        if (listIsFolder)
            QVERIFY(QDir().mkpath(t.path("ぽとらん.ini")));
        ResultWindow w(t.ctx);
        w.show();
        // Typed into the window, not set in the state, so the test also covers that the seats are
        // saved from the boxes. For the line break row the box has to accept the newline.
        Seat(w, 0)->setPlainText(seatName);
        t.dialogs.chooseFile(t.path(target));
        t.dialogs.answerOk();
        Act(w, "mnuResultSave")->trigger();
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, message);
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("保存確認"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Error);
        QVERIFY(w.isVisible());
        // The text must survive the failure unchanged, so that the user can correct it and save
        // again.
        QCOMPARE(Seat(w, 0)->toPlainText(), seatName);
        // Neither the log nor the result may exist here. The row with the blocked log is left out,
        // since its result file is written before the log fails.
        if (!listIsFolder) {
            QVERIFY(!QFile::exists(t.path("ぽとらん.ini")));
            QVERIFY(!QFile::exists(t.path(target)));
        }
    }

    // Editing --------------------------------------------------------------

    void shiftCommands_data()
    {
        // Eight seats make a row and seat 1 stands at the lower right. Left takes 山田 to seat 2 and
        // up to seat 9. Right runs off the row and comes in at its other end, seat 8; down runs
        // off the column and comes in at the top, seat 49 = 1 + 6 × 8.
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("seatOfYamada");
        QTest::newRow("left") << "0"
                              << "mnuEditMove(0)" << 2;
        QTest::newRow("right") << "0"
                               << "mnuEditMove(1)" << 8;
        QTest::newRow("up") << "0"
                            << "mnuEditMove(2)" << 9;
        QTest::newRow("down") << "0"
                              << "mnuEditMove(3)" << 49;
        // With the view turned, the directions follow the screen and not the seat numbers: left
        // now gives the 8 that right gives above, and up the 49 of down.
        QTest::newRow("turned left is right") << "1"
                                              << "mnuEditMove(0)" << 8;
        QTest::newRow("turned up is down") << "1"
                                           << "mnuEditMove(2)" << 49;
    }
    void shiftCommands()
    {
        QFETCH(QString, view);
        QFETCH(QString, command);
        QFETCH(int, seatOfYamada);
        TestContext t;
        LoadOptions(t);
        t.state.options.setText(Key::OptView, view);
        RunResult(t.state);
        ResultWindow w(t.ctx);
        Act(w, command)->trigger();
        QCOMPARE(Seat(w, seatOfYamada - 1)->toPlainText(), QStringLiteral("山田"));
        // Seat 1 is empty after every one of these shifts, because the seat whose content moves
        // into it holds no one: only seats 1 and 3 are taken.
        QCOMPARE(Seat(w, 0)->toPlainText(), QString());
        // Colours travel with the names.
        QCOMPARE(Seat(w, seatOfYamada - 1)->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xFF));
        QCOMPARE(Seat(w, 0)->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    }

    void dragMember()
    {
        TestContext t;
        LoadOptions(t);
        RunResult(t.state);
        ResultWindow w(t.ctx);
        w.show();
        // The arguments are box indices from 0, so 2 and 9 are seats 3 and 10.
        DragSeat(w, 2, 9); // 佐藤 to the empty seat 10
        QCOMPARE(Seat(w, 9)->toPlainText(), QStringLiteral("佐藤"));
        QVERIFY(Flag(w, 9)->isChecked());
        QCOMPARE(Seat(w, 2)->toPlainText(), QString());
        QVERIFY(!Flag(w, 2)->isChecked());
        QCOMPARE(Seat(w, 2)->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
        // The index of the box the drag began at is still there after the drop.
        QCOMPARE(w.tIndex(), 2);
        // Null means that no override cursor is left. One set during the drag and not taken off at
        // the release would stay for the whole application.
        QVERIFY(!QApplication::overrideCursor());

        DragSeat(w, 9, 9); // onto itself: nothing
        QCOMPARE(Seat(w, 9)->toPlainText(), QStringLiteral("佐藤"));

        t.dialogs.answerOk();
        DragSeat(w, 9, 0); // onto 山田
        // The count covers all three drags, so it also shows that the move to an empty seat and
        // the drop onto the same box raised no message.
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("移動先には別のメンバーが決まっています。　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("移動先確認"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Error);
        QCOMPARE(Seat(w, 0)->toPlainText(), QStringLiteral("山田"));
        QCOMPARE(Seat(w, 9)->toPlainText(), QStringLiteral("佐藤"));
    }

    void typedNameIsMaleUntilTicked()
    {
        TestContext t;
        LoadOptions(t);
        ResultWindow w(t.ctx);
        // A name typed into an empty seat turns its grey into the male colours at once, as the box
        // beside it is not ticked. The tick changes the colours without the name being touched,
        // and both reach workingCopy(), where flag 1 means female.
        Seat(w, 4)->setPlainText("高橋");
        QCOMPARE(Seat(w, 4)->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xFF));
        Flag(w, 4)->click();
        QCOMPARE(Seat(w, 4)->palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0x80));
        QCOMPARE(w.workingCopy()[4], (ResultSeat{"高橋", 1}));
    }

    void enterMovesOn()
    {
        TestContext t;
        LoadOptions(t);
        ResultWindow w(t.ctx);
        w.show();
        // Focus is given only inside an active window, so without this focusWidget() would not
        // follow the setFocus() calls.
        QApplication::setActiveWindow(&w);
        Seat(w, 0)->setFocus();
        // Return has to be caught before the text box sees it, or it would insert a line break,
        // which cannot be saved. The heading boxes are tried with the keypad's Enter, which has a
        // key code of its own.
        QTest::keyClick(Seat(w, 0), Qt::Key_Return);
        QCOMPARE(Seat(w, 0)->toPlainText(), QString());
        QCOMPARE(QApplication::focusWidget(), Seat(w, 1));
        Heading(w, 0)->setFocus();
        QTest::keyClick(Heading(w, 0), Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), Heading(w, 1));
    }

    void backToInitial()
    {
        TestContext t;
        LoadOptions(t);
        RunResult(t.state);
        ResultWindow w(t.ctx);
        // The shift takes 山田 to seat 2, so there is something to restore. Cancel has to leave him
        // there; OK brings back the initial copy, flags included, and with it the unchanged state.
        Act(w, "mnuEditMove(0)")->trigger();
        t.dialogs.answerCancel();
        Act(w, "mnuEditBack")->trigger();
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("ぽとらん結果を元へ戻してよろしいですか？　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("復元確認"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Question);
        QCOMPARE(t.dialogs.messages[0].buttons, MsgButtons::OkCancel);
        QCOMPARE(Seat(w, 1)->toPlainText(), QStringLiteral("山田"));
        t.dialogs.answerOk();
        Act(w, "mnuEditBack")->trigger();
        QCOMPARE(Seat(w, 0)->toPlainText(), QStringLiteral("山田"));
        QVERIFY(Flag(w, 2)->isChecked());
        QVERIFY(!w.isChanged());
    }

    void closeWithCheck_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("answer"); // -1 no question, 0 OK, 1 Cancel
        QTest::addColumn<bool>("closed");
        QTest::newRow("unchanged closes at once") << false << -1 << true;
        QTest::newRow("changed, discard") << true << 0 << true;
        QTest::newRow("changed, keep open") << true << 1 << false;
    }
    void closeWithCheck()
    {
        QFETCH(bool, edit);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        TestContext t;
        LoadOptions(t);
        RunResult(t.state);
        t.state.RosterPath = "1年1組.MEM";
        ResultWindow w(t.ctx);
        w.show();
        if (edit)
            Flag(w, 0)->click();
        // Queued before the click, because the question is asked and answered inside click(). With
        // -1 nothing is queued, as the window should close without asking.
        if (answer >= 0)
            t.dialogs.answer(answer == 0 ? MsgResult::Ok : MsgResult::Cancel);
        // Constructing the window enabled this command. Switched off here, it can only be on again
        // if closing the window turns it on, which must not happen when the user stays.
        t.main.setCommandEnabled(MainCommand::LastResult, false);
        w.findChild<QToolButton *>("Toolbar1.Buttons(3)")->click();
        if (answer >= 0) {
            QCOMPARE(t.dialogs.messages.size(), 1);
            QCOMPARE(t.dialogs.messages[0].text,
                     QStringLiteral("ぽとらん結果は変更されています。　それらを破棄しますか？　"));
            QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("変更破棄確認"));
            QCOMPARE(t.dialogs.messages[0].buttons, MsgButtons::OkCancel);
        }
        QCOMPARE(!w.isVisible(), closed);
        QCOMPARE(t.main.commandEnabled(MainCommand::LastResult), closed);
        // The position is written on closing, so an empty entry means that the window has not gone
        // through it.
        QCOMPARE(t.settings.ReadSetting("Position", "R_Top").isEmpty(), !closed);
        QCOMPARE(t.state.SeatName[1], QStringLiteral("山田"));
    }

    void closeBoxStoresWithoutAsking()
    {
        TestContext t;
        LoadOptions(t);
        RunResult(t.state);
        ResultWindow w(t.ctx);
        w.show();
        // 300 and 200 pixels at 15 twips each give the 4500 and 3000 expected below.
        w.move(300, 200);
        Flag(w, 0)->click();
        Heading(w, 2)->setText("4");
        // Unlike the 了解 command, closing the window directly asks nothing even though a seat was
        // changed. Position and headings still reach both the settings store and the options in
        // memory.
        w.close();
        QVERIFY(t.dialogs.messages.isEmpty());
        QCOMPARE(t.settings.ReadSetting("Position", "R_Left"), QStringLiteral("4500"));
        QCOMPARE(t.settings.ReadSetting("Position", "R_Top"), QStringLiteral("3000"));
        QCOMPARE(t.state.options.text(Key::R_Left), QStringLiteral("4500"));
        QCOMPARE(t.settings.ReadSetting("RltVal", "StInfo(2)"), QStringLiteral("4"));
        QCOMPARE(t.state.options.text(Key::StInfo(2)), QStringLiteral("4"));
    }

    void doubleClickCloses_data()
    {
        QTest::addColumn<QString>("dend");
        QTest::addColumn<bool>("closed");
        QTest::newRow("OptDEnd 1") << "1" << true;
        QTest::newRow("OptDEnd 0") << "0" << false;
    }
    void doubleClickCloses()
    {
        QFETCH(QString, dend);
        QFETCH(bool, closed);
        TestContext t;
        LoadOptions(t);
        // Entry 3 of OptDEnd is the one that this window goes by; "1" lets a double-click close
        // it.
        t.state.options.setText(Key::OptDEnd(3), dend);
        ResultWindow w(t.ctx);
        w.show();
        Flag(w, 0)->click(); // a change: double-click closes without asking all the same
        QWidget *label = w.findChild<QLabel *>("Label1(20)");
        SendMouse(label, QEvent::MouseButtonDblClick, QPoint(3, 3), Qt::LeftButton, Qt::LeftButton);
        // Runs whatever the double-click has posted, so that a close carried out later is done
        // before the visibility is read.
        QCoreApplication::processEvents();
        QCOMPARE(!w.isVisible(), closed);
    }

    void headingVariants()
    {
        TestContext t;
        LoadOptions(t);
        RunResult(t.state);
        ResultWindow w(t.ctx);
        w.show();
        // Variant 3 has no use for box 1 and hides it; the other three stay. The choice is written
        // to the store and the options at once, without waiting for the window to close.
        Act(w, "mnuOptStateSchool(3)")->trigger();
        QCOMPARE(t.settings.ReadSetting("RltVal", "StInfo(4)"), QStringLiteral("3"));
        QCOMPARE(t.state.options.text(Key::StInfoVariant()), QStringLiteral("3"));
        QVERIFY(Heading(w, 0)->isVisible());
        QVERIFY(!Heading(w, 1)->isVisible());
        QVERIFY(Heading(w, 2)->isVisible());
        QVERIFY(Heading(w, 3)->isVisible());
        QCOMPARE(Panel(w, 1)->text(),
                 QString(31, ' ') + QStringLiteral("会社") + QString(19, ' ') + QStringLiteral("研修  担当"));
        QVERIFY(Act(w, "mnuOptStateSchool(3)")->isChecked());
        QVERIFY(!Act(w, "mnuOptStateSchool(0)")->isChecked());
        // An empty box shows its caption in the current variant as the tool tip, here 研修; a filled
        // one shows its own text.
        Heading(w, 2)->clear();
        QCOMPARE(Heading(w, 2)->toolTip(), QStringLiteral(" 研修 "));
        QCOMPARE(Heading(w, 0)->toolTip(), QStringLiteral(" 東高等学校 "));

        Act(w, "mnuOptStateSchool(4)")->trigger();
        for (int b = 0; b < 4; ++b)
            QVERIFY(!Heading(w, b)->isVisible());
        QCOMPARE(Panel(w, 1)->text(), QString());
        // With the headings hidden, panel 1 is free to show the name of the seat under the
        // pointer. Entering empty seat 2 has to clear it, or 佐藤 would still stand there.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(Seat(w, 2)->viewport(), &enter);
        QCOMPARE(Panel(w, 1)->text(), QStringLiteral("佐藤"));
        QApplication::sendEvent(Seat(w, 1)->viewport(), &enter);
        QCOMPARE(Panel(w, 1)->text(), QString());

        // A new window takes the variant from the store.
        ResultWindow again(t.ctx);
        QVERIFY(Act(again, "mnuOptStateSchool(4)")->isChecked());
    }

    void deskDrag()
    {
        TestContext t;
        LoadOptions(t);
        t.state.options.setText(Key::OptKyo2, "2"); // left end, 390
        ResultWindow w(t.ctx);
        w.show();
        QLabel *desk = w.findChild<QLabel *>("Label4");
        QVERIFY(desk->isVisible());
        QCOMPARE(w.deskLeft(), 390.0);
        SendMouse(desk, QEvent::MouseButtonPress, QPoint(20, 5), Qt::LeftButton, Qt::LeftButton);
        // Ten pixels to the right at 15 twips each: 390 + 150 = 540, which puts the label at 540 /
        // 15 = 36 pixels. The position is stored during the move, not at the release.
        SendMouse(desk, QEvent::MouseMove, QPoint(30, 5), Qt::NoButton, Qt::LeftButton); // +150 twips
        QCOMPARE(w.deskLeft(), 540.0);
        QCOMPARE(desk->x(), 36);
        QCOMPARE(t.settings.ReadSetting("Config", "KyoPosX"), QStringLiteral("540"));
        // Positions are relative to the label, which has moved along, so each move is measured
        // from the press at 20: 9 - 20 = -11 pixels, or -165 twips, giving 375. A move past the
        // limit is dropped whole and not cut to 390, so the desk stays at 540.
        SendMouse(desk, QEvent::MouseMove, QPoint(9, 5), Qt::NoButton, Qt::LeftButton); // -165: below 390, ignored
        QCOMPARE(w.deskLeft(), 540.0);
        SendMouse(desk, QEvent::MouseMove, QPoint(10, 5), Qt::NoButton, Qt::LeftButton); // -150: exactly 390
        QCOMPARE(w.deskLeft(), 390.0);
        SendMouse(desk, QEvent::MouseButtonRelease, QPoint(10, 5), Qt::LeftButton, Qt::NoButton);
        // Once the button is up, a move must no longer drag: without the release being noticed,
        // this one would shift the desk by 300 twips.
        SendMouse(desk, QEvent::MouseMove, QPoint(40, 5), Qt::NoButton, Qt::NoButton);
        QCOMPARE(w.deskLeft(), 390.0);
        QCOMPARE(t.state.options.text(Key::KyoPosX), QStringLiteral("390"));
        // A fixed place wins at the next layout; the free one follows KyoPosX.
        w.applyLayout();
        QCOMPARE(w.deskLeft(), 390.0);
        // Setting 3 is the free place. The 6000 written to KyoPosX is used from the next layout
        // on, whereas with setting 2 the value 390 comes from the fixed place.
        t.state.options.setText(Key::OptKyo2, "3");
        t.state.options.setText(Key::KyoPosX, "6000");
        w.applyLayout();
        QCOMPARE(w.deskLeft(), 6000.0);
    }

    void deskHidden()
    {
        TestContext t;
        LoadOptions(t);
        t.state.options.setText(Key::OptKyo, "0");
        ResultWindow w(t.ctx);
        w.show();
        QVERIFY(!w.findChild<QLabel *>("Label4")->isVisible());
    }

    // Sizes are in pixels. `outer` includes the frame, while `seat1` and `headingTop` are measured
    // inside the window.
    void sizes_data()
    {
        QTest::addColumn<QString>("rsize");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QSize>("outer"); // frame included
        QTest::addColumn<QRect>("seat1");
        QTest::addColumn<int>("headingTop");
        QTest::addColumn<int>("seatPt");
        QTest::newRow("normal") << "1"
                                << "0" << QSize(800, 600) << QRect(685, 444, 86, 45) << 537 << 14;
        // Turning the view moves seat 1 from the lower right corner to the upper left; the size of
        // the box, the heading line and the font stay the same.
        QTest::newRow("normal turned") << "1"
                                       << "1" << QSize(800, 600) << QRect(23, 81, 86, 45) << 537 << 14;
        QTest::newRow("large") << "2"
                               << "0" << QSize(1025, 768) << QRect(878, 580, 106, 55) << 705 << 18;
    }
    void sizes()
    {
        QFETCH(QString, rsize);
        QFETCH(QString, view);
        QFETCH(QSize, outer);
        QFETCH(QRect, seat1);
        QFETCH(int, headingTop);
        QFETCH(int, seatPt);
        TestContext t;
        LoadOptions(t);
        t.state.options.setText(Key::OptRsize, rsize);
        t.state.options.setText(Key::OptView, view);
        ResultWindow w(t.ctx);
        w.show();
        // The test platform frames a window with 2 pixels all round.
        QCOMPARE(w.frameGeometry().size(), outer);
        QCOMPARE(w.size(), outer - QSize(4, 4));
        // The toolbar and the heading line run the width of the inside.
        QCOMPARE(w.findChild<QToolBar *>("Toolbar1")->width(), outer.width() - 4);
        QCOMPARE(w.findChild<QStatusBar *>("StatusBar1")->width(), outer.width() - 4);
        QCOMPARE(Seat(w, 0)->geometry(), seat1);
        QCOMPARE(Seat(w, 0)->font().pointSizeF(), double(seatPt));
        QCOMPARE(Seat(w, 0)->font().family(), QFont(QStringLiteral("ＭＳ 明朝")).family());
        QCOMPARE(Heading(w, 0)->y(), headingTop);
        QCOMPARE(w.findChild<QStatusBar *>("StatusBar1")->y(), headingTop);
        // The page is built from where the controls stand.
        const PageData page = w.pageData();
        // The page holds its boxes in twips. Converted to pixels they have to give the same
        // rectangle as the box on screen, so that print and window cannot drift apart.
        QCOMPARE(Twips::Rect(page.seats[0].box.x(), page.seats[0].box.y(), page.seats[0].box.width(),
                             page.seats[0].box.height()),
                 seat1);
        QCOMPARE(page.seats[0].fontPt, double(seatPt));
        QCOMPARE(page.heading[0], QStringLiteral("東高等学校"));
        // The heading's top from the table, in twips: 537 × 15 = 8055 and 705 × 15 = 10575.
        QCOMPARE(page.headingBox0.top(), rsize == "1" ? 8055.0 : 10575.0);
    }

    void relayoutOnSettingsChange()
    {
        TestContext t;
        LoadOptions(t);
        RunResult(t.state);
        ResultWindow w(t.ctx);
        w.show();
        // An edit made before the new layout, to show below that rebuilding sizes and colours does
        // not reload the seats.
        Seat(w, 5)->setPlainText("鈴木");
        t.state.options.setText(Key::OptRsize, "2");
        t.state.options.setText(Key::OptHCol(1), "&H0000FF00&");
        // The options are changed behind the window's back. It takes them up when it becomes
        // active again, as it does when the settings dialog closes, and the event is sent directly
        // to avoid depending on the window system.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activate);
        QCOMPARE(w.frameGeometry().size(), QSize(1025, 768));
        QCOMPARE(Seat(w, 5)->toPlainText(), QStringLiteral("鈴木"));
        QCOMPARE(Seat(w, 0)->palette().color(QPalette::Base), QColor(0, 0xFF, 0));
    }

    void windowKeysWinOverTextBoxes()
    {
        // Ctrl+C in a seat box opens the settings dialog on its printing tab,
        // with the remembered tab put back afterwards.
        TestContext t;
        LoadOptions(t);
        RunResult(t.state);
        ResultWindow w(t.ctx);
        w.show();
        QApplication::setActiveWindow(&w);
        // Shortcuts work only in the active window, so the test has to wait until it really is
        // active before sending keys.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QStringList seen;
        // Notes the window's name and the remembered tab at the moment of opening. That is the
        // only time the tab reads 3, since it is back at 1 once the command has returned.
        t.ctx.modalHook = [&](QWidget &win) {
            seen << win.objectName() + QLatin1Char(':') + t.state.options.text(Key::OptLATab);
            if (auto *d = qobject_cast<QDialog *>(&win))
                d->reject();
            else
                win.close();
        };
        Seat(w, 0)->setFocus();
        QTest::keyClick(Seat(w, 0), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(seen, QStringList{"SETTEI:3"});
        QCOMPARE(t.state.options.text(Key::OptLATab), QStringLiteral("1"));
        // Ctrl+Z is the swap dialog, not the box's undo.
        Seat(w, 0)->setFocus();
        QTest::keyClick(Seat(w, 0), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(seen.size(), 2);
        QVERIFY(seen[1].startsWith("SWAPSEAT:"));
        QCOMPARE(Seat(w, 0)->toPlainText(), QStringLiteral("山田"));
        // Ctrl+L shifts, also from a heading box.
        Heading(w, 0)->setFocus();
        // The shift moves the seating although the focus is in a heading box, so the key belongs
        // to the window and not to the seat boxes.
        QTest::keyClick(Heading(w, 0), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(Seat(w, 1)->toPlainText(), QStringLiteral("山田"));
    }

    // Alt with a menu's letter opens that menu from a seat box; the box keeps
    // its name (it once took the letters: "fo山田").
    void altLetterOpensTheMenu_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+F") << int(Qt::Key_F) << "mnuFile";
        QTest::newRow("Alt+E") << int(Qt::Key_E) << "mnuEdit";
        QTest::newRow("Alt+O") << int(Qt::Key_O) << "mnuOpt";
        QTest::newRow("Alt+H") << int(Qt::Key_H) << "mnuHelp";
    }
    void altLetterOpensTheMenu()
    {
        QFETCH(int, key);
        QFETCH(QString, menu);
        TestContext t;
        LoadOptions(t);
        RunResult(t.state);
        ResultWindow w(t.ctx);
        QStringList captions;
        for (QAction *a : w.menuBar()->actions())
            captions << a->text();
        QCOMPARE(captions, (QStringList{"ﾌｧｲﾙ(&F)", "編集(&E)", "ｵﾌﾟｼｮﾝ(&O)", "ﾍﾙﾌﾟ(&H)"}));
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Seat(w, 0)->setFocus();
        // A full copy of the seats, so that a letter landing in another box, or a changed flag,
        // would be noticed too.
        const ResultSeats before = w.workingCopy();
        QTest::keyClick(Seat(w, 0), Qt::Key(key), Qt::AltModifier);
        auto *opened = w.findChild<QMenu *>(menu);
        QVERIFY(opened);
        // The menu may open only after the key event has been handled, so this keeps trying until
        // it is visible or the time runs out.
        QTRY_VERIFY(opened->isVisible());
        opened->close();
        QCOMPARE(Seat(w, 0)->toPlainText(), QStringLiteral("山田"));
        QVERIFY(w.workingCopy() == before);
        QVERIFY(!w.isChanged());
    }

    void previewRefreshReopens()
    {
        TestContext t;
        LoadOptions(t);
        RunResult(t.state);
        ResultWindow w(t.ctx);
        w.show();
        int previews = 0;
        t.ctx.modalHook = [&](QWidget &win) {
            QCOMPARE(win.objectName(), QStringLiteral("PREVIEW"));
            ++previews;
            // Refreshing is done in the first preview only; doing it each time would open one
            // preview after another without end. The command closes the view and opens a new one,
            // so two calls of the hook are expected.
            if (previews == 1) {
                for (QAction *a : win.findChildren<QAction *>())
                    if (a->text() == QStringLiteral("最新表示に更新(&S)"))
                        a->trigger();
            }
            win.close();
        };
        w.findChild<QToolButton *>("Toolbar1.Buttons(6)")->click();
        QCOMPARE(previews, 2);
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    void printCancelled()
    {
        TestContext t;
        LoadOptions(t);
        RunResult(t.state);
        ResultWindow w(t.ctx);
        w.show();
        t.dialogs.printAnswer(false);
        // Fails the test if a window opens after the print dialog was cancelled. QFAIL returns
        // from the lambda alone, so the checks below still run.
        t.ctx.modalHook = [](QWidget &) { QFAIL("nothing may open"); };
        Act(w, "mnuFilePrint")->trigger();
        QCOMPARE(t.dialogs.choosers.size(), 1);
        QCOMPARE(t.dialogs.choosers[0].kind, QStringLiteral("print"));
        QVERIFY(w.isVisible());
        QCOMPARE(Seat(w, 0)->toPlainText(), QStringLiteral("山田"));
    }

    // The swap dialog ------------------------------------------------------

    void swapDialogLooks()
    {
        TestContext t;
        LoadOptions(t);
        t.state.options.setText(Key::OptSwap(0), "1");
        t.state.options.setText(Key::OptSwap(1), "56");
        // The second argument is the function called with the two seats when OK is accepted. It
        // can be empty here because OK is never clicked.
        SwapSeatDialog d(t.ctx, {});
        QCOMPARE(d.objectName(), QStringLiteral("SWAPSEAT"));
        QCOMPARE(d.windowTitle(), QStringLiteral("入替え座席の設定"));
        QCOMPARE(d.size(), QSize(334, 148));
        QCOMPARE(d.findChild<QLabel *>("Label1(2)")->text(),
                 QStringLiteral("入替える座席を設定して、了解ﾎﾞﾀﾝを押して下さい。"));
        QCOMPARE(d.findChild<QLabel *>("Label1(0)")->text(), QStringLiteral("1"));
        QCOMPARE(d.findChild<QLabel *>("Label1(1)")->text(), QStringLiteral("56"));
        QCOMPARE(d.findChild<QLabel *>("Label1(0)")->toolTip(), QStringLiteral(" 座席 "));
        const QStringList captions{"OK", "キャンセル", "ヘルプ"};
        for (int i = 0; i < 3; ++i) {
            auto *b = d.findChild<QPushButton *>(QStringLiteral("Command1(%1)").arg(i));
            QCOMPARE(b->text(), captions[i]);
            QCOMPARE(b->toolTip(), QLatin1Char(' ') + captions[i] + QLatin1Char(' '));
        }
        // The arrows stop at the ends.
        d.show();
        auto *first = d.findChild<SeatUpDown *>("VScroll1(0)");
        auto *second = d.findChild<SeatUpDown *>("VScroll1(1)");
        // In the control, y = 12 hits the lower arrow, which counts down, and y = 3 the upper one,
        // which counts up. The values do not wrap: 1 stays 1 and 56 stays 56.
        QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(8, 12)); // lower arrow at 1
        QCOMPARE(d.value(0), 1);
        QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(8, 3)); // upper arrow at 56
        QCOMPARE(d.value(1), 56);
        QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(8, 3));
        QCOMPARE(d.value(0), 2);
        QCOMPARE(d.findChild<QLabel *>("Label1(0)")->text(), QStringLiteral("2"));
        QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(8, 12));
        QCOMPARE(d.findChild<QLabel *>("Label1(1)")->text(), QStringLiteral("55"));
        d.findChild<QPushButton *>("Command1(2)")->click();
        QCOMPARE(t.help.calls, QStringList{"topic 10072"});
    }

    void swapDialogOk()
    {
        TestContext t;
        LoadOptions(t);
        RunResult(t.state);
        ResultWindow w(t.ctx);
        w.show();
        int shown = 0;
        t.ctx.modalHook = [&](QWidget &win) {
            ++shown;
            auto &d = static_cast<SwapSeatDialog &>(win);
            QCOMPARE(d.value(0), 1);
            QCOMPARE(d.value(1), 2);
            // The exchange is carried out within this click, and the dialog has to be hidden by
            // the time it returns, since it is closed by OK and not by the hook.
            d.findChild<QPushButton *>("Command1(0)")->click();
            QVERIFY(!d.isVisible());
        };
        Act(w, "mnuEditSwap")->trigger();
        QCOMPARE(shown, 1);
        QCOMPARE(Seat(w, 0)->toPlainText(), QString());
        QCOMPARE(Seat(w, 1)->toPlainText(), QStringLiteral("山田"));
        // The flag travels with the name: both seats had an unticked box, so the male colours on
        // seat 2 are the clearer sign that the seat was refreshed.
        QVERIFY(!Flag(w, 1)->isChecked());
        QCOMPARE(Seat(w, 1)->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xFF));
        QCOMPARE(t.settings.ReadSetting("Config", "OptSwap(0)"), QStringLiteral("1"));
        QCOMPARE(t.settings.ReadSetting("Config", "OptSwap(1)"), QStringLiteral("2"));

        // The working copy now differs, so 了解 asks.
        t.dialogs.answerCancel();
        Act(w, "mnuOK")->trigger();
        QCOMPARE(t.dialogs.messages.size(), 1);
        QVERIFY(w.isVisible());

        // The same pair again restores the seating; 3 and 1 then exchanges others.
        Act(w, "mnuEditSwap")->trigger();
        // The hook from above still runs here and clicks OK with the stored pair 1 and 2.
        // Exchanging twice gives the initial seating, and the window no longer counts as changed.
        QCOMPARE(Seat(w, 0)->toPlainText(), QStringLiteral("山田"));
        QVERIFY(!w.isChanged());
        t.ctx.modalHook = [&](QWidget &win) {
            auto &d = static_cast<SwapSeatDialog &>(win);
            // The order of the pair is kept as entered: 3 is stored first and 1 second, although
            // the exchange itself would be the same either way.
            d.setValue(0, 3);
            d.setValue(1, 1);
            d.okClicked();
        };
        Act(w, "mnuEditSwap")->trigger();
        QCOMPARE(Seat(w, 0)->toPlainText(), QStringLiteral("佐藤"));
        QVERIFY(Flag(w, 0)->isChecked());
        QCOMPARE(Seat(w, 2)->toPlainText(), QStringLiteral("山田"));
        QVERIFY(!Flag(w, 2)->isChecked());
        QCOMPARE(t.state.options.text(Key::OptSwap(0)), QStringLiteral("3"));
        QCOMPARE(t.settings.ReadSetting("Config", "OptSwap(1)"), QStringLiteral("1"));
    }

    void swapDialogRules_data()
    {
        // The dialog starts with the stored pair 1 and 2. Cancelling with that very pair asks
        // nothing; a different pair, or two equal numbers, brings the question, and the answer
        // decides whether it stays open.
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("answer"); // -1 no message expected; 0 OK; 1 Cancel
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("stillOpen");
        const QString quit = "設定された座席が変更されているか、設定に矛盾があります。　設定しないで終了しますか？　";
        QTest::newRow("OK with equal numbers") << 5 << 5 << "Command1(0)" << 0 << "設定に矛盾があります。　" << true;
        QTest::newRow("cancel untouched") << 1 << 2 << "Command1(1)" << -1 << "" << false;
        QTest::newRow("cancel changed, leave") << 4 << 2 << "Command1(1)" << 0 << quit << false;
        QTest::newRow("cancel changed, stay") << 1 << 7 << "Command1(1)" << 1 << quit << true;
        QTest::newRow("cancel equal numbers") << 2 << 2 << "Command1(1)" << 0 << quit << false;
    }
    void swapDialogRules()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, button);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(bool, stillOpen);
        TestContext t;
        LoadOptions(t);
        int exchanged = 0;
        SwapSeatDialog d(t.ctx, [&](int, int) { ++exchanged; });
        d.show();
        d.setValue(0, a);
        d.setValue(1, b);
        if (answer >= 0)
            t.dialogs.answer(answer == 0 ? MsgResult::Ok : MsgResult::Cancel);
        d.findChild<QPushButton *>(button)->click();
        // No row may exchange seats: OK is refused for equal numbers, and the other rows go
        // through Cancel.
        QCOMPARE(exchanged, 0);
        QCOMPARE(d.isVisible(), stillOpen);
        if (answer >= 0) {
            QCOMPARE(t.dialogs.messages.size(), 1);
            QCOMPARE(t.dialogs.messages[0].text, message);
            QCOMPARE(t.dialogs.messages[0].title,
                     button == "Command1(0)" ? QStringLiteral("設定確認") : QStringLiteral("終了確認"));
            QCOMPARE(t.dialogs.messages[0].icon, button == "Command1(0)" ? MsgIcon::Error : MsgIcon::Question);
        }
        // The store must stay empty and the option at 1, so the values set in the dialog are not
        // kept unless OK is accepted.
        QCOMPARE(t.settings.ReadSetting("Config", "OptSwap(0)"), QString());
        QCOMPARE(t.state.options.text(Key::OptSwap(0)), QStringLiteral("1"));
    }

    void swapDialogOutOfRangeStored()
    {
        TestContext t;
        LoadOptions(t);
        // Values outside 1 to 56 are brought to the nearest end: 0 becomes 1 and 99 becomes 56.
        t.state.options.setText(Key::OptSwap(0), "0");
        t.state.options.setText(Key::OptSwap(1), "99");
        SwapSeatDialog d(t.ctx, {});
        QCOMPARE(d.value(0), 1);
        QCOMPARE(d.value(1), 56);
        QCOMPARE(d.findChild<QLabel *>("Label1(1)")->text(), QStringLiteral("56"));
    }

    // The result-log commands ---------------------------------------------

    void openLoggedResult_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("filled");
        // The file is built by a lambda called on the spot. Odd seats get code 1 and even ones 2.
        // With 12 lines the file is shorter than the room, and the remaining 44 seats have to come
        // up empty.
        QTest::newRow("12 lines") << [] {
            QByteArray b;
            for (int i = 1; i <= 12; ++i)
                b += QStringLiteral("M%1,%2\r\n").arg(i).arg(i % 2 ? 1 : 2).toLatin1();
            return b;
        }() << 12;
        QTest::newRow("56 lines") << [] {
            QByteArray b;
            for (int i = 1; i <= 56; ++i)
                b += QStringLiteral("M%1,%2\r\n").arg(i).arg(i % 2 ? 1 : 2).toLatin1();
            return b;
        }() << 56;
    }
    void openLoggedResult()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, filled);
        TestContext t;
        LoadOptions(t);
        RunResult(t.state);
        QVERIFY(WriteBytes(t.path("2007年1学期.RLT"), bytes));
        QDir::setCurrent(QDir::tempPath()); // a chooser may have left it anywhere
        int shown = 0;
        t.ctx.modalHook = [&](QWidget &win) {
            ++shown;
            // Opening a result makes the data folder the current one, which is why the test moves
            // away from it first.
            QCOMPARE(QDir::currentPath(), t.dataPath());
            auto &w = static_cast<ResultWindow &>(win);
            for (int i = 0; i < 56; ++i) {
                QCOMPARE(Seat(w, i)->toPlainText(), i < filled ? QStringLiteral("M%1").arg(i + 1) : QString());
                // Index i is seat i + 1, so an odd index is an even seat with code 2 and has to be
                // ticked.
                QCOMPARE(Flag(w, i)->isChecked(), i < filled && i % 2 == 1);
                if (i >= filled)
                    QCOMPARE(Seat(w, i)->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
            }
            QVERIFY(Act(w, "mnuFileOverWrite")->isEnabled());
            QVERIFY(!w.isChanged());
            w.close();
        };
        OpenLoggedResult(t.ctx, 1, "2007年1学期.RLT");
        QCOMPARE(shown, 1);
        QCOMPARE(t.state.CurrentResultName, QStringLiteral("2007年1学期.RLT"));
        QCOMPARE(t.state.InitSeatName[12], QStringLiteral("M12"));
        QCOMPARE(int(t.state.InitSeatFlag[12]), 1);
        // Looks at the first seat after the filled ones: for 12 lines that is seat 13, which is
        // empty. For 56 lines there is no seat 57, so the index is held at 56 and M56 is expected.
        QCOMPARE(t.state.InitSeatName[filled + 1 > 56 ? 56 : filled + 1],
                 filled == 56 ? QStringLiteral("M56") : QString());
        // Opening a logged result fills the initial copy and leaves the run's own seating alone,
        // which is what lets it be shown again below.
        QCOMPARE(t.state.SeatName[1], QStringLiteral("山田"));

        // 先程の結果 shows the last run again, against the logged initial copy;
        // its overwrite has no target, since the logged file holds another result.
        t.ctx.modalHook = [&](QWidget &win) {
            auto &w = static_cast<ResultWindow &>(win);
            QCOMPARE(Seat(w, 0)->toPlainText(), QStringLiteral("山田"));
            QVERIFY(w.isChanged());
            QVERIFY(!Act(w, "mnuFileOverWrite")->isEnabled());
            // Answers the question about discarding changes, which comes up because the run's
            // seating differs from the logged one in the initial copy.
            t.dialogs.answerOk();
            Act(w, "mnuOK")->trigger();
            QVERIFY(!w.isVisible());
        };
        ShowLastResult(t.ctx);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.state.CurrentResultName, QString());
    }

    void openLoggedResultFails_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<bool>("nameKept");
        // `nameKept` tells how far opening got. A missing file leaves the old current name; a file
        // that is there but cannot be read, through a bad code or a line too many for 56 seats,
        // has already replaced it.
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("bad code") << QByteArray("A,1\r\nB,x\r\n") << true;
        QTest::newRow("57 lines") << EmptyLines(57) << true;
    }
    void openLoggedResultFails()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, nameKept);
        TestContext t;
        LoadOptions(t);
        RunResult(t.state);
        t.state.CurrentResultName = "OLD.RLT";
        if (!bytes.isEmpty())
            QVERIFY(WriteBytes(t.path("X.RLT"), bytes));
        t.ctx.modalHook = [](QWidget &) { QFAIL("no window may open"); };
        t.dialogs.answerOk();
        OpenLoggedResult(t.ctx, 2, "X.RLT");
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("指定したﾌｧｲﾙがありません。 存在を確認して下さい。　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("ﾌｧｲﾙの存在確認"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Error);
        QCOMPARE(t.state.CurrentResultName, nameKept ? QStringLiteral("X.RLT") : QStringLiteral("OLD.RLT"));
        // The initial copy filled by RunResult() has to be empty after each failure, even when the
        // first line of the file was good, so no half-read result remains.
        for (int s = 1; s <= 56; ++s) {
            QCOMPARE(t.state.InitSeatName[s], QString());
            QCOMPARE(int(t.state.InitSeatFlag[s]), 0);
        }
    }
};

// Runs on a full QApplication, which the widgets, focus and shortcuts of these tests need.
QTEST_MAIN(TestResultWindow)
#include "test_resultwindow.moc"
