/*
 * Opens the rules window on the roster in use: it needs a saved roster, reads the rules for the
 * present members, and asks first when the rules file is unreadable.
 */
#include "rules/ui/RulesCommands.h"

#include "rules/RulesEditing.h"
#include "rules/ui/RulesWindow.h"
#include "state/AppContext.h"
#include "state/ui/Modal.h"

void ShowRulesWindow(AppContext &ctx, QWidget *parent)
{
    const QString roster = ctx.state.RosterInUse;
    if (roster.isEmpty()) {
        ctx.dialogs.message(parent, Rules::RosterNotSavedMessage(), Rules::RulesWindowTitle(), MsgIcon::Information);
        return;
    }
    const QList<Rules::Member> members = Rules::MembersOf(ctx.state);
    const Rules::RulesForWindow opened = Rules::OpenRules(roster, members);
    // A missing file is not unreadable, so a roster without rules opens with no question. Anything
    // but OK leaves before the window is built.
    if (opened.read.unreadable()
        && ctx.dialogs.message(parent,
                               Rules::UnreadableRulesReplaceQuestion(Rules::RulesFilePath(roster), opened.read),
                               Rules::RulesWindowTitle(), MsgIcon::Question, MsgButtons::OkCancel)
               != MsgResult::Ok)
        return;
    RulesWindow window(ctx, roster, members, opened.rules, parent);
    ShowModal(ctx, window);
}
