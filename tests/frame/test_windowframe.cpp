// The window frame every window is built with: the menu bar, the toolbar and
// the status bar from their tables, the help command, the status clock, and
// where a window opens and what it stores of its position.

#include "TestContext.h"
#include "platform/ui/FrameBars.h"
#include "results/ui/ResultWindow.h"
#include "roster/ui/RosterEditor.h"
#include "seating/ui/ConditionsEditor.h"
#include "settings/SettingsStore.h"
#include "shell/StartupLoad.h"
#include "shell/ui/MainWindow.h"
#include "state/WindowPlace.h"
#include "state/ui/WindowFrame.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Records which objects it saw a double-click on.
class DoubleClickWatcher : public QObject {
public:
    // One entry for each double-click event, so an object clicked twice stands here twice. The
    // tests ask only whether an object is contained.
    QList<QObject *> seen;

protected:
    // Returning false lets the event travel on to the watched object, so the watcher notes
    // double-clicks without changing how the bars react to them.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            seen << watched;
        return false;
    }
};

// Gives an action without an object name a visible placeholder, so it keeps its place in the list
// and a comparison still checks the order and number of all actions.
QStringList ObjectNames(const QList<QAction *> &actions)
{
    QStringList names;
    for (QAction *a : actions)
        names << (a->objectName().isEmpty() ? QStringLiteral("(unnamed)") : a->objectName());
    return names;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the rows, and the slot of the same name without that ending runs once for each row and
// reads it with QFETCH. Windows, contexts and states are locals of the test functions, so every
// row starts from fresh ones.
class TestWindowFrame : public QObject {
    Q_OBJECT
private slots:
    // Toolbar ----------------------------------------------------------------

    void toolbarFromTable()
    {
        QMainWindow window;
        window.resize(400, 300);
        QStringList clicked;
        // Positions run from 1 to 5. The range 0 to -1 is empty, so nothing is reserved, and the
        // rows fill positions 2 and 4. That leaves 1, 3 and 5 to become separators.
        const ToolbarTable table{
            1,
            5,
            0,
            -1,
            {
                {2, "new", " 名簿の新規作成 ", "名簿の新規作成", [&] { clicked << QStringLiteral("new"); }},
                {4, "roster/cut", " 切り取り ", "切り取り", [&] { clicked << QStringLiteral("cut"); }},
            }};
        const Toolbar built = BuildToolbar(&window, table);

        QToolBar *bar = built.bar;
        QCOMPARE(bar->objectName(), QStringLiteral("Toolbar1"));
        QCOMPARE(bar->windowTitle(), QStringLiteral("ツールバー"));
        QCOMPARE(window.toolBarArea(bar), Qt::TopToolBarArea);
        QCOMPARE(bar->height(), 24); // 360 twips
        QVERIFY(!bar->isMovable());
        QCOMPARE(bar->iconSize(), QSize(16, 16));
        QCOMPARE(bar->contextMenuPolicy(), Qt::PreventContextMenu);

        // Every position in order; those without a button are separators.
        QCOMPARE(ObjectNames(bar->actions()),
                 (QStringList{"Toolbar1.Buttons(1)", "Toolbar1.Buttons(2)", "Toolbar1.Buttons(3)",
                              "Toolbar1.Buttons(4)", "Toolbar1.Buttons(5)"}));
        for (int p : {1, 3, 5})
            QVERIFY(built.at(p)->isSeparator());
        // A position before the first or after the last gives null, not a neighbouring action, so
        // a caller with an uncertain position must test the result.
        QCOMPARE(built.at(0), nullptr);
        QCOMPARE(built.at(6), nullptr);

        QAction *cut = built.at(4);
        QCOMPARE(cut->toolTip(), QStringLiteral(" 切り取り "));
        QCOMPARE(cut->text(), QStringLiteral("切り取り"));
        QVERIFY(!cut->icon().isNull());
        // The bar makes the widget for an action itself. The cast gives null if that widget is not
        // a tool button, and QVERIFY leaves the test before the pointer is used.
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(cut));
        QVERIFY(button);
        QCOMPARE(button->objectName(), QStringLiteral("Toolbar1.Buttons(4)"));
        // The accessible name comes from the plain text and the tool tip from the padded one. The
        // spaces belong to the tip alone.
        QCOMPARE(button->accessibleName(), QStringLiteral("切り取り"));
        QCOMPARE(button->toolTip(), QStringLiteral(" 切り取り "));

        // One handler is reached through the button's widget and the other through its action.
        // Position 4 goes first, so the list must read cut, new and not the order of the table.
        button->click();
        built.at(2)->trigger();
        QCOMPARE(clicked, (QStringList{"cut", "new"}));
    }

    // A button that shares a menu item is that item: one click, one enabling.
    void toolbarButtonSharesTheMenuItem()
    {
        // A plain widget has no tool bar areas, so this takes the other path through BuildToolbar
        // than the QMainWindow above.
        QWidget area;
        QMenu menu;
        QAction *item = menu.addAction(QStringLiteral("印刷(&P)..."));
        item->setObjectName(QStringLiteral("mnuFilePrint"));
        int printed = 0;
        connect(item, &QAction::triggered, &area, [&] { ++printed; });
        // The row has an empty handler and names the existing item as its last value. The item's
        // own connection is then the one thing that counts up printed, and a click that ran twice
        // would show as 2.
        const Toolbar built = BuildToolbar(&area, {2, 3, 0, -1, {{3, "result/print", " 印刷 ", "印刷", {}, item}}});

        // Not a main window: the bar is a child the window places itself.
        QCOMPARE(built.bar->parentWidget(), &area);
        // Positions start at `first`: nothing stands for position 1.
        QCOMPARE(built.at(1), nullptr);
        QVERIFY(built.at(2)->isSeparator());
        QCOMPARE(built.at(3), item);
        QCOMPARE(item->objectName(), QStringLiteral("mnuFilePrint"));

        // The shared action keeps its menu name, so the position's name is found on the button
        // widget instead.
        auto *button = built.bar->findChild<QToolButton *>(QStringLiteral("Toolbar1.Buttons(3)"));
        QVERIFY(button);
        QCOMPARE(button->defaultAction(), item);
        QCOMPARE(button->accessibleName(), QStringLiteral("印刷"));
        QVERIFY(!button->icon().isNull());
        button->click();
        QCOMPARE(printed, 1);
        // Besides the enabling, this makes the action report a change. QToolButton then copies
        // text and tool tip from its default action again, which is why the tip is compared after
        // this line and not before.
        item->setEnabled(false);
        QVERIFY(!button->isEnabled());
        // The tool tip survives the item's changes.
        QCOMPARE(button->toolTip(), QStringLiteral(" 印刷 "));
    }

    // Reserved positions take no room and are never shown; the buttons after
    // them stand at the right-hand end.
    void toolbarReservedPositions()
    {
        QMainWindow window;
        window.resize(400, 300);
        DoubleClickWatcher watcher;
        // Positions 1 to 6 with 3 to 5 reserved. Position 2 stands before the reserved range and 6
        // after it, and position 1 has no row and becomes a separator.
        const Toolbar built = BuildToolbar(&window,
                                           {1,
                                            6,
                                            3,
                                            5,
                                            {
                                                {2, "help", " ﾍﾙﾌﾟ ", "ヘルプ", [] {}},
                                                {6, "editor", " 編集ｿﾌﾄの起動 ", "編集ソフトの起動", [] {}},
                                            }},
                                           &watcher);
        // Reserved positions still have an action with its numbered name, so code that looks them
        // up finds something. They are disabled, hidden and left out of the bar's own action list.
        for (int p = 3; p <= 5; ++p) {
            QAction *a = built.at(p);
            QCOMPARE(a->objectName(), QStringLiteral("Toolbar1.Buttons(%1)").arg(p));
            QVERIFY(!a->isEnabled());
            QVERIFY(!a->isVisible());
            QVERIFY(!built.bar->actions().contains(a));
        }
        // The expanding spacer takes all the free width between the buttons before and after the
        // reserved range. That pushes position 6 to the right-hand end at any window width.
        auto *spacer = built.bar->findChild<QWidget *>(QStringLiteral("Toolbar1.Spacer"));
        QVERIFY(spacer);
        QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        // The layout gives the buttons their final places when the window is shown, so their x
        // positions mean nothing before the window is exposed.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget *editor = built.bar->widgetForAction(built.at(6));
        QVERIFY(editor->x() > built.bar->width() / 2);
        QVERIFY(built.bar->widgetForAction(built.at(2))->x() < built.bar->width() / 2);

        // The filter watches the bar and its buttons.
        QTest::mouseDClick(editor, Qt::LeftButton);
        // The double-click is sent to the bar itself, apart from the one on a button, because the
        // filter has to be installed on both.
        QTest::mouseDClick(built.bar, Qt::LeftButton, {}, QPoint(built.bar->width() / 2, 5));
        QVERIFY(watcher.seen.contains(editor));
        QVERIFY(watcher.seen.contains(built.bar));
    }

    // Every button of every window's toolbar shows a picture of its own.
    void everyToolbarButtonHasItsPicture_data()
    {
        QTest::addColumn<QString>("window");
        // Counts the buttons alone. Separators on the bar are not QToolButton objects and do not
        // add to the number, so a button added to a window's table needs its row raised here.
        QTest::addColumn<int>("buttons");
        QTest::newRow("main window") << "POTORAN" << 10;
        QTest::newRow("roster editor") << "TOUROKU" << 8;
        QTest::newRow("conditions editor") << "COND" << 7;
        QTest::newRow("result window") << "RESULT" << 14;
    }
    void everyToolbarButtonHasItsPicture()
    {
        QFETCH(QString, window);
        QFETCH(int, buttons);
        TestContext t;
        // Runs before any window is made, so each one is built on the state the startup steps
        // leave. The screen is handed over in twips at 15 to the pixel: 1280 × 1024 pixels become
        // 19200 × 15360.
        RunStartupSteps(t.state, t.settings, t.dataPath(), QSizeF(1280 * 15, 1024 * 15), t.clock, {});
        std::unique_ptr<QWidget> w;
        // Any name not matched here builds the result window, so a row for a further window needs
        // a branch of its own.
        if (window == QLatin1String("POTORAN"))
            w = std::make_unique<MainWindow>(t.ctx);
        else if (window == QLatin1String("TOUROKU"))
            w = std::make_unique<RosterEditor>(t.ctx);
        else if (window == QLatin1String("COND"))
            w = std::make_unique<ConditionsEditor>(t.ctx);
        else
            w = std::make_unique<ResultWindow>(t.ctx);
        auto *bar = w->findChild<QToolBar *>(QStringLiteral("Toolbar1"));
        QVERIFY(bar);
        int seen = 0;
        // The search takes in buttons at any depth below the bar. Those without a numbered name
        // are passed over before the count, so they cannot upset the total.
        for (QToolButton *b : bar->findChildren<QToolButton *>()) {
            if (!b->objectName().startsWith(QLatin1String("Toolbar1.Buttons(")))
                continue; // the bar's own extension button
            ++seen;
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
            QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->objectName()));
            // The leading space marks a tool tip written for the button. An action without one
            // falls back on its caption, which in the tables of this file has no space in front.
            QVERIFY2(b->toolTip().startsWith(QLatin1Char(' ')), qPrintable(b->objectName()));
        }
        QCOMPARE(seen, buttons);
    }

    // Menu bar and commands --------------------------------------------------

    // The rows of the table, indented as in a menu editor, become the menus,
    // submenus, separators and items; each item is one action with its
    // caption, shortcut, handler and button look.
    void menuBarFromTable()
    {
        QMainWindow window;
        QStringList ran;
        // These three start as null and are filled by BuildMenuBar through the addresses given in
        // the rows. They must outlive that call, and a row that failed to fill one shows as null
        // in the checks below.
        QAction *save = nullptr;
        QAction *choice = nullptr;
        QMenu *file = nullptr;
        // The level places each row under the nearest row above it with a lower level. mnuView at
        // level 1 is followed by rows at level 2, so it becomes a submenu and not a command. A
        // caption of a single hyphen makes a separator, with or without a name.
        const MenuCommands built = BuildMenuBar(
            window.menuBar(),
            {
                {.level = 0, .name = "mnuFile", .caption = "ﾌｧｲﾙ(&F)", .keepMenu = &file},
                {1, "mnuFileSave", "上書き保存(&S)", QKeySequence(Qt::CTRL | Qt::Key_S), [&] { ran << "save"; },
                 ButtonLook(2, "roster/save", " 上書き保存 ", "上書き保存"), false, &save},
                {1, "mnuFileBar", "-"},
                {1, "mnuView", "表示(S)"},
                {2, "mnuView(0)", "学校(&A)", QKeySequence(), [&] { ran << "view 0"; }, ButtonLook(), true, &choice},
                {2, "mnuView(1)", "会社(&B)", QKeySequence(), [&] { ran << "view 1"; }, ButtonLook(), true},
                {1, "", "-"},
                {1, "mnuFileEnd", "終了(&X)", QKeySequence(), [&] { ran << "end"; }},
                {0, "mnuHelp", "ﾍﾙﾌﾟ(&H)"},
                {1, "mnuHelpSearch", "ﾄﾋﾟｯｸの検索(&H)", QKeySequence(Qt::Key_F1), [&] { ran << "help"; }},
            });

        // A menu's object name sits on the QMenu, not on the action that opens it, so both top
        // entries appear as unnamed. Their names are read through menu() just below.
        QCOMPARE(ObjectNames(window.menuBar()->actions()), (QStringList{"(unnamed)", "(unnamed)"}));
        QStringList tops;
        for (QAction *a : window.menuBar()->actions())
            tops << a->text() + QLatin1Char('=') + a->menu()->objectName();
        QCOMPARE(tops, (QStringList{"ﾌｧｲﾙ(&F)=mnuFile", "ﾍﾙﾌﾟ(&H)=mnuHelp"}));
        QVERIFY(file);
        QCOMPARE(file->objectName(), QStringLiteral("mnuFile"));
        // The two unnamed entries differ: index 2 opens the mnuView submenu, whose name is on its
        // menu, and index 3 is the separator whose row has an empty name.
        QCOMPARE(ObjectNames(file->actions()),
                 (QStringList{"mnuFileSave", "mnuFileBar", "(unnamed)", "(unnamed)", "mnuFileEnd"}));
        QVERIFY(file->actions()[1]->isSeparator());
        QVERIFY(file->actions()[3]->isSeparator());
        QMenu *view = file->actions()[2]->menu();
        QVERIFY(view);
        QCOMPARE(view->objectName(), QStringLiteral("mnuView"));
        QCOMPARE(view->title(), QStringLiteral("表示(S)"));
        QCOMPARE(ObjectNames(view->actions()), (QStringList{"mnuView(0)", "mnuView(1)"}));

        // Every command, in the table's order; the kept ones are where the
        // window asked for them.
        QCOMPARE(ObjectNames(built.actions),
                 (QStringList{"mnuFileSave", "mnuView(0)", "mnuView(1)", "mnuFileEnd", "mnuHelpSearch"}));
        QCOMPARE(save, built.actions[0]);
        QCOMPARE(choice, built.actions[1]);
        QVERIFY(choice->isCheckable());
        QVERIFY(!built.actions[3]->isCheckable());
        QCOMPARE(save->text(), QStringLiteral("上書き保存(&S)"));
        QCOMPARE(save->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(built.actions[4]->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(built.actions[3]->shortcut().isEmpty());

        // The command carries its button's look; its picture stays out of the menu.
        QVERIFY(!save->icon().isNull());
        QCOMPARE(save->toolTip(), QStringLiteral(" 上書き保存 "));
        // The action holds two captions: text() with the mnemonic for the menu and iconText()
        // without it for the button. Setting one must not overwrite the other.
        QCOMPARE(save->iconText(), QStringLiteral("上書き保存"));
        QVERIFY(!save->isIconVisibleInMenu());
        QVERIFY(built.actions[3]->icon().isNull());
        // Of the five commands only save was given a ButtonLook with a position, so it alone is
        // handed on for a toolbar. An empty ButtonLook adds no row and no icon.
        QCOMPARE(built.buttons.size(), 1);
        QCOMPARE(built.buttons[0].position, 2);
        QCOMPARE(built.buttons[0].command, save);

        // Triggers every command once in table order. For a checkable command this also switches
        // its mark.
        for (QAction *a : built.actions)
            a->trigger();
        QCOMPARE(ran, (QStringList{"save", "view 0", "view 1", "end", "help"}));
        // The first choice went from unchecked to checked when it was triggered and stays so after
        // the second was triggered too. The menu does not make the choices exclude one another, so
        // a window that wants one mark has to set the marks itself.
        QVERIFY(choice->isChecked());
    }

    void menuPicturesWhereTheWindowShowsThem()
    {
        QMainWindow window;
        const MenuCommands built =
            BuildMenuBar(window.menuBar(),
                         {{0, "mnuFile", "ﾌｧｲﾙ(&F)"},
                          {1, "mnuFilePrint", "印刷(&P)...", {}, {}, ButtonLook(7, "result/print", " 印刷 ", "印刷")}},
                         true);
        // The last argument of BuildMenuBar turns the pictures on in the menu. In the test before,
        // which leaves it out, the same kind of command keeps its picture hidden there.
        QVERIFY(built.actions[0]->isIconVisibleInMenu());
        QVERIFY(!built.actions[0]->icon().isNull());
    }

    // A command's toolbar button is made from the command: the menu item and
    // the button are one action. The position keeps its own name on an
    // action that follows the command.
    void toolbarButtonMadeFromItsCommand()
    {
        QMainWindow window;
        int saved = 0;
        const MenuCommands commands =
            BuildMenuBar(window.menuBar(), {
                                               {0, "mnuFile", "ﾌｧｲﾙ(&F)"},
                                               {1, "mnuFileSave", "上書き保存(&S)", QKeySequence(), [&] { ++saved; },
                                                ButtonLook(3, "roster/save", " 上書き保存 ", "上書き保存")},
                                           });
        QAction *save = commands.actions[0];
        // The command's look names position 3, and its buttons list goes straight into the toolbar
        // table. The reserved range is left at its defaults, and positions 1, 2 and 4 become
        // separators.
        const Toolbar built = BuildToolbar(&window, {.first = 1, .last = 4, .buttons = commands.buttons});

        QCOMPARE(built.at(3), save);
        QVERIFY(built.bar->actions().contains(save));
        auto *button = built.bar->findChild<QToolButton *>(QStringLiteral("Toolbar1.Buttons(3)"));
        QVERIFY(button);
        QCOMPARE(button->defaultAction(), save);
        QCOMPARE(button->accessibleName(), QStringLiteral("上書き保存"));
        QCOMPARE(button->toolTip(), QStringLiteral(" 上書き保存 "));
        QVERIFY(!button->icon().isNull());

        // at(3) gives the command that stands on the bar, while button(3) gives the follower that
        // carries the position's name. Both are needed because one action can have only one object
        // name, and the command's belongs to its menu item.
        QAction *numbered = built.button(3);
        QVERIFY(numbered != save);
        QCOMPARE(numbered->objectName(), QStringLiteral("Toolbar1.Buttons(3)"));
        // The follower is owned somewhere below the window, so a search by the position's name
        // finds it although the bar does not show it.
        QCOMPARE(window.findChild<QAction *>(QStringLiteral("Toolbar1.Buttons(3)")), numbered);
        QCOMPARE(numbered->toolTip(), QStringLiteral(" 上書き保存 "));
        QCOMPARE(numbered->text(), QStringLiteral("上書き保存"));
        QVERIFY(!numbered->icon().isNull());
        // If the follower were on the bar as well, position 3 would show two buttons.
        QVERIFY(!built.bar->actions().contains(numbered));
        // Positions without a command are their own actions.
        QCOMPARE(built.button(2), built.at(2));
        QVERIFY(built.button(2)->isSeparator());
        // Beyond the last position button() gives null, just as at() does.
        QCOMPARE(built.button(5), nullptr);

        // One handler: the item, the button and the numbered position each run it once.
        save->trigger();
        button->click();
        numbered->trigger();
        // Three ways in and three runs. A follower with a handler of its own besides passing the
        // trigger on would bring the count to 4.
        QCOMPARE(saved, 3);
        // One enabling.
        save->setEnabled(false);
        QVERIFY(!button->isEnabled());
        QVERIFY(!numbered->isEnabled());
        // A trigger on the disabled follower must not reach the command, so the count stays at 3.
        numbered->trigger();
        QCOMPARE(saved, 3);
        save->setEnabled(true);
        QVERIFY(button->isEnabled());
        QVERIFY(numbered->isEnabled());
    }

    // Help ---------------------------------------------------------------------

    void helpPages_data()
    {
        // The kind travels through the table as an int and is turned back into Help in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("call");
        QTest::newRow("index") << int(Help::Index) << 0 << "index";
        QTest::newRow("contents") << int(Help::Contents) << 0 << "contents";
        // The number reaches the help call for the two topic kinds. The other rows pass 0, and
        // their expected call shows no number.
        QTest::newRow("topic") << int(Help::Topic) << 10022 << "topic 10022";
        QTest::newRow("old search") << int(Help::OldSearch) << 0 << "old search";
        QTest::newRow("old topic") << int(Help::OldTopic) << 34 << "old topic 34";
    }
    void helpPages()
    {
        QFETCH(int, kind);
        QFETCH(int, topic);
        QFETCH(QString, call);
        TestContext t;
        QWidget window;
        const auto page = Help(kind);
        ShowHelp(t.ctx, &window, page, topic);
        // HelpCommand only builds the function here; nothing is shown until it is run. ShowHelp
        // acts at once, so the two expected calls are one from each.
        const std::function<void()> command = HelpCommand(t.ctx, &window, page, topic);
        command();
        QCOMPARE(t.help.calls, (QStringList{call, call}));
        // Without help to show, the command does nothing.
        t.ctx.help = nullptr;
        // The command was made while help was still there. That it now adds no call shows it looks
        // at the context when it runs and not when it is made, so the context has to outlive every
        // command built from it.
        command();
        ShowHelp(t.ctx, &window, page, topic);
        QCOMPARE(t.help.calls.size(), 2);
    }

    // Status bar -------------------------------------------------------------

    void statusBarFromTable()
    {
        QMainWindow window;
        window.resize(600, 300);
        DoubleClickWatcher watcher;
        // A panel's values are accessible name, tool tip, minimum width, centring and share of the
        // spare room. Panel 1 alone has a share, 1, and its null tool tip becomes an empty one.
        // DatePanel() and TimePanel() bring their own widths of 90 and 80.
        const StatusPanels built = BuildStatusBar(&window,
                                                  {{{"ヒント", nullptr, 0, false, 1},
                                                    {"大文字／小文字", " 大文字／小文字 ", 50, true},
                                                    DatePanel(),
                                                    TimePanel()}},
                                                  &watcher);
        QCOMPARE(window.statusBar(), built.bar);
        QCOMPARE(built.bar->objectName(), QStringLiteral("StatusBar1"));
        QCOMPARE(built.bar->height(), 20); // 300 twips
        QVERIFY(!built.bar->isSizeGripEnabled());
        // QCOMPARE wants the same type on both sides, hence the size_t.
        QCOMPARE(built.panels.size(), size_t(4));

        struct Expected {
            const char *name, *accessible, *tip;
            int minimumWidth;
            bool centred;
        };
        // The texts are UTF-8 bytes, so they go through QString::fromUtf8 before they are
        // compared. A Latin-1 conversion would garble the Japanese names.
        const Expected expected[] = {
            {"StatusBar1.Panels(1)", "ヒント", "", 0, false},
            {"StatusBar1.Panels(2)", "大文字／小文字", " 大文字／小文字 ", 50, true},
            {"StatusBar1.Panels(3)", "日付", " 日付 ", 90, true},
            {"StatusBar1.Panels(4)", "時間", " 時間 ", 80, true},
        };
        for (int n = 1; n <= 4; ++n) {
            // panel(n) counts from 1 and the array from 0.
            const Expected &e = expected[n - 1];
            QLabel *p = built.panel(n);
            QCOMPARE(p->objectName(), QString::fromUtf8(e.name));
            QCOMPARE(p->accessibleName(), QString::fromUtf8(e.accessible));
            QCOMPARE(p->toolTip(), QString::fromUtf8(e.tip));
            QCOMPARE(p->minimumWidth(), e.minimumWidth);
            // Tests the horizontal bit alone, since the alignment also carries a vertical part.
            QCOMPARE(bool(p->alignment() & Qt::AlignHCenter), e.centred);
            QCOMPARE(p->frameShape(), QFrame::Panel);
            QCOMPARE(p->frameShadow(), QFrame::Sunken);
            QCOMPARE(p->contentsMargins(), QMargins(3, 0, 3, 0));
        }

        // Panel 1 takes the room the others leave at the right.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(built.panel(1)->x() < 10);
        // The window is 600 pixels wide and the other panels ask for 50 + 90 + 80 = 220. That
        // leaves at most 380 for panel 1, and the limit of 300 allows for margins, spacing and
        // text wider than the minimum.
        QVERIFY(built.panel(1)->width() > 300);
        QVERIFY(built.panel(4)->geometry().right() > built.bar->width() - 10);
        QTest::mouseDClick(built.panel(3), Qt::LeftButton);
        QVERIFY(watcher.seen.contains(built.panel(3)));
    }

    void statusBarAsAChild()
    {
        QMainWindow window;
        auto *area = new QWidget(&window);
        window.setCentralWidget(area);
        // The first panel is all defaults, the date and time panels have no minimum width and a
        // share of 1 each, and the final 0 is the side margin, which is 3 when left out.
        const StatusPanels built = BuildStatusBar(area, {{{}, DatePanel(0, 1), TimePanel(0, 1)}, 0});
        QCOMPARE(built.bar->parentWidget(), area);
        // Counts the children because QMainWindow::statusBar() would create a status bar by being
        // asked for one.
        QVERIFY(window.findChildren<QStatusBar *>().size() == 1); // no status bar of the window's own
        QCOMPARE(built.panel(1)->accessibleName(), QString());
        QCOMPARE(built.panel(2)->toolTip(), QStringLiteral(" 日付 "));
        QCOMPARE(built.panel(2)->minimumWidth(), 0);
        // Margin 0: the panels keep a framed label's own margins.
        QLabel framed;
        framed.setFrameShape(QFrame::Panel);
        framed.setFrameShadow(QFrame::Sunken);
        QCOMPARE(built.panel(3)->contentsMargins(), framed.contentsMargins());
    }

    // Clock ------------------------------------------------------------------

    void clockShowsAndRefreshesTheStatusTexts()
    {
        TestContext t;
        t.state.StatusDate = QStringLiteral("2006/12/31");
        t.state.StatusTime = QStringLiteral("午後 11:59");
        QWidget window;
        QLabel date(&window), time(&window);
        // The clock is a child of the window and is deleted with it. Making it neither starts the
        // timer nor touches the labels, so a window can build it early and start it when it opens.
        auto *clock = new StatusClock(t.ctx, &date, &time, &window);
        auto *timer = window.findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 33000);
        QVERIFY(!timer->isActive());
        QCOMPARE(date.text(), QString());

        // Starting shows the texts the state already holds, so the panels are filled at once and
        // not after the first interval of 33 seconds.
        clock->start();
        QVERIFY(timer->isActive());
        QCOMPARE(date.text(), QStringLiteral("2006/12/31"));
        QCOMPARE(time.text(), QStringLiteral("午後 11:59"));

        t.clock.set(QDateTime(QDate(2007, 2, 1), QTime(13, 7)));
        // Fires the timer's signal by name instead of waiting 33 seconds. QTimer::timeout is a
        // private signal and cannot be emitted from here directly. The direct connection makes the
        // labels ready on the next line.
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        QCOMPARE(date.text(), QStringLiteral("2007/02/01"));
        // The time is on the twelve-hour clock with two digits: 13:07 becomes 01:07 after the word
        // for afternoon. The state receives the same texts as the labels.
        QCOMPARE(time.text(), QStringLiteral("午後 01:07"));
        QCOMPARE(t.state.StatusDate, QStringLiteral("2007/02/01"));
        QCOMPARE(t.state.StatusTime, QStringLiteral("午後 01:07"));

        clock->stop();
        QVERIFY(!timer->isActive());
    }

    // Where a window opens ----------------------------------------------------

    void openingPlace_data()
    {
        QTest::addColumn<QChar>("prefix");
        QTest::addColumn<int>("centre");       // n of the OptCenter(n) set to "1", or -1
        QTest::addColumn<QRect>("screen");     // pixels
        QTest::addColumn<QSize>("window");     // pixels
        QTest::addColumn<QPointF>("expected"); // twips
        const QRect wide(0, 0, 1920, 1080);
        const QSize editor(800, 600);
        // Stored places: each window reads its own pair (set in the test below).
        QTest::newRow("S stored") << QChar('S') << -1 << wide << editor << QPointF(3000, 1500);
        // WindowTopLeft gives the stored place back untouched. 1687.5 twips are 112.5 pixels and
        // keep their fraction, and -120 stays above the screen, because bringing it into view is
        // left to PlaceWindow.
        QTest::newRow("T stored fraction") << QChar('T') << -1 << wide << editor << QPointF(1687.5, -120);
        // R looks at OptCenter(3). Number 4 is the one P reads, so the stored place holds.
        QTest::newRow("R stored though P centres") << QChar('R') << 4 << wide << editor << QPointF(900, 60);
        // Centred, each by its own OptCenter(n).
        QTest::newRow("S centred") << QChar('S') << 0 << wide << editor << QPointF(8400, 3600);
        // The free room is halved: (1920 - 800) / 2 = 560 pixels or 8400 twips, and (1080 - 600) /
        // 2 = 240 pixels or 3600 twips.
        QTest::newRow("T centred") << QChar('T') << 1 << wide << editor << QPointF(8400, 3600);
        // Half of 1920 - 1025 is 447.5, and the half pixel is dropped, so the place falls on a
        // whole pixel.
        QTest::newRow("R centred, own size")
            << QChar('R') << 3 << wide << QSize(1025, 768) << QPointF(447 * 15, 156 * 15);
        // The free room is 1121 × 481 pixels, whose halves 560.5 and 240.5 round down. The odd
        // pixel is left over at the right and the bottom.
        QTest::newRow("odd pixel to the right and bottom")
            << QChar('T') << 1 << QRect(0, 0, 1921, 1081) << editor << QPointF(8400, 3600);
        // The screen's origin is added after centring: (1280 - 800) / 2 = 240 from its left edge
        // at 1920, and (1024 - 600) / 2 = 212 down.
        QTest::newRow("on a screen right of another")
            << QChar('S') << 0 << QRect(1920, 0, 1280, 1024) << editor << QPointF((1920 + 240) * 15, 212 * 15);
        // The conditions editor centres its outer 12000 × 9000 twips, the
        // registrant list stands 2200 twips left of it.
        QTest::newRow("C centred") << QChar('C') << 2 << wide << QSize(794, 571) << QPointF(8400, 3600);
        QTest::newRow("I beside C") << QChar('I') << 2 << wide << QSize(116, 504) << QPointF(6200, 3600);
        // The preview's middle on the screen's centre pixel (959, 539).
        QTest::newRow("P centred") << QChar('P') << 4 << wide << editor << QPointF(559 * 15, 239 * 15);
    }
    void openingPlace()
    {
        QFETCH(QChar, prefix);
        QFETCH(int, centre);
        QFETCH(QRect, screen);
        QFETCH(QSize, window);
        QFETCH(QPointF, expected);
        AppState state;
        const struct {
            char prefix;
            // Every window gets a pair that differs from all the others, so reading a neighbour's
            // keys gives a wrong place and not a match by chance.
            const char *left, *top;
        } stored[] = {{'S', "3000", "1500"}, {'T', "1687.5", "-120"}, {'R', "900", "60"},
                      {'C', "1", "2"},       {'I', "3", "4"},         {'P', "5", "6"}};
        for (const auto &p : stored) {
            state.options.setText(Key::Left(p.prefix), QLatin1String(p.left));
            state.options.setText(Key::Top(p.prefix), QLatin1String(p.top));
        }
        // Sets all five choices, so no default can decide the outcome. A centre of -1 equals no n
        // and turns every one off.
        for (int n = 0; n <= 4; ++n)
            state.options.set(Key::OptCenter(n), n == centre);
        // Everything is passed in twips, first the size of the screen, then that of the window,
        // then the screen's origin.
        const QPointF at = WindowTopLeft(state, prefix.toLatin1(), QSizeF(screen.width() * 15, screen.height() * 15),
                                         QSizeF(window.width() * 15, window.height() * 15),
                                         QPointF(screen.x() * 15, screen.y() * 15));
        QCOMPARE(at, expected);
    }

    void placeWindowMovesIt()
    {
        TestContext t;
        QWidget w;
        w.setFixedSize(400, 300);
        t.state.options.setText(Key::OptCenter(1), QStringLiteral("0"));
        t.state.options.setText(Key::T_Left, QStringLiteral("1500"));
        t.state.options.setText(Key::T_Top, QStringLiteral("-120"));
        // 1500 twips are 100 pixels. The top of -120 twips is -8 pixels and is moved to 0.
        PlaceWindow(t.ctx, w, 'T');
        QCOMPARE(w.pos(), QPoint(100, 0)); // brought down onto the screen

        // The stored place is still there, so the next check also shows that centring goes before
        // it.
        t.state.options.setText(Key::OptCenter(1), QStringLiteral("1"));
        PlaceWindow(t.ctx, w, 'T');
        const QRect screen = w.screen()->geometry();
        QCOMPARE(w.pos(), QPoint(screen.x() + (screen.width() - 400) / 2, screen.y() + (screen.height() - 300) / 2));

        QWidget dialog;
        dialog.setFixedSize(397, 265);
        // A dialog is centred from its size alone, with no options read. On 1280 × 1024 the halves
        // 441.5 and 379.5 round down to 441 and 379.
        CentreOnScreen(dialog);
        QCOMPARE(dialog.pos(),
                 QPoint(screen.x() + (screen.width() - 397) / 2, screen.y() + (screen.height() - 265) / 2));
    }

    // A window wholly on a screen stays; any other comes onto the screen that
    // shows the most of it, moved as little as it must.
    void onScreen_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QList<QRect>>("screens"); // available areas
        QTest::addColumn<QPoint>("expected");
        const QList<QRect> one{QRect(0, 0, 1280, 1024)};
        const QList<QRect> two{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
        const QSize main(800, 600);
        QTest::newRow("fits") << QRect(QPoint(100, 50), main) << one << QPoint(100, 50);
        // The last place that fits: 480 + 800 = 1280 and 424 + 600 = 1024.
        QTest::newRow("fits to the last pixel") << QRect(QPoint(480, 424), main) << one << QPoint(480, 424);
        // S_Left = S_Top = 99999999 twips.
        QTest::newRow("far right and down") << QRect(QPoint(6666666, 6666666), main) << one << QPoint(480, 424);
        // R_Left = -99999999 twips.
        QTest::newRow("far left") << QRect(QPoint(-6666666, 100), main) << one << QPoint(0, 100);
        QTest::newRow("title bar above the screen") << QRect(QPoint(100, -8), main) << one << QPoint(100, 0);
        QTest::newRow("one pixel off the right") << QRect(QPoint(481, 0), main) << one << QPoint(480, 0);
        // When both sides are too long the top-left corner is put on the screen and the overhang
        // goes to the right and the bottom.
        QTest::newRow("larger than the screen") << QRect(-50, 70, 1400, 1100) << one << QPoint(0, 0);
        // Each direction is settled by itself. The width does not fit, so x becomes 0, while 70 +
        // 500 fits in the height and y is kept.
        QTest::newRow("wider than the screen") << QRect(-50, 70, 1400, 500) << one << QPoint(0, 70);
        // The available area begins at y = 27, so a window stored at the very top moves down to
        // it.
        QTest::newRow("below a panel") << QRect(QPoint(100, 0), main) << QList<QRect>{QRect(0, 27, 1280, 997)}
                                       << QPoint(100, 27);
        QTest::newRow("wholly on the second screen") << QRect(QPoint(2000, 300), main) << two << QPoint(2000, 300);
        // The window spans x from 1000 to 1800, 280 pixels on the first screen and 520 on the
        // second, so it moves right to where the second begins.
        QTest::newRow("across both, more on the second") << QRect(QPoint(1000, 300), main) << two << QPoint(1280, 300);
        // Here 480 pixels lie on the first screen and 320 on the second, so it moves back to 1280
        // - 800 = 480.
        QTest::newRow("across both, more on the first") << QRect(QPoint(800, 300), main) << two << QPoint(480, 300);
        // No screen shows any of it, yet it goes to the second, which lies straight above. x is
        // kept and y becomes 1080 - 600 = 480.
        QTest::newRow("below the second, on none") << QRect(QPoint(2000, 5000), main) << two << QPoint(2000, 480);
        QTest::newRow("left of the first, on none") << QRect(QPoint(-3000, 200), main) << two << QPoint(0, 200);
        // The empty rectangle comes first in the list and must still not be chosen.
        QTest::newRow("a screen of no size is none")
            << QRect(QPoint(-900, 0), main) << QList<QRect>{QRect(), one[0]} << QPoint(0, 0);
        // With nothing to fit into, the place comes back unchanged.
        QTest::newRow("no screen at all") << QRect(QPoint(-900, 0), main) << QList<QRect>{} << QPoint(-900, 0);
    }
    void onScreen()
    {
        QFETCH(QRect, window);
        QFETCH(QList<QRect>, screens);
        QFETCH(QPoint, expected);
        QCOMPARE(OnScreenTopLeft(window, screens), expected);
    }

    // Every window with a place of its own is put wholly on the screen when
    // it opens (the test screen is 1280 x 1024).
    void placeWindowBringsItOntoTheScreen_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("centre"); // OptCenter(0)
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("stored and fitting") << "3000"
                                            << "1500"
                                            << "0" << QPoint(200, 100);
        QTest::newRow("S_Left = S_Top = 99999999") << "99999999"
                                                   << "99999999"
                                                   << "0" << QPoint(480, 424);
        QTest::newRow("far left") << "-99999999"
                                  << "1500"
                                  << "0" << QPoint(0, 100);
        // Text that is no number counts as 0, so the window opens in the corner.
        QTest::newRow("not a number") << "x"
                                      << "y"
                                      << "0" << QPoint(0, 0);
        // Forty nines are far past the range of an int, and -32212245000 twips are -2147483000
        // pixels, only 648 above the smallest 32-bit int. Both must still end at the proper edge,
        // so the value has to be limited before arithmetic on whole pixels can overflow.
        QTest::newRow("beyond any pixel count") << QString(40, QLatin1Char('9')) << "-32212245000"
                                                << "0" << QPoint(480, 0);
        // Centring wins over the unusable stored place: (1280 - 800) / 2 = 240 and (1024 - 600) /
        // 2 = 212.
        QTest::newRow("centred") << "99999999"
                                 << "99999999"
                                 << "1" << QPoint(240, 212);
    }
    void placeWindowBringsItOntoTheScreen()
    {
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(QString, centre);
        QFETCH(QPoint, expected);
        TestContext t;
        // The expected places are worked out for this screen, so another size fails here with a
        // plain cause and not later as a wrong position.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1280, 1024));
        t.state.options.setText(Key::OptCenter(0), centre);
        t.state.options.setText(Key::S_Left, left);
        t.state.options.setText(Key::S_Top, top);
        QWidget w;
        // The size comes before the place, because PlaceWindow needs it to find the last position
        // that fits.
        SetOuterSize(w, QSize(800, 600));
        PlaceWindow(t.ctx, w, 'S');
        QCOMPARE(w.pos(), expected);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Checked again once the frame is there: it must neither shift the window nor make it
        // larger, or a window set against the screen's edge would stick out.
        QCOMPARE(w.frameGeometry(), QRect(expected, QSize(800, 600)));
    }

    // A size given to a window is its outer size: the frame (2 pixels all
    // round on the test platform, known once the window is shown) comes out
    // of the inside, and a new size is fitted the same way.
    void outerSize()
    {
        QWidget w;
        SetOuterSize(w, QSize(800, 600));
        QCOMPARE(OuterSize(w), QSize(800, 600));
        QCOMPARE(w.size(), QSize(800, 600)); // no frame yet
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.frameGeometry().size(), QSize(800, 600));
        // The frame takes 2 pixels on each side: 800 - 4 = 796 and 600 - 4 = 596.
        QCOMPARE(w.size(), QSize(796, 596));
        // Equal limits keep the window at a fixed size, and they have to be moved along whenever
        // the inside is fitted again.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        // The frame is already known now, so the new size holds at once without waiting for
        // another show.
        SetOuterSize(w, QSize(1025, 768));
        QCOMPARE(w.frameGeometry().size(), QSize(1025, 768));
        QCOMPARE(OuterSize(w), QSize(1025, 768));

        // A window given no outer size is as large as its frame.
        QWidget dialog;
        dialog.setFixedSize(334, 148);
        QCOMPARE(OuterSize(dialog), QSize(334, 148));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), QSize(334, 148));
        // Without a given outer size the frame is added instead of taken out: 334 + 4 = 338 and
        // 148 + 4 = 152.
        QCOMPARE(OuterSize(dialog), QSize(338, 152));
    }

    // What a window stores of its position ------------------------------------

    void storedPosition_data()
    {
        QTest::addColumn<QChar>("prefix");
        QTest::addColumn<bool>("alsoInMemory");
        QTest::newRow("registrant list, store only") << QChar('I') << false;
        QTest::newRow("conditions editor, store only") << QChar('C') << false;
        QTest::newRow("conditions editor, in memory too") << QChar('C') << true;
        QTest::newRow("preview, in memory too") << QChar('P') << true;
        QTest::newRow("main window") << QChar('S') << true;
    }
    void storedPosition()
    {
        QFETCH(QChar, prefix);
        QFETCH(bool, alsoInMemory);
        TestContext t;
        const TwipsKey left = Key::Left(prefix.toLatin1());
        const TwipsKey top = Key::Top(prefix.toLatin1());
        // A marker text that no store call writes, so a value left alone in memory can be told
        // from one that was replaced.
        t.state.options.setText(left, QStringLiteral("old"));
        t.state.options.setText(top, QStringLiteral("old"));
        // The top comes before the left in this call: 1687.5 is stored under the top key and -30
        // under the left. Swapping them would compile without complaint. The fraction and the
        // minus sign are kept as given.
        StoreWindowPosition(t.ctx, prefix.toLatin1(), 1687.5, -30, alsoInMemory);
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), top), QStringLiteral("1687.5"));
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), left), QStringLiteral("-30"));
        // The settings are written in both cases, but the options in memory change only when
        // asked. Otherwise the running program goes on with the old place.
        QCOMPARE(t.state.options.text(top), alsoInMemory ? QStringLiteral("1687.5") : QStringLiteral("old"));
        QCOMPARE(t.state.options.text(left), alsoInMemory ? QStringLiteral("-30") : QStringLiteral("old"));

        // A window stores where it stands.
        QWidget w;
        // The window is not shown and has no frame, so its position is exactly the one given: 300
        // × 15 = 4500 twips for the left and 200 × 15 = 3000 for the top. They replace the values
        // stored above.
        w.move(300, 200);
        StoreWindowPlace(t.ctx, w, prefix.toLatin1(), alsoInMemory);
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), left), QStringLiteral("4500"));
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), top), QStringLiteral("3000"));
    }
};

// Makes the application object that widgets need and then runs the slots. The moc output is
// included after it because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestWindowFrame)
#include "test_windowframe.moc"
