/*
 * Builds a window's menu bar, toolbar and status bar from tables and returns the actions and
 * panels it made. BuildMenuBar() comes first where menu and toolbar share commands: for each row
 * with a button position it returns a ToolButton holding the row's action, and BuildToolbar() puts
 * that same action on the bar. Positions in the toolbar table are turned into vector indexes by
 * subtracting the first position, so every position gets an entry, separators and reserved ones
 * included. Apart from the builders, KeepAccessKeysOutOfBoxes() installs one key filter for the
 * whole application.
 */
#include "platform/ui/FrameBars.h"

#include "platform/ResourceIcons.h"
#include "platform/Twips.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

// The toolbar pictures are resources of the platform library.
static void InitToolbarResources() { Q_INIT_RESOURCE(potoran); }

namespace {

// With first = 1, position 3 gives actions[2]. A position before the first or past the last gives
// null, so callers have to check.
QAction *AtPosition(const std::vector<QAction *> &actions, int first, int position)
{
    const int i = position - first;
    if (i < 0 || i >= int(actions.size()))
        return nullptr;
    return actions[size_t(i)];
}

// The position's own action where a command stands: it shows what the
// command shows and is enabled with it, and its trigger is the command's.
QAction *FollowCommand(QAction *command, QToolBar *bar, const QString &name)
{
    // Owned by the bar and used as the context of the connection below, so the copying stops when
    // the bar is destroyed, even if the command lives on.
    auto *own = new QAction(bar);
    own->setObjectName(name);
    const auto follow = [own, command] {
        own->setText(command->iconText());
        own->setIcon(command->icon());
        own->setToolTip(command->toolTip());
        own->setEnabled(command->isEnabled());
        own->setVisible(command->isVisible());
    };
    // The first call copies the present state; later ones follow the command's changed signal.
    // Triggering runs only from the follower to the command, so the two cannot set each other off
    // in a loop.
    follow();
    QObject::connect(command, &QAction::changed, own, follow);
    QObject::connect(own, &QAction::triggered, command, &QAction::trigger);
    return own;
}

// Gives the command its button look where the row has one.
void GiveLook(QAction *command, const char *picture, const char *toolTip, const char *accessibleName)
{
    // A null argument leaves what the command already has. BuildToolbar() relies on this for
    // commands that were given their look in BuildMenuBar().
    if (picture)
        command->setIcon(ToolbarPicture(QString::fromUtf8(picture)));
    if (toolTip)
        command->setToolTip(QString::fromUtf8(toolTip));
    // Set as the icon text so that the menu caption stays as it is; BuildToolbar() reads it back
    // as the button's accessible name.
    if (accessibleName)
        command->setIconText(QString::fromUtf8(accessibleName));
}

} // namespace

// Where a command stands, at() gives the command itself and button() gives its follower, which
// carries the position's name. Elsewhere both give the same action.
QAction *Toolbar::at(int position) const { return AtPosition(actions, first, position); }
QAction *Toolbar::button(int position) const { return AtPosition(numbered, first, position); }

