#pragma once
// The two bars of a window frame, each built from a table: the toolbar
// Toolbar1 (its numbered button positions with their pictures, tool tips,
// spoken names and commands) and the status bar StatusBar1 (its panels).

#include <QList>
#include <functional>
#include <vector>

class QAction;
class QLabel;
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
    QAction *command = nullptr; // or the menu item the button shares: its click and its enabling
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

// A built toolbar: the bar and the action of every position (a button, a
// separator, or a hidden reserved position).
struct Toolbar {
    QToolBar *bar = nullptr;
    int first = 1;
    std::vector<QAction *> actions;
    // nullptr outside first..last.
    QAction *at(int position) const;
};

// Builds Toolbar1 from the table. In a QMainWindow it runs along the top edge,
// ToolbarTwips high; under any other parent it is a child the window places
// itself. A filter, when given, watches the bar and everything on it.
Toolbar BuildToolbar(QWidget *parent, const ToolbarTable &table, QObject *filter = nullptr);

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
