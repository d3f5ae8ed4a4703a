/*
 * Links the rest of the program to a roster's record: one command opens the record window, the
 * other enters a result that was just saved. Both start from RosterInUse in the state; without one
 * the first gives a message, while the second returns silently. Trouble with the record itself is
 * told in a message box.
 */
#include "record/ui/RecordCommands.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "record/RecordFile.h"
#include "record/ui/RecordWindow.h"
#include "results/ResultFile.h"
#include "roster/RosterFile.h"
#include "rules/SeatRules.h"
#include "state/AppContext.h"
#include "state/ui/Modal.h"

void ShowRecordWindow(AppContext &ctx, QWidget *parent)
{
    const QString roster = ctx.state.RosterInUse;
    if (roster.isEmpty()) {
        ctx.dialogs.message(parent, QStringLiteral("名簿を保存してから席替えの記録を開いて下さい。　"),
                            Record::RecordTitle(), MsgIcon::Information);
        return;
    }
    const QString path = Record::RecordFilePath(roster);
    Record::RecordRead read = Record::ReadRecordFile(path);
    if (!read.usable())
        ctx.dialogs.message(parent, Record::UnreadableRecordText(path, read), Record::RecordTitle(), MsgIcon::Error);
    // The class in the order of its roster file: a random run reorders the
    // roster in memory.
    const RosterReadResult file = ReadRosterFile(roster);
    // Without a readable roster file the members come from memory, in whatever order they stand
    // there.
    const QList<Rules::Member> members = file.ok() ? Rules::MembersOf(file.count, file.names, file.sexes)
                                                   : Rules::MembersOf(ctx.state);
    RecordWindow window(ctx, roster, members, read.seatings, parent);
    ShowModal(ctx, window);
}

void RecordSavedResult(AppContext &ctx, QWidget *parent, const QString &savedPath, const QString &name)
{
    if (ctx.state.RosterInUse.isEmpty())
        return;
    // The seats are taken from the file just written, not from the state; if it cannot be read
    // back, nothing is recorded.
    const ResultFile::Read saved = ResultFile::ReadFile(savedPath);
    if (!saved.ok)
        return;
    const Record::WriteResult written = Record::NoteSavedResult(ctx.state.RosterInUse, Rules::MembersOf(ctx.state),
                                                                name, ResultFile::FromInitial(ctx.state),
                                                                ResultFile::SeatsOf(saved.records), ctx.clock.now());
    if (!written.ok)
        ctx.dialogs.message(parent, written.message, Record::RecordTitle(), MsgIcon::Error);
}