Toolbar BuildToolbar(QWidget *parent, const ToolbarTable &table, QObject *filter)
{
    // Both builders begin with this, since either may be the first to load a picture.
    InitToolbarResources();
    auto *bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setWindowTitle(QStringLiteral("ツールバー"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    // Only a main window docks the bar and fixes its height; under any other parent it is just a
    // child widget.
    if (auto *window = qobject_cast<QMainWindow *>(parent)) {
        bar->setFixedHeight(Twips::ToPx(Frame::ToolbarTwips));
        window->addToolBar(Qt::TopToolBarArea, bar);
    }

    Toolbar built{bar, table.first, {}, {}};
    for (int pos = table.first; pos <= table.last; ++pos) {
        const ToolButton *b = nullptr;
        // The search runs to the end, so of two entries with the same position the later one is
        // used.
        for (const ToolButton &candidate : table.buttons)
            if (candidate.position == pos)
                b = &candidate;
        const QString name = QStringLiteral("Toolbar1.Buttons(%1)").arg(pos);
        QAction *a = nullptr;
        QAction *own = nullptr;
        if (b && b->command) {
            // The command itself goes on the toolbar, so that its menu item
            // and its button are one: one click, one enabling, one tool tip.
            // It keeps its own name; the position's name is its follower's.
            a = b->command;
            GiveLook(a, b->picture, b->toolTip, b->accessibleName);
            bar->addAction(a);
            own = FollowCommand(a, bar, name);
        } else if (b) {
            a = bar->addAction(ToolbarPicture(QString::fromUtf8(b->picture)), QString::fromUtf8(b->accessibleName));
            a->setObjectName(name);
            a->setToolTip(QString::fromUtf8(b->toolTip));
            // The callback is copied into the connection because the table need not outlive this
            // call. An empty one is allowed, and the button then does nothing.
            QObject::connect(a, &QAction::triggered, bar, [run = b->run] {
                if (run)
                    run();
            });
        } else if (pos >= table.reservedFrom && pos <= table.reservedTo) {
            // They belong to the toolbar without being put on it, which would
            // give each a hidden button of its own for nothing.
            if (pos == table.reservedFrom) {
                // One stretching spacer, added at the first reserved position, pushes whatever
                // follows on the bar to the far end.
                auto *spacer = new QWidget(bar);
                spacer->setObjectName(QStringLiteral("Toolbar1.Spacer"));
                spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
                bar->addWidget(spacer);
            }
            a = new QAction(bar);
            a->setObjectName(name);
            a->setEnabled(false);
            a->setVisible(false);
        } else {
            // A position that has no entry and is not reserved becomes a separator.
            a = bar->addSeparator();
            a->setObjectName(name);
        }
        // Reserved actions were never added to the bar, so they have no widget and are passed over
        // here.
        if (QWidget *w = bar->widgetForAction(a)) {
            w->setObjectName(name);
            if (b)
                w->setAccessibleName(b->command ? a->iconText() : QString::fromUtf8(b->accessibleName));
        }
        // Both vectors grow by one for each position, whichever branch ran; skipping one would
        // shift every later lookup.
        built.actions.push_back(a);
        built.numbered.push_back(own ? own : a);
    }

    // Comes after the loop because findChildren() sees only widgets that already exist.
    if (filter) {
        bar->installEventFilter(filter);
        for (QWidget *w : bar->findChildren<QWidget *>())
            w->installEventFilter(filter);
    }
    return built;
}

MenuCommands BuildMenuBar(QMenuBar *bar, const QList<MenuRow> &rows, bool picturesInMenus)
{
    InitToolbarResources();
    MenuCommands built;
    // open[k]: the menu that the rows of level k + 1 go into.
    std::vector<QMenu *> open;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const MenuRow &row = rows[i];
        // Cutting the list to the row's level closes the deeper menus. For File (0), Recent (1), A
        // (2), Edit (0), row A finds File and Recent open and goes into Recent; Edit cuts the list
        // to nothing and starts a new menu on the bar.
        open.resize(size_t(std::max(row.level, 0)));
        QMenu *in = open.empty() ? nullptr : open.back();
        // A row may lie at most one level below the menu before it. A jump from level 0 to 2 fills
        // the gap with a null menu, which this assertion reports in debug builds.
        Q_ASSERT(row.level == 0 || in);
        // A top-level row is a menu even with nothing under it. A deeper row is one only when the
        // next row is deeper still, so the last row, unless at level 0, is an item.
        const bool isMenu = row.level == 0 || (i + 1 < rows.size() && rows[i + 1].level > row.level);
        QAction *a = nullptr;
        if (isMenu) {
            QMenu *menu = in ? in->addMenu(row.caption) : bar->addMenu(row.caption);
            menu->setObjectName(row.name);
            open.push_back(menu);
            if (row.keepMenu)
                *row.keepMenu = menu;
            a = menu->menuAction();
        } else if (row.caption == QLatin1String("-")) {
            a = in->addSeparator();
            a->setObjectName(row.name);
        } else {
            a = in->addAction(row.caption);
            a->setObjectName(row.name);
            if (!row.shortcut.isEmpty())
                a->setShortcut(row.shortcut);
            a->setCheckable(row.checkable);
            GiveLook(a, row.button.picture, row.button.toolTip, row.button.accessibleName);
            // The command may carry a picture for its toolbar button; this decides whether the
            // menu shows it too.
            a->setIconVisibleInMenu(picturesInMenus);
            if (row.run)
                QObject::connect(a, &QAction::triggered, a, [run = row.run] { run(); });
            // Holds the commands only; menus and separators are reached through keep and keepMenu.
            built.actions << a;
            // A position of 0 or less means no button. The look is passed as nulls because
            // GiveLook() has already put it on the action.
            if (row.button.position > 0)
                built.buttons << ToolButton{row.button.position, nullptr, nullptr, nullptr, {}, a};
        }
        if (row.keep)
            *row.keep = a;
    }
    return built;
}

namespace {

// Swallows Alt with a letter on its way to a box (see KeepAccessKeysOutOfBoxes).
// A menu answers the keys it knows before they come this way, as a shortcut.
class AccessKeyGuard : public QObject {
public:
    explicit AccessKeyGuard(QObject *parent) : QObject(parent) { setObjectName(QStringLiteral("AccessKeyGuard")); }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // The filter sits on the application and so sees events for objects that are not widgets;
        // the cast further down needs this test.
        if (e->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        // Shift and the keypad flag are ignored, so Alt+Shift+N is treated like Alt+N, while
        // Ctrl+Alt+N passes. Keys without printable text, such as Alt+Left, pass as well.
        const Qt::KeyboardModifiers held = k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (held != Qt::AltModifier || k->text().isEmpty() || !k->text().front().isPrint())
            return false;
        // Boxes that take text (a text box, a spin box, an editable list)
        // and drop-down lists, which choose an entry by its first letter.
        auto *w = static_cast<QWidget *>(watched);
        return w->testAttribute(Qt::WA_InputMethodEnabled) || qobject_cast<QComboBox *>(w);
    }
};

} // namespace

// Does nothing before the application object exists, so call it after that. The guard is found
// again by its object name, which keeps a second call from installing another; the application
// owns it.
void KeepAccessKeysOutOfBoxes()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || app->findChild<QObject *>(QStringLiteral("AccessKeyGuard"), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new AccessKeyGuard(app));
}

