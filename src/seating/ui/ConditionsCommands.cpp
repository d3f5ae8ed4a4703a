#include "seating/ui/ConditionsCommands.h"

#include "seating/ui/ConditionsEditor.h"
#include "seating/ui/RegistrantList.h"
#include "state/AppContext.h"
#include "state/MainOps.h"

#include <QApplication>
#include <QScrollBar>

void ShowConditionsEditor(AppContext &ctx)
{
    // One editor at a time: asking again brings the open one to the front.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *open = qobject_cast<ConditionsEditor *>(w); open && open->isVisible()) {
            open->raise();
            open->activateWindow();
            return;
        }
    }
    // The editor lives on after this returns: it belongs to the main window when
    // there is one and deletes itself (and the registrant list) when it closes.
    QWidget *parent = ctx.main ? ctx.main->widget() : nullptr;
    auto *editor = new ConditionsEditor(ctx, parent);
    editor->open();
}

void CloseConditionsEditor(AppContext &)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *open = qobject_cast<ConditionsEditor *>(w); open && open->isVisible())
            open->close();
    }
}

void RefreshRegistrantList(AppContext &)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *open = qobject_cast<ConditionsEditor *>(w);
        if (!open || !open->isVisible())
            continue;
        if (RegistrantList *list = open->registrantList())
            list->Tourokusha(list->scrollBar()->value());
    }
}
