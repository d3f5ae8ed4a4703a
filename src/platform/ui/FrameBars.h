#pragma once
// The bars of a window frame, each built from a table: the menu bar (its
// menus and commands), the toolbar Toolbar1 (its numbered button positions,
// most of them the buttons of the menu bar's commands) and the status bar
// StatusBar1 (its panels).

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QObject;
class QStatusBar;
class QToolBar;
class QWidget;

namespace Frame {
// The heights of the bars along the top and the bottom edge of a window.
constexpr double ToolbarTwips = 360;
constexpr double StatusBarTwips = 300;
} // namespace Frame

// One button of a toolbar. Texts are UTF-8, exactly as shown.
struct ToolButton {
    int position;        // the button's number on its toolbar, from 1
    const char *picture; // a toolbar picture (ToolbarPicture)
    const char *toolTip;
    const char *accessibleName; // what a screen reader says for the button
    std::function<void()> run;  // what a click does, for a button of its own;
    // or the command the button is made from: the button shows that very
    // action (its click, its enabling). The picture, tool tip and spoken name
    // are the action's own (icon, toolTip, iconText) where the row leaves
    // them out, and are given to the action where the row has them.
    QAction *command = nullptr;
};

struct ToolbarTable {
    // The positions the toolbar has, first to last; a position without a
    // button is a separator.
    int first = 1;
    int last = 0;
    // Positions that carry no command and are never enabled: they take no
    // room, and a stretch in their place keeps the buttons after them at the
    // right-hand end.
    int reservedFrom = 0;
    int reservedTo = -1;
    QList<ToolButton> buttons;
};

// A built toolbar: the bar and what stands at every position (a command, a
// button's own action, a separator, or a hidden reserved position).
struct Toolbar {
    QToolBar *bar = nullptr;
    int first = 1;
    std::vector<QAction *> actions;
    // Each position's own action, named Toolbar1.Buttons(n): where a command
    // stands, an action that follows it (its picture, tool tip, spoken name,
    // enabling) and passes a trigger on to it; elsewhere the position's action.
    std::vector<QAction *> numbered;
    // What stands at the position, and the position's own action; nullptr
    // outside first..last.
    QAction *at(int position) const;
    QAction *button(int position) const;
};

// Builds Toolbar1 from the table. In a QMainWindow it runs along the top edge,
// ToolbarTwips high; under any other parent it is a child the window places
// itself. A filter, when given, watches the bar and everything on it.
Toolbar BuildToolbar(QWidget *parent, const ToolbarTable &table, QObject *filter = nullptr);

// What a command's toolbar button shows, and where it stands. Texts are
// UTF-8, exactly as shown.
struct ButtonLook {
    ButtonLook() = default; // no button
    ButtonLook(int position, const char *picture, const char *toolTip, const char *accessibleName)
        : position(position), picture(picture), toolTip(toolTip), accessibleName(accessibleName)
    {
    }

    int position = 0;              // the button's number on the toolbar; 0: the command has no button
    const char *picture = nullptr; // a toolbar picture (ToolbarPicture)
    const char *toolTip = nullptr;
    const char *accessibleName = nullptr; // what a screen reader says for the button
};

// One row of a window's command table: an entry of its menu bar, indented
// as in a menu editor. A row at level 0 is a menu on the bar; the rows after
// it at level 1 are its items, and a level-1 row followed by level-2 rows is
// a submenu holding them. An item captioned "-" is a separator. Every other
// item is a command: one action that carries its caption, shortcut, handler
// and button look, and is both its menu item and its toolbar button.
struct MenuRow {
    int level = 1;
    QString name;    // the object name, the inherited one (mnuFileOpen); "": none
    QString caption; // with its mnemonic
    QKeySequence shortcut = {};
    std::function<void()> run = {};
    ButtonLook button = {};
    bool checkable = false;
    QAction **keep = nullptr;   // where the window keeps the item's action (a menu's: its menu action)
    QMenu **keepMenu = nullptr; // where the window keeps a menu
};

// What BuildMenuBar made from the table.
struct MenuCommands {
    QList<QAction *> actions; // every command, in the table's order
    // The toolbar buttons of the commands that have one, each made from its
    // command, for the window's ToolbarTable.
    QList<ToolButton> buttons;
};

// Builds the menus of the table on the bar. A command's picture shows in its
// menu item too when picturesInMenus is set.
MenuCommands BuildMenuBar(QMenuBar *bar, const QList<MenuRow> &rows, bool picturesInMenus = false);

// Alt with a letter is an access key (a menu's or a control's) and never
// types into a box: where nothing in the window answers it, a text box, spin
// box or drop-down list with the focus ignores it instead of taking the
// letter. For the whole application, once it exists; installing it again
// changes nothing.
void KeepAccessKeysOutOfBoxes();

// One panel of a status bar.
struct StatusPanel {
    const char *accessibleName = nullptr; // UTF-8; nullptr: none
    const char *toolTip = nullptr;
    int minimumWidth = 0; // pixels
    bool centred = false;
    int stretch = 0; // a share of the room the other panels leave
};

// The date and time panels every status bar ends with.
StatusPanel DatePanel(int minimumWidth = 90, int stretch = 0);
StatusPanel TimePanel(int minimumWidth = 80, int stretch = 0);

struct StatusBarTable {
    // Panel 1 stands at the left, the others at the right.
    QList<StatusPanel> panels;
    // Pixels between a panel's edge and its text, left and right (none above
    // and below); 0 leaves a framed label's own margins, the frame's width.
    int textMargin = 3;
};

// A built status bar: the bar and its panels, numbered from 1.
struct StatusPanels {
    QStatusBar *bar = nullptr;
    std::vector<QLabel *> panels;
    QLabel *panel(int n) const { return panels[size_t(n - 1)]; }
};

// Builds StatusBar1 from the table. In a QMainWindow it is the window's
// status bar, StatusBarTwips high; under any other parent it is a child the
// window places itself. A filter, when given, watches the bar and its panels.
StatusPanels BuildStatusBar(QWidget *parent, const StatusBarTable &table, QObject *filter = nullptr);