StatusPanel DatePanel(int minimumWidth, int stretch) { return {"日付", " 日付 ", minimumWidth, true, stretch}; }
StatusPanel TimePanel(int minimumWidth, int stretch) { return {"時間", " 時間 ", minimumWidth, true, stretch}; }

StatusPanels BuildStatusBar(QWidget *parent, const StatusBarTable &table, QObject *filter)
{
    auto *bar = new QStatusBar(parent);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    if (auto *window = qobject_cast<QMainWindow *>(parent)) {
        bar->setFixedHeight(Twips::ToPx(Frame::StatusBarTwips));
        window->setStatusBar(bar);
    }

    StatusPanels built{bar, {}};
    for (qsizetype i = 0; i < table.panels.size(); ++i) {
        const StatusPanel &p = table.panels[i];
        auto *panel = new QLabel(bar);
        // The names count from 1 while the returned vector counts from 0: panels[0] is named
        // StatusBar1.Panels(1).
        panel->setObjectName(QStringLiteral("StatusBar1.Panels(%1)").arg(i + 1));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        if (table.textMargin > 0)
            panel->setContentsMargins(table.textMargin, 0, table.textMargin, 0);
        if (p.accessibleName)
            panel->setAccessibleName(QString::fromUtf8(p.accessibleName));
        if (p.toolTip)
            panel->setToolTip(QString::fromUtf8(p.toolTip));
        if (p.minimumWidth > 0)
            panel->setMinimumWidth(p.minimumWidth);
        if (p.centred)
            panel->setAlignment(Qt::AlignCenter);
        // QStatusBar hides ordinary widgets while it shows a temporary message but keeps permanent
        // ones, so only the first panel gives way to a message.
        if (i == 0)
            bar->addWidget(panel, p.stretch);
        else
            bar->addPermanentWidget(panel, p.stretch);
        // The panels need the filter themselves, because events sent to a label do not pass
        // through a filter set on the bar.
        if (filter)
            panel->installEventFilter(filter);
        built.panels.push_back(panel);
    }
    if (filter)
        bar->installEventFilter(filter);
    return built;
}
