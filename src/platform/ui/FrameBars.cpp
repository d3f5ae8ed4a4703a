/*
 * Builds a window's toolbar and status bar from tables and returns each bar together with its
 * parts in table order. The toolbar loop makes exactly one action per position, be it a button, a
 * reserved place or a separator, and Toolbar::at() relies on that to turn a position into an
 * index. Both builders fix the height and dock the bar only when the parent is a QMainWindow, and
 * both put the optional event filter on the bar and its parts.
 */
#include "platform/ui/FrameBars.h"

#include "platform/ResourceIcons.h"
#include "platform/Twips.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>

// The toolbar pictures are resources of the platform library.
static void InitToolbarResources() { Q_INIT_RESOURCE(potoran); }

// Positions count from first: with first = 1, position 3 is actions[2]. A position outside the
// table gives nullptr.
QAction *Toolbar::at(int position) const
{
    const int i = position - first;
    if (i < 0 || i >= int(actions.size()))
        return nullptr;
    return actions[size_t(i)];
}

Toolbar BuildToolbar(QWidget *parent, const ToolbarTable &table, QObject *filter)
{
    // Resources in a static library can be left out by the linker unless they are initialised by
    // name, so this comes before the first picture is loaded.
    InitToolbarResources();
    auto *bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setWindowTitle(QStringLiteral("ツールバー"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    if (auto *window = qobject_cast<QMainWindow *>(parent)) {
        bar->setFixedHeight(Twips::ToPx(Frame::ToolbarTwips));
        window->addToolBar(Qt::TopToolBarArea, bar);
    }

    Toolbar built{bar, table.first, {}};
    for (int pos = table.first; pos <= table.last; ++pos) {
        const ToolButton *b = nullptr;
        // The search runs to the end, so of two entries with the same position the later one
        // counts.
        for (const ToolButton &candidate : table.buttons)
            if (candidate.position == pos)
                b = &candidate;
        const QString name = QStringLiteral("Toolbar1.Buttons(%1)").arg(pos);
        QAction *a = nullptr;
        if (b) {
            const QIcon picture = ToolbarPicture(QString::fromUtf8(b->picture));
            if (b->command) {
                // The menu item itself goes on the toolbar, so that the two
                // are always enabled together; it keeps its own name.
                a = b->command;
                // The action is shared with the menu, so the icon, and the tool tip set below,
                // change the menu item's action as well.
                a->setIcon(picture);
                bar->addAction(a);
            } else {
                a = bar->addAction(picture, QString::fromUtf8(b->accessibleName));
                a->setObjectName(name);
                // The handler is copied into the lambda, so the click does not reach back into the
                // table; with bar as context the connection ends when the bar is destroyed.
                QObject::connect(a, &QAction::triggered, bar, [run = b->run] {
                    if (run)
                        run();
                });
            }
            a->setToolTip(QString::fromUtf8(b->toolTip));
        } else if (pos >= table.reservedFrom && pos <= table.reservedTo) {
            // They belong to the toolbar without being put on it, which would
            // give each a hidden button of its own for nothing.
            if (pos == table.reservedFrom) {
                // One expanding spacer stands for the whole reserved range and pushes whatever
                // follows it to the far end of the bar.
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
            a = bar->addSeparator();
            a->setObjectName(name);
        }
        // Null for the reserved actions, which were never added to the bar. For a menu command
        // only the button gets the position name.
        if (QWidget *w = bar->widgetForAction(a)) {
            w->setObjectName(name);
            if (b)
                w->setAccessibleName(QString::fromUtf8(b->accessibleName));
        }
        // Runs for every position, reserved ones included; a skipped one would shift all later
        // lookups in at().
        built.actions.push_back(a);
    }

    // Done after the loop, so that the buttons and the spacer exist and are found: a filter on the
    // bar alone would not see events sent to its children.
    if (filter) {
        bar->installEventFilter(filter);
        for (QWidget *w : bar->findChildren<QWidget *>())
            w->installEventFilter(filter);
    }
    return built;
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
        // Names count from 1 and the list from 0: panels[0] is "StatusBar1.Panels(1)".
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
        // The first panel sits at the left, where a temporary status message can cover it;
        // permanent widgets stay at the right and remain visible.
        if (i == 0)
            bar->addWidget(panel, p.stretch);
        else
            bar->addPermanentWidget(panel, p.stretch);
        if (filter)
            panel->installEventFilter(filter);
        built.panels.push_back(panel);
    }
    if (filter)
        bar->installEventFilter(filter);
    return built;
}
