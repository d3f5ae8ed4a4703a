/*
 * Saves a seating to disk and updates the records that go with it. SaveResult settles a path and a
 * name, taken from the result already open or from the save chooser, and hands both to
 * WriteResult. That function checks the name, encodes the seats, writes the file, remembers the
 * partners, calls the optional resultSaved hook and logs the name, in that order. Whatever can be
 * refused without touching the disk is refused first, so the target file is then left as it was.
 * The window is reached only through ResultSaveHost, and it is closed only after the outcome
 * Saved.
 */
#include "results/ResultSave.h"

#include "platform/Dialogs.h"
#include "platform/DiskNames.h"
#include "platform/FileChoosing.h"
#include "platform/SafeWrite.h"
#include "rules/RulesFile.h"
#include "settings/KeyTable.h"
#include "state/AppContext.h"
#include "state/ResultLog.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString SaveTitle = QStringLiteral("保存確認");

// The seating as saved is the one the class gets: its desk partners are the
// ones the roster's new-partners rule remembers (RememberSavedPartners says
// when). A number-order run's result leaves them, as the run itself does.
void RememberTheClassPartners(AppContext &ctx, ResultSaveHost &host, const ResultSeats &seats)
{
    AppState &st = ctx.state;
    // With no CurrentResultName the partners are remembered only while OptArr is off. A seating
    // that carries a name goes on whatever OptArr says.
    if (st.CurrentResultName.isEmpty() && !st.options.off(Key::OptArr))
        return;
    AppState::TextArray name;
    AppState::IntArray sex{};
    // Seats count from 1 here, so slot 0 of both arrays keeps its initial value; ControlIndex
    // gives the place of a seat in the seats array.
    for (int s = 1; s <= SeatPlan::SeatCount; ++s) {
        name[s] = seats[SeatPlan::ControlIndex(s)].name;
        sex[s] = ResultFile::CodeOf(seats[SeatPlan::ControlIndex(s)]);
    }
    const Rules::RulesWriteResult r = Rules::RememberSavedPartners(st.RosterInUse, Rules::MembersOf(st), name, sex);
    // A failure is reported but does not stop the save: the result file is already written, and
    // the caller goes on to the log.
    if (!r.ok)
        ctx.dialogs.message(host.dialogParent(), r.message, Rules::RulesSaveTitle(), MsgIcon::Error);
}

ResultSaveOutcome WriteResult(AppContext &ctx, ResultSaveHost &host, const QString &path, const QString &name)
{
    const QString problem = LogEntryProblem(name);
    if (!problem.isEmpty()) {
        ctx.dialogs.message(host.dialogParent(),
                            QStringLiteral("ﾌｧｲﾙ名「%1」には%2が含まれているため、結果履歴に記録できません。　"
                                           "別の名前を付けて下さい。　")
                                .arg(name, problem),
                            SaveTitle, MsgIcon::Error);
        return ResultSaveOutcome::NameRefused;
    }
    // Refused before anything is written: the file could be saved, but
    // never replaced again (nor a file of a name this long made).
    if (const long limit = NameLimitExceeded(path)) {
        // A non-zero limit means the name is too long, and it is also the byte count that the
        // message quotes.
        ctx.dialogs.message(host.dialogParent(),
                            QStringLiteral(
                                "ﾌｧｲﾙ名「%1」は長すぎるため保存できません（このフォルダでは %2 バイトまで）。　"
                                "別の名前を付けて下さい。　")
                                .arg(name)
                                .arg(limit),
                            SaveTitle, MsgIcon::Error);
        return ResultSaveOutcome::NameRefused;
    }
    const ResultFile::Encoded encoded = ResultFile::Encode(host.workingCopy());
    if (!encoded.ok) {
        ctx.dialogs.message(host.dialogParent(), encoded.message, SaveTitle, MsgIcon::Error);
        return ResultSaveOutcome::NotEncodable;
    }
    // The bytes are complete before the file is touched, so a seat that cannot be encoded never
    // costs the user the old file.
    if (!WriteWholeFile(path, encoded.bytes)) {
        ctx.dialogs.message(
            host.dialogParent(),
            QStringLiteral("結果ﾌｧｲﾙ「%1」に書き込めませんでした。　保存先を確認して下さい。　").arg(name), SaveTitle,
            MsgIcon::Error);
        return ResultSaveOutcome::WriteFailed;
    }
    // This and the hook run only once the file exists, but before the log is written. A save that
    // ends in LogFailed has therefore already updated both.
    RememberTheClassPartners(ctx, host, host.workingCopy());
    if (ctx.resultSaved)
        ctx.resultSaved(host.dialogParent(), path, name);
    const QString list = QDir(ctx.programFolder).filePath(ListFileName());
    if (!AppendLogEntry(list, name)) {
        ctx.dialogs.message(host.dialogParent(),
                            QStringLiteral("ぽとらん結果は保存しましたが、結果履歴「%1」に記録できませんでした。　")
                                    .arg(ListFileName())
                                + ctx.savedFolderNote(path),
                            SaveTitle, MsgIcon::Error);
        // The result file stays on disk. SaveResult returns without closing the window, so the
        // user can save again.
        return ResultSaveOutcome::LogFailed;
    }
    return ResultSaveOutcome::Saved;
}

} // namespace

ResultSaveOutcome SaveResult(AppContext &ctx, ResultSaveHost &host, bool overwrite)
{
    // Runs before a file is chosen, so the position and heading are stored even if the user then
    // cancels.
    host.storeWindow();

    AppState &st = ctx.state;
    QString path;
    QString name;
    if (overwrite) {
        name = st.CurrentResultName;
        if (!name.isEmpty())
            path = QDir(ctx.programFolder).filePath(name);
    } else {
        FileChooser &chooser = host.saveChooser();
        chooser.initialDir = ctx.chooserFolder();
        const FileChoice choice = ctx.dialogs.saveFile(host.dialogParent(), chooser);
        // A cancelled chooser leaves path and name empty, which ends in NoName below.
        if (!choice.cancelled()) {
            path = choice.path;
            name = choice.fileTitle;
            // A name typed without an extension becomes a result file; the
            // chooser never confirmed that name, so an existing file is asked about.
            if (QFileInfo(name).suffix().isEmpty() && !name.isEmpty()) {
                // The suffix is what follows the last dot: "class" has none and becomes
                // "class.RLT", while "class.1" has the suffix "1" and stays as typed. Path and
                // name get the same ending because the one is written and the other is logged.
                path += QStringLiteral(".RLT");
                name += QStringLiteral(".RLT");
                if (DiskExists(path)) {
                    const MsgResult r = ctx.dialogs.message(host.dialogParent(), OverwriteQuestion(name),
                                                            QString::fromUtf16(OverwriteTitle), MsgIcon::Question,
                                                            MsgButtons::OkCancel);
                    if (r != MsgResult::Ok)
                        return ResultSaveOutcome::OverwriteDeclined;
                }
            }
        }
    }
    // Assigned before the empty check, so a cancelled chooser clears the name of an earlier save.
    st.ResultSaveName = name;
    if (name.isEmpty())
        return ResultSaveOutcome::NoName;

    const ResultSaveOutcome written = WriteResult(ctx, host, path, name);
    if (written != ResultSaveOutcome::Saved)
        return written;

    ctx.dialogs.message(host.dialogParent(),
                        QStringLiteral("ぽとらん結果を保存しました。　") + ctx.savedFolderNote(path), SaveTitle,
                        MsgIcon::Information);
    // Closed only after the message, because the window supplies the parent of that dialog.
    host.closeWindow();
    return ResultSaveOutcome::Saved;
}
