#include "roster/RosterSave.h"

#include "rules/RulesFile.h"
#include "rules/SeatRules.h"
#include "state/AppContext.h"
#include "state/WindowPlace.h"

RosterSaveOutcome mnuNewFile(AppContext &ctx, RosterEditorHost &host, bool overwrite)
{
    AppState &s = ctx.state;
    StoreWindowPosition(ctx, 'T', host.topTwips(), host.leftTwips(), false);

    // The roster as it was, put back whenever the save stops: collecting the
    // names alone would otherwise leave them paired with the old codes.
    const qint16 oldCount = s.MemberCount;
    const AppState::TextArray oldNames = s.MemberName;
    const QString oldPath = s.RosterPath;
    auto restore = [&] {
        s.MemberCount = oldCount;
        s.MemberName = oldNames;
        s.RosterPath = oldPath;
    };

    const RosterEntries entries = host.entries();
    CollectEntries(s, entries, false);
    s.RosterEmpty = s.MemberCount == 0 ? 1 : 0;

    s.CheckFailed = 0;
    if (FindDuplicateEntries(entries)) {
        s.CheckFailed = 1;
        ctx.dialogs.message(host.dialogParent(), QStringLiteral("同じ氏名を登録しようとしました。　"),
                            QStringLiteral("登録者重複"), MsgIcon::Error, MsgButtons::Ok);
        restore();
        return RosterSaveOutcome::Duplicate;
    }

    if (s.RosterEmpty == 1) {
        const MsgResult r = ctx.dialogs.message(host.dialogParent(),
                                                QStringLiteral(
                                                    "新規にメンバーが登録されていません。　登録しますか？　"),
                                                QStringLiteral("登録確認"), MsgIcon::Question, MsgButtons::OkCancel);
        restore();
        if (r == MsgResult::Ok) {
            s.RosterEmpty = 0;
            return RosterSaveOutcome::EmptyKeepEditing;
        }
        host.closeEditor();
        return RosterSaveOutcome::EmptyDiscarded;
    }

    // Refuse a name that would not come back as typed before asking for a
    // file name, naming the entry by the number the editor shows.
    for (int e = 0; e < MaxMembers; ++e) {
        if (entries[e].name.isEmpty())
            continue;
        const QString problem = NameProblem(entries[e].name, QStringLiteral("No.%1 の氏名").arg(e + 1));
        if (!problem.isEmpty()) {
            ctx.dialogs.message(host.dialogParent(), problem, NameProblemTitle(), MsgIcon::Error, MsgButtons::Ok);
            restore();
            return RosterSaveOutcome::NameRefused;
        }
    }

    if (!overwrite) {
        FileChooser &chooser = host.saveChooser();
        chooser.initialDir = ctx.chooserFolder();
        // Roster files first (a name typed without an extension gets ".MEM"),
        // every file as the second choice.
        chooser.filter = QStringLiteral("名簿ﾌｧｲﾙ(*.MEM)|*.MEM|すべてのﾌｧｲﾙ(*.*)|*.*");
        chooser.fileName.clear();
        const FileChoice choice = ctx.dialogs.saveFile(host.dialogParent(), chooser);
        if (choice.cancelled()) {
            restore();
            return RosterSaveOutcome::NoPath;
        }
        s.RosterPath = choice.path;
    }
    if (s.RosterPath.isEmpty()) {
        restore();
        return RosterSaveOutcome::NoPath;
    }

    const AppState::IntArray oldSexes = s.MemberSex;
    CollectEntries(s, entries, true);
    const RosterWriteResult written = WriteRosterFile(s.RosterPath, s);
    if (!written.ok) {
        ctx.dialogs.message(host.dialogParent(), written.message, QStringLiteral("名簿の保存"), MsgIcon::Error,
                            MsgButtons::Ok);
        restore();
        s.MemberSex = oldSexes;
        return RosterSaveOutcome::WriteFailed;
    }

    s.RosterInUse = s.RosterPath;
    // Members renamed or removed drop out of the roster's seat rules; the
    // rules window shows what was dropped.
    const Rules::RosterChangeResult rules = Rules::DropMissingMembersFromFile(s.RosterPath, Rules::MembersOf(s));
    if (!rules.written.ok)
        ctx.dialogs.message(host.dialogParent(), rules.written.message, Rules::RulesSaveTitle(), MsgIcon::Error,
                            MsgButtons::Ok);

    if (s.RosterModified != 0) {
        ctx.dialogs.message(host.dialogParent(),
                            QStringLiteral("名簿を修正しました。　") + ctx.savedFolderNote(s.RosterPath),
                            QStringLiteral("修正確認"), MsgIcon::Information, MsgButtons::Ok);
        s.RosterModified = 0;
    } else {
        ctx.dialogs.message(host.dialogParent(),
                            QStringLiteral("新規に名簿を作成しました。　") + ctx.savedFolderNote(s.RosterPath),
                            QStringLiteral("作成確認 "), MsgIcon::Information, MsgButtons::Ok);
    }
    host.closeEditor();
    host.handOver();
    return RosterSaveOutcome::Saved;
}
