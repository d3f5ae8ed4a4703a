/*
 * Drives the roster editor window through its widgets, actions and public methods, then checks the
 * widgets, the shared state, the stored settings and the bytes of the roster file. The test bodies
 * build their own TestContext and put options and roster into its state before they construct the
 * editor that is to read them. Dialogs are scripted: answers are queued before the call that opens
 * a dialog, and the messages and choosers shown are recorded for comparison afterwards. A save or
 * close that hands the roster over is recognised by the main window's Run command becoming
 * enabled.
 */
#include "FileBytes.h"
#include "TestContext.h"
#include "roster/ui/RosterEditor.h"
#include "rules/RulesFile.h"
#include "shell/ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Fills the state as if a roster had been loaded, and must run before the editor is built. Members
// go into slots 1 to MemberCount; slot 0 and slots past the count are not touched. A non-empty
// path marks the roster as coming from a file and as modified, an empty one clears both flags.
void SetRoster(AppState &s, std::initializer_list<std::pair<const char *, int>> members, const QString &path)
{
    s.MemberCount = 0;
    for (const auto &[name, sex] : members) {
        ++s.MemberCount;
        s.MemberName[s.MemberCount] = QString::fromUtf8(name);
        s.MemberSex[s.MemberCount] = qint16(sex);
    }
    s.RosterPath = path;
    s.RosterFromFile = path.isEmpty() ? 0 : 1;
    s.RosterModified = path.isEmpty() ? 0 : 1;
}

// Waits until the window is active, not just visible. The tests below depend on keyboard focus and
// on the colours that follow it, and Qt gives widgets in an inactive window no focus events.
void Show(RosterEditor &ed)
{
    ed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ed));
    ed.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ed));
}

// Closes the conditions editor the hand-over opened; true when there was one.
bool CloseConditionsEditor()
{
    bool found = false;
    // The conditions editor is not handed to the test, so it is looked up among the application's
    // top-level windows by object name. Hidden ones are passed over and do not count as found.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("COND") && w->isVisible()) {
            found = true;
            w->close();
        }
    }
    // Objects released with deleteLater normally wait for the event loop. Asking for
    // DeferredDelete events by type destroys them here, so a window that deletes itself on closing
    // does not outlive the test's context.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return found;
}

// Hands the move straight to the widget, so the result does not depend on where the real pointer
// is. No button is held, which makes it a hover and not a drag. Local and global positions are
// kept in agreement.
void SendMove(QWidget *w, const QPoint &pos)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(w, &move);
}

// Colours are read from the palette and not from painted pixels. Line edits draw with Base and
// Text, labels with Window and WindowText, hence the two pairs of helpers.
QColor BaseOf(QWidget *w) { return w->palette().color(QPalette::Base); }
QColor TextOf(QWidget *w) { return w->palette().color(QPalette::Text); }
QColor BackOf(QLabel *l) { return l->palette().color(QPalette::Window); }
QColor ForeOf(QLabel *l) { return l->palette().color(QPalette::WindowText); }

} // namespace

// Entries are indexed 0 to 55 in the editor, while the state and the "No." in messages count from
// 1: nameBox(2) is shown as No.3. A roster read from the state therefore puts MemberName[1] into
// nameBox(0).
class TestRosterEditor : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and each data row. The clipboard belongs to the whole
    // application, so without clearing it, text from one row could be pasted in the next.
    void init() { QApplication::clipboard()->clear(); }

    void windowAndLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect"); // in the client area below the toolbar, pixels
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        // The entries stand in three columns of 19, 19 and 18, with rows 24 pixels apart and
        // columns 257 pixels apart. Text1(55) is row 17 of the third column: x = 55 + 2 * 257 =
        // 569, y = 43 + 17 * 24 = 451. The rows here take the ends of the columns, where a slip in
        // that arithmetic shows first.
        QTest::newRow("Label1(0)") << "Label1(0)" << QRect(26, 43, 29, 24) << "1"
                                   << " No ";
        QTest::newRow("Text1(0)") << "Text1(0)" << QRect(55, 43, 159, 24) << ""
                                  << " 氏名 ";
        QTest::newRow("Check1(0)") << "Check1(0)" << QRect(228, 47, 13, 17) << ""
                                   << " M/F ";
        QTest::newRow("Text1(18)") << "Text1(18)" << QRect(55, 475, 159, 24) << ""
                                   << " 氏名 ";
        QTest::newRow("Label1(19)") << "Label1(19)" << QRect(283, 43, 29, 24) << "20"
                                    << " No ";
        QTest::newRow("Text1(19)") << "Text1(19)" << QRect(312, 43, 159, 24) << ""
                                   << " 氏名 ";
        QTest::newRow("Check1(37)") << "Check1(37)" << QRect(485, 479, 13, 17) << ""
                                    << " M/F ";
        QTest::newRow("Label1(38)") << "Label1(38)" << QRect(540, 43, 29, 24) << "39"
                                    << " No ";
        QTest::newRow("Text1(55)") << "Text1(55)" << QRect(569, 451, 159, 24) << ""
                                   << " 氏名 ";
        QTest::newRow("Check1(55)") << "Check1(55)" << QRect(742, 455, 13, 17) << ""
                                    << " M/F ";
        // Each column has three header labels, numbered on from the column before, so Label2(8) is
        // the third header of the third column: x = 214 + 2 * 257 = 728.
        QTest::newRow("Label2(0)") << "Label2(0)" << QRect(26, 12, 29, 23) << "No"
                                   << "";
        QTest::newRow("Label2(1)") << "Label2(1)" << QRect(55, 12, 159, 23) << "氏　名"
                                   << "";
        QTest::newRow("Label2(2)") << "Label2(2)" << QRect(214, 12, 40, 23) << "M/F"
                                   << "";
        QTest::newRow("Label2(8)") << "Label2(8)" << QRect(728, 12, 40, 23) << "M/F"
                                   << "";
    }

    void windowAndLayout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        TestContext t;
        RosterEditor ed(t.ctx);
        QCOMPARE(ed.objectName(), QStringLiteral("TOUROKU"));
        QCOMPARE(ed.windowTitle(), QStringLiteral("新規作成・修正"));
        QCOMPARE(ed.size(), QSize(800, 600));
        QVERIFY(!(ed.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(ed.windowFlags() & Qt::WindowMaximizeButtonHint));
        auto *w = ed.findChild<QWidget *>(name);
        // A missing widget has to stop the row here, because the lines below dereference the
        // pointer. The name is printed since the table is long.
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->geometry(), rect);
        QCOMPARE(w->toolTip(), tip);
        // Only labels have their text compared. For name boxes and ticks the text column is empty
        // and is not looked at.
        if (auto *l = qobject_cast<QLabel *>(w))
            QCOMPARE(l->text(), text);
        QVERIFY(ed.findChild<QToolBar *>(QStringLiteral("Toolbar1")));
        QCOMPARE(ed.findChild<QToolBar *>(QStringLiteral("Toolbar1"))->height(), 24);
        QCOMPARE(ed.findChild<QWidget *>(QStringLiteral("StatusBar1"))->height(), 20);
        // The interval is in milliseconds, so the timer fires every 33 seconds.
        QCOMPARE(ed.findChild<QTimer *>(QStringLiteral("Timer1"))->interval(), 33000);
    }

    void menusAndToolbar_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keys"); // shortcut; for a toolbar button, its tool tip
        QTest::newRow("save") << "mnuFileSave"
                              << "名簿の上書き保存(&S)"
                              << "Ctrl+S";
        QTest::newRow("save as") << "mnuFileSaveAs"
                                 << "名前を付けて名簿の保存(&N)..."
                                 << "Ctrl+N";
        QTest::newRow("end") << "mnuFileEnd"
                             << "取消・了解(&X)"
                             << "";
        QTest::newRow("cut") << "mnuEditCut"
                             << "切り取り(&T)"
                             << "Ctrl+X";
        QTest::newRow("copy") << "mnuEditCopy"
                              << "ｺﾋﾟｰ(&C)"
                              << "Ctrl+C";
        QTest::newRow("paste") << "mnuEditPaste"
                               << "貼り付け(&P)"
                               << "Ctrl+V";
        QTest::newRow("delete") << "mnuEditDelete"
                                << "削除(&D)..."
                                << "Ctrl+D";
        QTest::newRow("help search") << "mnuHelpSearch"
                                     << "ﾄﾋﾟｯｸの検索(&H)"
                                     << "F1";
        QTest::newRow("help here") << "mnuHelpContext"
                                   << "当該ﾍﾙﾌﾟ(&C)"
                                   << "";
        QTest::newRow("about") << "mnuHelpVersion"
                               << "ﾊﾞｰｼﾞｮﾝ情報(&A)..."
                               << "";
        QTest::newRow("toolbar 2") << "Toolbar1.Buttons(2)"
                                   << ""
                                   << " 名簿の上書き保存 ";
        QTest::newRow("toolbar 3") << "Toolbar1.Buttons(3)"
                                   << ""
                                   << " 取消・了解 ";
        QTest::newRow("toolbar 5") << "Toolbar1.Buttons(5)"
                                   << ""
                                   << " 切り取り ";
        QTest::newRow("toolbar 6") << "Toolbar1.Buttons(6)"
                                   << ""
                                   << " ｺﾋﾟｰ ";
        QTest::newRow("toolbar 7") << "Toolbar1.Buttons(7)"
                                   << ""
                                   << " 貼り付け ";
        QTest::newRow("toolbar 9") << "Toolbar1.Buttons(9)"
                                   << ""
                                   << " 削除 ";
        QTest::newRow("toolbar 11") << "Toolbar1.Buttons(11)"
                                    << ""
                                    << " ﾊﾞｰｼﾞｮﾝ情報 ";
        QTest::newRow("toolbar 12") << "Toolbar1.Buttons(12)"
                                    << ""
                                    << " 当該ﾍﾙﾌﾟ ";
    }

    void menusAndToolbar()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, keys);
        TestContext t;
        RosterEditor ed(t.ctx);
        auto *a = ed.findChild<QAction *>(name);
        QVERIFY2(a, qPrintable(name));
        // The "keys" column has two meanings: the tool tip for a toolbar button, the shortcut for
        // a menu item. The text column is not compared for toolbar buttons.
        if (name.startsWith(QLatin1String("Toolbar1"))) {
            QCOMPARE(a->toolTip(), keys);
            QVERIFY(!a->isSeparator());
        } else {
            QCOMPARE(a->text(), text);
            // An empty string makes an empty QKeySequence, which equals the shortcut of an action
            // that has none. Rows with no keys thus prove that no shortcut is set.
            QCOMPARE(a->shortcut(), QKeySequence(keys));
        }
        QStringList menus;
        for (QAction *m : ed.menuBar()->actions())
            menus << m->text();
        QCOMPARE(menus, (QStringList{"ﾌｧｲﾙ(&F)", "編集(&E)", "ﾍﾙﾌﾟ(&H)"}));
        // Toolbar positions count from 1 and include the separators, so the real buttons are 2, 3,
        // 5, 6, 7, 9, 11 and 12. Adding a button in the middle would shift the names used
        // throughout these tests.
        for (int pos : {1, 4, 8, 10})
            QVERIFY(ed.findChild<QAction *>(QStringLiteral("Toolbar1.Buttons(%1)").arg(pos))->isSeparator());
    }

    void loadsRosterWithColours()
    {
        TestContext t;
        // Indexes 0 and 1 are the male text and background, 2 and 3 the female ones. The number
        // holds blue in the high byte and red in the low one: &H0080C0FF& is red FF, green C0,
        // blue 80. Decimal text is accepted as well, and 16777152 is hexadecimal FFFFC0, so red
        // C0, green FF, blue FF.
        t.state.options.setText(Key::OptHCol(0), QStringLiteral("&H000000FF&")); // red
        t.state.options.setText(Key::OptHCol(1), QStringLiteral("16777152"));    // &H00FFFFC0&
        t.state.options.setText(Key::OptHCol(2), QStringLiteral("&H00FF0000&")); // blue
        t.state.options.setText(Key::OptHCol(3), QStringLiteral("&H0080C0FF&"));
        t.state.options.setText(Key::OptKeta, QStringLiteral("1"));
        SetRoster(t.state, {{"太郎", 1}, {"花子", 2}, {"次郎", 0}}, t.path("a.MEM"));
        RosterEditor ed(t.ctx);
        Show(ed);
        const QColor maleFg(255, 0, 0), maleBg(0xC0, 0xFF, 0xFF), femaleFg(0, 0, 255), femaleBg(0xFF, 0xC0, 0x80);
        QCOMPARE(ed.nameBox(0)->text(), QStringLiteral("太郎"));
        QVERIFY(!ed.tick(0)->isChecked());
        QVERIFY(ed.tick(1)->isChecked());
        QVERIFY(!ed.tick(2)->isChecked());
        QCOMPARE(ed.nameBox(0)->font().pointSize(), 11);
        QCOMPARE(ed.nameBox(0)->font().family(), QStringLiteral("ＭＳ ゴシック"));

        // The focused entry has its own colours, which hide those for male and female. The focus
        // goes to an empty entry far from the members so that entries 0 to 3 show their resting
        // colours.
        ed.nameBox(40)->setFocus();
        QCOMPARE(TextOf(ed.nameBox(0)), maleFg);
        QCOMPARE(BaseOf(ed.nameBox(0)), maleBg);
        QCOMPARE(ForeOf(ed.numberLabel(0)), maleFg);
        QCOMPARE(BackOf(ed.numberLabel(0)), maleBg);
        QCOMPARE(TextOf(ed.nameBox(1)), femaleFg);
        QCOMPARE(BaseOf(ed.nameBox(1)), femaleBg);
        // A code that is neither 1 nor 2 shows unticked in the female colours.
        QCOMPARE(TextOf(ed.nameBox(2)), femaleFg);
        QCOMPARE(BaseOf(ed.nameBox(2)), femaleBg);
        QCOMPARE(BackOf(ed.numberLabel(2)), femaleBg);
        // An entry without a name is grey with a black number and takes neither the male nor the
        // female colours.
        QCOMPARE(BaseOf(ed.nameBox(3)), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(ForeOf(ed.numberLabel(3)), QColor(Qt::black));
        // The entry with the focus: yellow on dark grey.
        QCOMPARE(TextOf(ed.nameBox(40)), QColor(255, 255, 0));
        QCOMPARE(BaseOf(ed.nameBox(40)), QColor(0x40, 0x40, 0x40));
        QCOMPARE(BackOf(ed.numberLabel(40)), QColor(0x40, 0x40, 0x40));
        QCOMPARE(ed.currentEntry(), 40);

        // Moving the focus must repaint two entries: the one gained turns dark, and the one lost
        // falls back to what its content calls for, grey for the nameless entry 40.
        ed.nameBox(0)->setFocus();
        QCOMPARE(ed.currentEntry(), 0);
        QCOMPARE(BaseOf(ed.nameBox(0)), QColor(0x40, 0x40, 0x40));
        QCOMPARE(BaseOf(ed.nameBox(40)), QColor(0xC0, 0xC0, 0xC0)); // empty again
        // With the focus on the tick the name box is no longer highlighted, so the effect of the
        // click can be seen at once: ticking turns the name box and its number from male to female
        // colours.
        ed.tick(0)->setFocus();
        QCOMPARE(BaseOf(ed.nameBox(0)), maleBg);
        ed.tick(0)->click();
        QCOMPARE(BaseOf(ed.nameBox(0)), femaleBg);
        QCOMPARE(BackOf(ed.numberLabel(0)), femaleBg);
        ed.tick(3)->click(); // an empty entry changes its tick only
        QVERIFY(ed.tick(3)->isChecked());
        QCOMPARE(BaseOf(ed.nameBox(3)), QColor(0xC0, 0xC0, 0xC0));
    }

    void placement()
    {
        TestContext t;
        // Positions are stored in twips, 15 to the pixel. 1500 gives x = 100, while -120 would
        // give y = -8 and is raised to 0. leftTwips converts back, so the stored 1500 must come
        // out again.
        t.state.options.setText(Key::T_Left, QStringLiteral("1500"));
        t.state.options.setText(Key::T_Top, QStringLiteral("-120"));
        RosterEditor ed(t.ctx);
        // A top above the screen's would hide the title bar: the window comes
        // down onto the screen, its left as stored.
        QCOMPARE(ed.pos(), QPoint(100, 0));
        QCOMPARE(ed.leftTwips(), 1500.0);
        // The option is set after the first editor was built, so a second one is needed to see it.
        // It takes precedence over the stored left and top, which are still in the options.
        t.state.options.setText(Key::OptCenter(1), QStringLiteral("1"));
        RosterEditor centred(t.ctx);
        const QRect screen = centred.screen()->geometry();
        // Half of the free space goes on each side, in whole pixels. On a screen of 1280 by 800 at
        // the origin that is (1280 - 800) / 2 = 240 and (800 - 600) / 2 = 100.
        QCOMPARE(centred.pos(),
                 QPoint(screen.x() + (screen.width() - 800) / 2, screen.y() + (screen.height() - 600) / 2));
    }

    void newRosterSaveWritesFileAndHandsOver_data()
    {
        QTest::addColumn<QString>("optArr");
        QTest::addColumn<bool>("numberOrder");
        QTest::newRow("number order") << "1" << true;
        QTest::newRow("random") << "0" << false;
    }

    void newRosterSaveWritesFileAndHandsOver()
    {
        QFETCH(QString, optArr);
        QFETCH(bool, numberOrder);
        TestContext t;
        t.state.options.setText(Key::OptArr, optArr);
        RosterEditor ed(t.ctx);
        Show(ed);
        // A new roster has no file to overwrite, so both the menu item and the toolbar button for
        // saving start disabled and the first save must go through "save as".
        QVERIFY(!ed.findChild<QAction *>(QStringLiteral("mnuFileSave"))->isEnabled());
        QVERIFY(!ed.findChild<QAction *>(QStringLiteral("Toolbar1.Buttons(2)"))->isEnabled());
        // Entries 0 and 4 are filled with a gap between them. Saving closes the gap: the file gets
        // two lines and the state gets members 1 and 2, the second with the sex taken from tick 4.
        ed.nameBox(0)->setText(QStringLiteral("太郎"));
        ed.nameBox(4)->setText(QStringLiteral("花子"));
        ed.tick(4)->setChecked(true);
        const QString path = t.path(QStringLiteral("1NEN.MEM"));
        // The trigger below runs the whole save before it returns, chooser and confirmation
        // included. Both answers must already be waiting by then.
        t.dialogs.chooseFile(path);
        t.dialogs.answerOk();
        ed.findChild<QAction *>(QStringLiteral("mnuFileSaveAs"))->trigger();

        QCOMPARE(t.dialogs.choosers.size(), 1);
        QCOMPARE(t.dialogs.choosers[0].kind, QStringLiteral("save"));
        QCOMPARE(t.dialogs.choosers[0].filter, QStringLiteral("名簿ﾌｧｲﾙ(*.MEM)|*.MEM|すべてのﾌｧｲﾙ(*.*)|*.*"));
        QCOMPARE(t.dialogs.choosers[0].fileName, QString());
        QCOMPARE(t.dialogs.choosers[0].initialDir, t.dataPath());
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("新規に名簿を作成しました。　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("作成確認 "));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Information);
        // The names are written in code page 932, two bytes for each of these characters. A line
        // is the name, a comma, a space, the sex code, a space and CR LF, with 1 for an unticked
        // entry and 2 for a ticked one.
        QCOMPARE(FileBytes(path), QByteArray("\x91\xBE\x98\x59, 1 \r\n\x89\xD4\x8E\x71, 2 \r\n"));
        QVERIFY(!ed.isVisible());
        QCOMPARE(t.state.MemberCount, qint16(2));
        QCOMPARE(t.state.MemberSex[2], qint16(2));
        QCOMPARE(t.state.MemberSex[3], qint16(0));
        // Closing after the hand-over empties the path even though the file has just been written.
        // The members stay in the state.
        QCOMPARE(t.state.RosterPath, QString());
        // Number order enables the run; random order opens the conditions
        // editor, which enables the run itself.
        QCOMPARE(CloseConditionsEditor(), !numberOrder);
        // This has to follow the closing of the conditions editor, since in random order it is
        // that window which enables the command.
        QVERIFY(t.main.commandEnabled(MainCommand::Run));
        // The position goes to two places, the stored settings and the options in memory. The left
        // is checked in one and the top in the other.
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("T_Left")),
                 QString::number(ed.leftTwips()));
        QCOMPARE(t.state.options.text(Key::T_Top), QString::number(ed.topTwips()));
    }

    // A member renamed in the editor drops out of the roster's seat rules
    // when it is saved; the rules file keeps a note of it.
    void saveDropsRenamedMembersFromTheRules()
    {
        TestContext t;
        t.state.options.setText(Key::OptArr, QStringLiteral("1"));
        const QString path = t.path(QStringLiteral("1NEN.MEM"));
        QVERIFY(WriteBytes(path, "a, 1 \r\nb, 2 \r\n"));
        // The rules belong to the roster through their name: the roster's full path with .RUL
        // added. The roster in the state carries the same path and members, because that is what
        // the editor opens with.
        QVERIFY(WriteBytes(path + QStringLiteral(".RUL"), "POTORAN-RULES,1\r\nFRONT,\"a\",1\r\nFRONT,\"b\",2\r\n"));
        SetRoster(t.state, {{"a", 1}, {"b", 2}}, path);
        RosterEditor ed(t.ctx);
        Show(ed);
        // Rules refer to members by name, so a rename looks like one member leaving and another
        // joining. The rule for b is not passed on to c, although c sits in the same entry.
        ed.nameBox(1)->setText(QStringLiteral("c"));
        t.dialogs.answerOk();
        ed.saveOverwrite();
        QCOMPARE(FileBytes(path), QByteArray("a, 1 \r\nc, 2 \r\n"));
        // Reads the file back from disk, which proves that the shortened rules and the note were
        // really written. The rule for a survives unchanged beside them.
        const Rules::RulesRead rules = Rules::ReadRulesFile(path + QStringLiteral(".RUL"));
        QVERIFY(rules.ok());
        QCOMPARE(rules.rules.front.size(), 1);
        QCOMPARE(rules.rules.front[0].name, QStringLiteral("a"));
        QCOMPARE(rules.rules.dropped,
                 QStringList{QStringLiteral("「b」が名簿にないため、前の席のルールから外しました。")});
    }

    void numberOrderSaveEnablesTheMainWindowsRunCommand()
    {
        TestContext t;
        t.state.options.setText(Key::OptArr, QStringLiteral("1"));
        MainWindow mainWindow(t.ctx);
        // Puts a real main window in place of the context's recording one, so the hand-over acts
        // on real menu items and toolbar buttons.
        t.ctx.main = &mainWindow;
        QAction *runItem = mainWindow.findChild<QAction *>(QStringLiteral("mnuFileGo"));
        QVERIFY(runItem);
        // Run must start disabled, otherwise the checks after the save would prove nothing.
        QVERIFY(!runItem->isEnabled());
        QVERIFY(!mainWindow.toolbarButton(10)->isEnabled());
        // The editor is a child of the main window but lives on the stack. Being declared after
        // its parent it is destroyed first and leaves the parent's list of children, so it is not
        // deleted twice.
        RosterEditor ed(t.ctx, &mainWindow);
        Show(ed);
        ed.nameBox(0)->setText(QStringLiteral("A"));
        t.dialogs.chooseFile(t.path(QStringLiteral("go.MEM")));
        t.dialogs.answerOk();
        QCOMPARE(ed.saveAs(), RosterSaveOutcome::Saved);
        QVERIFY(runItem->isEnabled());
        QVERIFY(mainWindow.toolbarButton(10)->isEnabled());
        // In number order no conditions editor may appear. The call would also close one that did.
        QVERIFY(!CloseConditionsEditor());
        // The local main window is destroyed before the context, so the context's pointer is set
        // back while it is still valid.
        t.ctx.main = &t.main;
    }

    void dragCopiesAnEntryAndTheDuplicateIsRefused()
    {
        TestContext t;
        RosterEditor ed(t.ctx);
        Show(ed);
        ed.nameBox(0)->setText(QStringLiteral("太郎"));
        ed.tick(0)->setChecked(true);
        // The name boxes are the same size, so the centre of box 0 is used for box 1 as well
        // further down.
        const QPoint at = ed.nameBox(0)->rect().center();
        QTest::mousePress(ed.nameBox(0), Qt::LeftButton, {}, at);
        // The drag begins with the press itself. No minimum movement is needed.
        QVERIFY(ed.dragging());
        QCOMPARE(ed.currentEntry(), 0);
        // The pressed box keeps the mouse; the pointer shows whether a drop would land.
        auto moveOver = [&](QWidget *over) {
            // The event goes to the pressed box with a local position of (0, 0), and only the
            // global position points at the widget under the pointer. The editor has to find the
            // drop target from the global position.
            QMouseEvent move(QEvent::MouseMove, QPointF(0, 0), QPointF(over->mapToGlobal(over->rect().center())),
                             Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(ed.nameBox(0), &move);
            // Without an override cursor this gives the arrow, which matches none of the expected
            // shapes, so a drag that sets no cursor fails the comparison.
            return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        };
        QCOMPARE(moveOver(ed.numberLabel(7)), Qt::ForbiddenCursor);
        QCOMPARE(moveOver(ed.findChild<QWidget *>(QStringLiteral("Label2(4)"))), Qt::ForbiddenCursor);
        QCOMPARE(moveOver(ed.tick(2)), Qt::ForbiddenCursor);
        QCOMPARE(moveOver(ed.nameBox(1)), Qt::DragCopyCursor);
        // Moving with the button held would normally select text in a line edit. While an entry is
        // dragged it must not.
        QCOMPARE(ed.nameBox(0)->selectedText(), QString());
        // The drop copies: name and tick appear in the target and stay in the source. Focus and
        // current entry move to the target.
        QTest::mouseRelease(ed.nameBox(1), Qt::LeftButton, {}, ed.nameBox(1)->rect().center());
        QVERIFY(!ed.dragging());
        QCOMPARE(ed.nameBox(0)->text(), QStringLiteral("太郎"));
        QCOMPARE(ed.nameBox(1)->text(), QStringLiteral("太郎"));
        QVERIFY(ed.tick(0)->isChecked());
        QVERIFY(ed.tick(1)->isChecked());
        QVERIFY(ed.nameBox(1)->hasFocus());
        QCOMPARE(ed.currentEntry(), 1);
        // Override cursors are kept on a stack for the whole application, so one left behind after
        // a drop would show in other windows too.
        QVERIFY(!QApplication::overrideCursor());

        // Onto a number label, or back onto itself: nothing changes.
        QTest::mousePress(ed.nameBox(1), Qt::LeftButton, {}, at);
        QTest::mouseRelease(ed.numberLabel(5), Qt::LeftButton, {}, ed.numberLabel(5)->rect().center());
        QTest::mousePress(ed.nameBox(1), Qt::LeftButton, {}, at);
        QTest::mouseRelease(ed.nameBox(1), Qt::LeftButton, {}, at);
        QCOMPARE(ed.nameBox(5)->text(), QString());
        QCOMPARE(ed.nameBox(1)->text(), QStringLiteral("太郎"));

        // The OK is for the error message. The duplicate is found before a file is asked for, so
        // no chooser answer is queued and the list of choosers must stay empty.
        t.dialogs.answerOk();
        QCOMPARE(ed.saveAs(), RosterSaveOutcome::Duplicate);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("同じ氏名を登録しようとしました。　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("登録者重複"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Error);
        QVERIFY(t.dialogs.choosers.isEmpty());
        QVERIFY(ed.isVisible());
        QCOMPARE(t.state.CheckFailed, qint16(1));
        // A refused save leaves the roster in the state as it was, here still without members.
        // Only CheckFailed records the refusal.
        QCOMPARE(t.state.MemberCount, qint16(0));
        QCOMPARE(t.state.MemberName[1], QString());
    }

    void closeCommand_data()
    {
        QTest::addColumn<QString>("setup");      // "new", "file"
        QTest::addColumn<QString>("edit");       // "", "tick", "name", "dup"
        QTest::addColumn<QList<int>>("answers"); // 1 OK, 0 Cancel
        QTest::addColumn<QString>("choose");     // save chooser answer; "-" none shown
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("handedOver");
        const QString cancelNew = QStringLiteral("新規名簿を取消してよろしいですか？　");
        const QString changed = QStringLiteral("名簿は変更されています。　保存しますか？　");
        QTest::newRow("new roster, discard") << "new"
                                             << "" << QList<int>{1} << "-" << QStringList{cancelNew} << false << false;
        QTest::newRow("new roster, keep editing")
            << "new"
            << "" << QList<int>{0} << "-" << QStringList{cancelNew} << true << false;
        // A changed tick alone raises no question and is not kept either: the window closes and
        // hands over the sexes it was opened with, so member 1 keeps code 1.
        QTest::newRow("from file, only ticks changed")
            << "file"
            << "tick" << QList<int>{} << "-" << QStringList{} << false << true;
        // Cancel means "do not save" here, not "do not close". The editor closes and hands over
        // the roster as it was before the edit.
        QTest::newRow("from file, changed, not saved")
            << "file"
            << "name" << QList<int>{0} << "-" << QStringList{changed} << false << true;
        // An OK to the question followed by a cancelled chooser ends the same way as refusing to
        // save.
        QTest::newRow("from file, changed, chooser cancelled")
            << "file"
            << "name" << QList<int>{1} << "" << QStringList{changed} << false << true;
        // The first OK answers the question about saving, the second the confirmation that follows
        // the write.
        QTest::newRow("from file, changed, saved") << "file"
                                                   << "name" << QList<int>{1, 1} << "saved.MEM"
                                                   << QStringList{changed, "名簿を修正しました。　"} << false << true;
        // The second OK belongs to the duplicate message. The save stops before the chooser, and
        // unlike the refused or cancelled saves above this one keeps the window open.
        QTest::newRow("from file, duplicate stays open")
            << "file"
            << "dup" << QList<int>{1, 1} << "-" << QStringList{changed, "同じ氏名を登録しようとしました。　"} << true
            << false;
    }

    void closeCommand()
    {
        QFETCH(QString, setup);
        QFETCH(QString, edit);
        QFETCH(QList<int>, answers);
        QFETCH(QString, choose);
        QFETCH(QStringList, messages);
        QFETCH(bool, open);
        QFETCH(bool, handedOver);
        TestContext t;
        t.state.options.setText(Key::OptArr, QStringLiteral("1"));
        if (setup == QLatin1String("file"))
            SetRoster(t.state, {{"A", 1}, {"B", 2}, {"C", 1}}, t.path("class.MEM"));
        RosterEditor ed(t.ctx);
        Show(ed);
        // Each edit aims at one outcome. Clearing entry 0 drops A, so the saved file holds only B
        // and C. The duplicate goes into entry 3, the first free one after three members.
        if (edit == QLatin1String("tick"))
            ed.tick(0)->setChecked(true);
        else if (edit == QLatin1String("name"))
            ed.nameBox(0)->clear();
        else if (edit == QLatin1String("dup"))
            ed.nameBox(3)->setText(QStringLiteral("A"));
        for (int a : answers)
            t.dialogs.answer(a ? MsgResult::Ok : MsgResult::Cancel);
        // "-" queues nothing because no chooser is expected, while an empty choice stands for a
        // chooser that the user cancels.
        if (choose != QLatin1String("-"))
            t.dialogs.chooseFile(choose.isEmpty() ? QString() : t.path(choose));

        ed.findChild<QAction *>(QStringLiteral("mnuFileEnd"))->trigger();

        QStringList shown;
        for (const ShownMessage &m : t.dialogs.messages)
            shown << m.text;
        QCOMPARE(shown, messages);
        if (!messages.isEmpty()) {
            QCOMPARE(t.dialogs.messages[0].title,
                     setup == QLatin1String("new") ? QStringLiteral("新規作成") : QStringLiteral("変更確認"));
            QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Question);
            QCOMPARE(t.dialogs.messages[0].buttons, MsgButtons::OkCancel);
        }
        // A leftover answer means that fewer dialogs appeared than the row predicts.
        QVERIFY(t.dialogs.allAnswersUsed());
        QCOMPARE(ed.isVisible(), open);
        // With number order set, a hand-over enables Run directly, so the command's state tells
        // whether one took place.
        QCOMPARE(t.main.commandEnabled(MainCommand::Run), handedOver);
        // The position is stored even in the rows where the window stays open, so this check has
        // no condition.
        QVERIFY(!t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("T_Top")).isEmpty());
        if (choose == QLatin1String("saved.MEM")) {
            QCOMPARE(FileBytes(t.path(choose)), QByteArray("B, 2 \r\nC, 1 \r\n"));
        } else if (setup == QLatin1String("file")) {
            // Not saved: the roster in memory is the one the window opened with.
            QCOMPARE(t.state.MemberCount, qint16(3));
            QCOMPARE(t.state.MemberName[1], QStringLiteral("A"));
            QCOMPARE(t.state.MemberSex[1], qint16(1));
            QCOMPARE(t.state.MemberName[2], QStringLiteral("B"));
            QCOMPARE(t.state.MemberSex[2], qint16(2));
        }
        if (!open)
            QCOMPARE(t.state.RosterPath, QString());
    }

    void emptyRosterSave_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("enter names") << true;
        QTest::newRow("give up") << false;
    }

    void emptyRosterSave()
    {
        // OK returns to the editor and leaves RosterEmpty at 0. Cancel gives the roster up: the
        // window closes and RosterEmpty becomes 1. In neither case is a file asked for or Run
        // enabled.
        QFETCH(bool, ok);
        TestContext t;
        t.state.options.setText(Key::OptArr, QStringLiteral("1"));
        RosterEditor ed(t.ctx);
        Show(ed);
        t.dialogs.answer(ok ? MsgResult::Ok : MsgResult::Cancel);
        QCOMPARE(ed.saveAs(), ok ? RosterSaveOutcome::EmptyKeepEditing : RosterSaveOutcome::EmptyDiscarded);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("新規にメンバーが登録されていません。　登録しますか？　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("登録確認"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Question);
        QCOMPARE(t.dialogs.messages[0].buttons, MsgButtons::OkCancel);
        QVERIFY(t.dialogs.choosers.isEmpty());
        QCOMPARE(ed.isVisible(), ok);
        QCOMPARE(t.state.RosterEmpty, qint16(ok ? 0 : 1));
        QVERIFY(!t.main.commandEnabled(MainCommand::Run));
    }

    void enterMovesOnInEntryOrder_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("0") << 0 << "Text1(1)";
        QTest::newRow("18 to the next column") << 18 << "Text1(19)";
        // Name boxes are visited in index order across the columns. After the last one the order
        // goes on to the first tick, not back to Text1(0).
        QTest::newRow("55 to the first tick") << 55 << "Check1(0)";
    }

    void enterMovesOnInEntryOrder()
    {
        QFETCH(int, from);
        QFETCH(QString, to);
        TestContext t;
        RosterEditor ed(t.ctx);
        Show(ed);
        ed.nameBox(from)->setFocus();
        ed.nameBox(from)->setText(QStringLiteral("X"));
        // Enter only moves the focus. The text must survive and no dialog may open, as one would
        // if the key set off a command.
        QTest::keyClick(ed.nameBox(from), Qt::Key_Return);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        QCOMPARE(ed.nameBox(from)->text(), QStringLiteral("X"));
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    void deleteEntryAndSave()
    {
        TestContext t;
        t.state.options.setText(Key::OptArr, QStringLiteral("1"));
        const QString path = t.path(QStringLiteral("five.MEM"));
        SetRoster(t.state, {{"A", 1}, {"B", 2}, {"C", 1}, {"D", 2}, {"E", 1}}, path);
        RosterEditor ed(t.ctx);
        Show(ed);
        // The entry to delete is the one with the focus, so it is set before each of the two
        // deletions.
        ed.nameBox(2)->setFocus();
        // The first attempt is cancelled and must leave the name. Its question is messages[0], so
        // the confirmed deletion below is messages[1] and the save is messages[2].
        t.dialogs.answerCancel();
        ed.deleteEntry();
        QCOMPARE(ed.nameBox(2)->text(), QStringLiteral("C"));
        ed.tick(2)->setChecked(true);
        ed.nameBox(2)->setFocus();
        t.dialogs.answerOk();
        ed.findChild<QAction *>(QStringLiteral("mnuEditDelete"))->trigger();
        QCOMPARE(t.dialogs.messages[1].text, QStringLiteral("指定されたメンバーを削除しますか？　"));
        QCOMPARE(t.dialogs.messages[1].title, QStringLiteral("削除確認"));
        QCOMPARE(t.dialogs.messages[1].icon, MsgIcon::Question);
        QCOMPARE(t.dialogs.messages[1].buttons, MsgButtons::OkCancel);
        QCOMPARE(ed.nameBox(2)->text(), QString());
        // Deleting clears the tick along with the name. A tick left behind would make the next
        // name typed there female.
        QVERIFY(!ed.tick(2)->isChecked());
        QCOMPARE(ed.nameBox(3)->text(), QStringLiteral("D")); // nothing moves up

        t.dialogs.answerOk();
        ed.findChild<QAction *>(QStringLiteral("Toolbar1.Buttons(2)"))->trigger();
        QCOMPARE(t.dialogs.messages[2].text, QStringLiteral("名簿を修正しました。　"));
        QCOMPARE(t.dialogs.messages[2].title, QStringLiteral("修正確認"));
        // The empty entry 2 is skipped when the file is written, so D follows B directly.
        QCOMPARE(FileBytes(path), QByteArray("A, 1 \r\nB, 2 \r\nD, 2 \r\nE, 1 \r\n"));
        // SetRoster left this flag at 1, so the 0 comes from the save.
        QCOMPARE(t.state.RosterModified, qint16(0));
        QVERIFY(!ed.isVisible());
    }

    void failedSavesKeepTheWindowAndTheRoster_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target"); // "" = no chooser expected
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message"); // %1 = target path
        // A comma separates name and sex in the file, so one inside a name would split the line in
        // the wrong place.
        QTest::newRow("comma") << "山田,太郎"
                               << ""
                               << "氏名の確認"
                               << "No.2 の氏名「山田,太郎」にカンマ（,）は使えません。　別の文字に直して下さい。　";
        // The first character can be stored and only the second is at fault. The message must name
        // that character and its full code point, although a QString holds it as two surrogate
        // units.
        QTest::newRow("not in cp932")
            << "李😀"
            << ""
            << "氏名の確認"
            << "No.2 の氏名「李😀」 の「😀」（U+1F600）は保存できない文字です。　別の文字に直して下さい。　";
        QTest::newRow("leading quote") << "\"A"
                                       << ""
                                       << "氏名の確認"
                                       << "No.2 の氏名「\"A」の先頭に「\"」は使えません。　別の文字に直して下さい。　";
        // The name itself is fine here. The chosen path is an existing folder, so the failure
        // comes only when the file is written.
        QTest::newRow("folder as target") << "B"
                                          << "taken"
                                          << "名簿の保存"
                                          << "名簿ﾌｧｲﾙ「%1」を保存できませんでした。　保存先を確認して下さい。　\n（";
    }

    void failedSavesKeepTheWindowAndTheRoster()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QFETCH(QString, title);
        QFETCH(QString, message);
        TestContext t;
        t.state.options.setText(Key::OptArr, QStringLiteral("1"));
        RosterEditor ed(t.ctx);
        Show(ed);
        ed.nameBox(0)->setText(QStringLiteral("A"));
        ed.nameBox(1)->setText(name);
        ed.tick(1)->setChecked(true);
        if (!target.isEmpty()) {
            // Makes a folder under the very name that the chooser will return, so no file can be
            // written there.
            QVERIFY(QDir().mkpath(t.path(target)));
            t.dialogs.chooseFile(t.path(target));
        }
        t.dialogs.answerOk();
        const RosterSaveOutcome outcome = ed.saveAs();
        QCOMPARE(outcome, target.isEmpty() ? RosterSaveOutcome::NameRefused : RosterSaveOutcome::WriteFailed);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].title, title);
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Error);
        // Only the write failure has a path to fill in. The other messages contain no %1, and
        // calling arg on them would make Qt print a warning.
        const QString expected = target.isEmpty() ? message : message.arg(t.path(target));
        if (target.isEmpty())
            QCOMPARE(t.dialogs.messages[0].text, expected);
        else
            QVERIFY2(t.dialogs.messages[0].text.startsWith(expected), qPrintable(t.dialogs.messages[0].text));
        // Names are checked before the chooser opens, so a refused name never leads to a question
        // about the file.
        QCOMPARE(t.dialogs.choosers.size(), target.isEmpty() ? 0 : 1);
        QVERIFY(ed.isVisible());
        QCOMPARE(ed.nameBox(1)->text(), name);
        QVERIFY(ed.tick(1)->isChecked());
        // The state takes over the entries only when the save succeeds. After a failure it is
        // still empty, while the window keeps what was typed.
        QCOMPARE(t.state.MemberCount, qint16(0));
        QCOMPARE(t.state.MemberSex[1], qint16(0));
        QCOMPARE(t.state.RosterPath, QString());
        QVERIFY(!t.main.commandEnabled(MainCommand::Run));

        // The close command does not throw the entries away either.
        t.state.RosterEmpty = 1; // as left by an earlier save that found no names
        // The answers cover a question on closing and an error message after it. In the folder row
        // the chooser returns the folder again, so a save tried while closing fails in the same
        // way as before.
        t.dialogs.answerOk();
        if (!target.isEmpty())
            t.dialogs.chooseFile(t.path(target));
        t.dialogs.answerOk();
        ed.closeCommand();
        QVERIFY(ed.isVisible());
        QCOMPARE(ed.nameBox(1)->text(), name);
    }

    void doubleClickClose_data()
    {
        QTest::addColumn<QString>("optDEnd");
        QTest::addColumn<QString>("where");
        QTest::newRow("on a number label") << "1"
                                           << "Label1(5)";
        QTest::newRow("on a header label") << "1"
                                           << "Label2(4)";
        QTest::newRow("on a name box") << "1"
                                       << "Text1(3)";
        QTest::newRow("on the background") << "1"
                                           << "TOUROKU.Form";
        QTest::newRow("on the toolbar") << "1"
                                        << "Toolbar1";
        QTest::newRow("switched off") << "0"
                                      << "Label1(5)";
    }

    void doubleClickClose()
    {
        QFETCH(QString, optDEnd);
        QFETCH(QString, where);
        TestContext t;
        t.state.options.setText(Key::OptDEnd(1), optDEnd);
        t.state.options.setText(Key::OptArr, QStringLiteral("1"));
        SetRoster(t.state, {{"A", 1}}, t.path("x.MEM"));
        RosterEditor ed(t.ctx);
        Show(ed);
        // The name is changed so that a close which asked about saving would show a message. A
        // double click must close without asking and drop the change.
        ed.nameBox(0)->setText(QStringLiteral("changed"));
        auto *w = ed.findChild<QWidget *>(where);
        QVERIFY(w);
        // On the form, (5, 5) lies above and to the left of the first header label at (26, 12). On
        // the toolbar the point is near the right end, away from the buttons at the left. Other
        // widgets are hit in the middle.
        const QPoint p = where == QLatin1String("TOUROKU.Form") ? QPoint(5, 5)
                         : where == QLatin1String("Toolbar1")   ? QPoint(w->width() - 5, w->height() / 2)
                                                                : w->rect().center();
        QTest::mouseDClick(w, Qt::LeftButton, {}, p);
        const bool closes = optDEnd == QLatin1String("1");
        QCOMPARE(ed.isVisible(), !closes);
        QVERIFY(t.dialogs.messages.isEmpty());
        // A double click closes without a hand-over, so Run stays disabled even with number order
        // set, and the state still holds the old name.
        QVERIFY(!t.main.commandEnabled(MainCommand::Run));
        QCOMPARE(t.state.MemberName[1], QStringLiteral("A"));
        // Only a window that closed has stored its position and cleared the path. With the option
        // at "0" nothing happens at all.
        if (closes) {
            QCOMPARE(t.state.options.text(Key::T_Left), QString::number(ed.leftTwips()));
            QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("T_Top")),
                     QString::number(ed.topTwips()));
            QCOMPARE(t.state.RosterPath, QString());
        }
    }

    void frameCloseForgetsThePath()
    {
        TestContext t;
        t.state.options.setText(Key::OptArr, QStringLiteral("1"));
        t.state.options.setText(Key::T_Left, QStringLiteral("300"));
        t.state.options.setText(Key::T_Top, QStringLiteral("450"));
        SetRoster(t.state, {{"A", 1}}, t.path("x.MEM"));
        RosterEditor ed(t.ctx);
        Show(ed);
        // Closes the window as its frame would, without the editor's own close command. The
        // position is stored and the path cleared, but nothing is asked and no roster is handed
        // over, unlike mnuFileEnd with a roster from a file.
        ed.close();
        QVERIFY(!ed.isVisible());
        QCOMPARE(t.state.RosterPath, QString());
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("T_Left")),
                 QString::number(ed.leftTwips()));
        QCOMPARE(t.state.options.text(Key::T_Top), QString::number(ed.topTwips()));
        QVERIFY(!t.main.commandEnabled(MainCommand::Run));
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    void shortcutsWorkWhileTyping()
    {
        TestContext t;
        t.state.options.setText(Key::OptArr, QStringLiteral("1"));
        const QString path = t.path(QStringLiteral("k.MEM"));
        SetRoster(t.state, {{"A", 1}, {"B", 2}}, path);
        RosterEditor ed(t.ctx);
        Show(ed);
        ed.nameBox(1)->setFocus();
        t.dialogs.answerOk();
        // The key goes to the name box with the focus, as it does while the user types, and must
        // still reach the editor's command. The question deletes entry 1, which holds B.
        QTest::keyClick(ed.nameBox(1), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("削除確認"));
        QCOMPARE(ed.nameBox(1)->text(), QString());
        ed.nameBox(0)->setFocus();
        QTest::keyClicks(ed.nameBox(0), QStringLiteral("Z"));
        t.dialogs.answerOk();
        QTest::keyClick(ed.nameBox(0), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(t.dialogs.messages.size(), 2);
        QCOMPARE(t.dialogs.messages[1].title, QStringLiteral("修正確認"));
        // B is gone, and the Z typed into entry 0 is part of the name. That shows that plain
        // letters go to the box while Ctrl+S goes to the editor.
        QCOMPARE(FileBytes(path), QByteArray("AZ, 1 \r\n"));
        QVERIFY(!ed.isVisible());
    }

    // A class list pasted into a name box fills that entry and the next ones,
    // by the editor's paste command and by the box's own paste key alike.
    void classListPaste_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("paste command") << false;
        QTest::newRow("paste key") << true;
    }
    void classListPaste()
    {
        QFETCH(bool, byKey);
        TestContext t;
        SetRoster(t.state, {{"太郎", 1}}, t.path("x.MEM"));
        RosterEditor ed(t.ctx);
        Show(ed);
        // Three kinds of line: a tab with the mark for female, which ticks the entry, a comma with
        // M, and a name alone, both of which leave it unticked. The line break at the end must not
        // count as a fourth, empty name.
        QApplication::clipboard()->setText(QStringLiteral("山田\t女\r\n佐藤,M\r\n鈴木\r\n"));
        // Pasting starts at the entry with the focus, so the member in entry 0 is not overwritten.
        ed.nameBox(2)->setFocus();
        if (byKey)
            QTest::keyClick(ed.nameBox(2), Qt::Key_V, Qt::ControlModifier);
        else
            ed.pasteEntry();
        QCOMPARE(ed.nameBox(0)->text(), QStringLiteral("太郎"));
        QCOMPARE(ed.nameBox(2)->text(), QStringLiteral("山田"));
        QVERIFY(ed.tick(2)->isChecked());
        QCOMPARE(ed.nameBox(3)->text(), QStringLiteral("佐藤"));
        QVERIFY(!ed.tick(3)->isChecked());
        QCOMPARE(ed.nameBox(4)->text(), QStringLiteral("鈴木"));
        QCOMPARE(ed.nameBox(5)->text(), QString());
        QVERIFY(t.dialogs.messages.isEmpty());

        // More lines than entries left: refused, nothing changes.
        QStringList many;
        for (int i = 0; i < 10; ++i)
            many << QStringLiteral("生徒%1").arg(i);
        QApplication::clipboard()->setText(many.join(QLatin1Char('\n')));
        // From entry 50 there are six places left, 50 to 55, so 4 of the 10 lines do not fit. The
        // whole paste is refused, and not even the six that would fit are entered.
        ed.nameBox(50)->setFocus();
        t.dialogs.answerOk();
        if (byKey)
            QTest::keyClick(ed.nameBox(50), Qt::Key_V, Qt::ControlModifier);
        else
            ed.pasteEntry();
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(
            t.dialogs.messages[0].text,
            QStringLiteral(
                "貼り付ける 10 行のうち 4 行が No.56 までに入りません。　行を減らすか、前の欄から貼り付けて下さい。　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("貼り付け確認"));
        QCOMPARE(ed.nameBox(50)->text(), QString());
        QCOMPARE(ed.nameBox(55)->text(), QString());
    }

    // Ctrl+Space in a name box ticks and unticks that member's M/F box, the
    // keyboard staying in the name; the hint says so when a name box gets
    // the keyboard and says what the key did. The roster is saved with it.
    void sexKeyFromTheNameBox()
    {
        TestContext t;
        RosterEditor ed(t.ctx);
        Show(ed);
        ed.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ed));
        ed.nameBox(0)->setText(QStringLiteral("太郎"));
        ed.nameBox(2)->setText(QStringLiteral("花子"));
        ed.nameBox(2)->setFocus();
        // Focus can arrive late, so this waits for it. The hint checked next appears when the name
        // box gets the keyboard.
        QTRY_VERIFY(ed.nameBox(2)->hasFocus());
        QCOMPARE(ed.panel(1)->text(), QStringLiteral("Ctrl+Space で M/F（女子の印）を付け外しします"));
        QTest::keyClick(ed.nameBox(2), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(ed.tick(2)->isChecked());
        QVERIFY(ed.nameBox(2)->hasFocus());
        QCOMPARE(ed.nameBox(2)->text(), QStringLiteral("花子"));
        QCOMPARE(ed.panel(1)->text(), QStringLiteral("No.3 を女子にしました"));
        QTest::keyClick(ed.nameBox(2), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(!ed.tick(2)->isChecked());
        QCOMPARE(ed.panel(1)->text(), QStringLiteral("No.3 を男子にしました"));
        // A third press leaves the entry ticked, so the saved line for it must end in 2. With an
        // even number the file could not show that the key had any effect.
        QTest::keyClick(ed.nameBox(2), Qt::Key_Space, Qt::ControlModifier);
        // Space alone is a blank in the name, as before.
        ed.nameBox(0)->setFocus();
        QTest::keyClick(ed.nameBox(0), Qt::Key_Space);
        QVERIFY(!ed.tick(0)->isChecked());
        QCOMPARE(ed.nameBox(0)->text(), QStringLiteral("太郎 "));
        // Takes the blank out again, since the file compared below holds the name without one.
        QTest::keyClick(ed.nameBox(0), Qt::Key_Backspace);

        const QString path = t.path(QStringLiteral("KEYS.MEM"));
        t.dialogs.chooseFile(path);
        t.dialogs.answerOk();
        ed.findChild<QAction *>(QStringLiteral("mnuFileSaveAs"))->trigger();
        QCOMPARE(FileBytes(path), QByteArray("\x91\xBE\x98\x59, 1 \r\n\x89\xD4\x8E\x71, 2 \r\n"));

        // The editor's help page tells of the key.
        QFile help(QStringLiteral(":/help/roster.html"));
        // The page is read from the resources built into the program, so the check does not depend
        // on installed files.
        QVERIFY(help.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(help.readAll())
                    .contains(
                        QStringLiteral("名前の欄で <b>Ctrl+Space</b> を押すと、その人の M/F の印を付けたり外したり")));
    }

    void clockHintsClipboardAndHelp()
    {
        TestContext t;
        // The editor opens with the date and time last shown, taken from the state, and not with
        // the current ones. Old values are used so that the refresh below makes a visible
        // difference.
        t.state.StatusDate = QStringLiteral("2006/12/31");
        t.state.StatusTime = QStringLiteral("午後 11:59");
        SetRoster(t.state, {{"太郎", 1}}, t.path("x.MEM"));
        RosterEditor ed(t.ctx);
        Show(ed);
        QCOMPARE(ed.panel(4)->text(), QStringLiteral("2006/12/31"));
        QCOMPARE(ed.panel(5)->text(), QStringLiteral("午後 11:59"));
        QCOMPARE(ed.panel(2)->toolTip(), QStringLiteral(" 大文字／小文字 "));
        QCOMPARE(ed.panel(3)->toolTip(), QStringLiteral(" 上書／挿入 "));
        QCOMPARE(ed.panel(4)->toolTip(), QStringLiteral(" 日付 "));
        QCOMPARE(ed.panel(5)->toolTip(), QStringLiteral(" 時間 "));
        // Replaces both panels with the time of the context's clock and writes the new date back
        // to the state, where the next window will find it.
        ed.refreshClock();
        QCOMPARE(ed.panel(4)->text(), QStringLiteral("2007/01/05"));
        QCOMPARE(ed.panel(5)->text(), QStringLiteral("午前 09:05"));
        QCOMPARE(t.state.StatusDate, QStringLiteral("2007/01/05"));

        // Moving over a name shows it in the hint panel and as a tool tip with a blank on either
        // side.
        SendMove(ed.nameBox(0), QPoint(10, 10));
        QCOMPARE(ed.panel(1)->text(), QStringLiteral("太郎"));
        QCOMPARE(ed.nameBox(0)->toolTip(), QStringLiteral(" 太郎 "));
        // An empty entry clears the hint, so the last name does not stay on display. Moving over
        // the bare form does the same further down.
        SendMove(ed.nameBox(1), QPoint(10, 10));
        QCOMPARE(ed.panel(1)->text(), QString());
        SendMove(ed.nameBox(0), QPoint(12, 10));
        QCOMPARE(ed.panel(1)->text(), QStringLiteral("太郎"));
        SendMove(ed.centralWidget(), QPoint(3, 3));
        QCOMPARE(ed.panel(1)->text(), QString());

        ed.nameBox(0)->setFocus();
        // Only the selected part is copied: one character from position 0, not the whole name.
        ed.nameBox(0)->setSelection(0, 1);
        ed.copyEntry();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("太"));
        ed.nameBox(5)->setFocus();
        // A clipboard without line breaks goes into the one box as ordinary text, here a single
        // character.
        ed.pasteEntry();
        QCOMPARE(ed.nameBox(5)->text(), QStringLiteral("太"));
        ed.nameBox(0)->setFocus();
        ed.nameBox(0)->setSelection(1, 1);
        // The cut acts on the name box that has the focus, and triggering the toolbar action does
        // not take the focus away. The selected second character leaves the box and replaces the
        // clipboard's text.
        ed.findChild<QAction *>(QStringLiteral("Toolbar1.Buttons(5)"))->trigger();
        QCOMPARE(ed.nameBox(0)->text(), QStringLiteral("太"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("郎"));

        ed.findChild<QAction *>(QStringLiteral("mnuHelpSearch"))->trigger();
        ed.findChild<QAction *>(QStringLiteral("mnuHelpContext"))->trigger();
        ed.findChild<QAction *>(QStringLiteral("Toolbar1.Buttons(12)"))->trigger();
        // The menu item and the toolbar button open the same topic, while the search item opens
        // the index. The order of the calls is checked too.
        QCOMPARE(t.help.calls, (QStringList{"index", "topic 10022", "topic 10022"}));
    }
};

// Widgets need a full QApplication, which this macro creates before it runs the tests. The moc
// include after it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestRosterEditor)
#include "test_rostereditor.moc"
