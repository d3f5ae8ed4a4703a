#include "results/ResultSave.h"

#include "platform/Dialogs.h"
#include "platform/SafeWrite.h"
#include "state/AppContext.h"
#include "state/ResultLog.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString SaveTitle = QStringLiteral("保存確認");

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
    const ResultFile::Encoded encoded = ResultFile::Encode(host.workingCopy());
    if (!encoded.ok) {
        ctx.dialogs.message(host.dialogParent(), encoded.message, SaveTitle, MsgIcon::Error);
        return ResultSaveOutcome::NotEncodable;
    }
    if (!WriteWholeFile(path, encoded.bytes)) {
        ctx.dialogs.message(
            host.dialogParent(),
            QStringLiteral("結果ﾌｧｲﾙ「%1」に書き込めませんでした。　保存先を確認して下さい。　").arg(name), SaveTitle,
            MsgIcon::Error);
        return ResultSaveOutcome::WriteFailed;
    }
    if (ctx.resultSaved)
        ctx.resultSaved(host.dialogParent(), path, name);
    const QString list = QDir(ctx.programFolder).filePath(ListFileName());
    if (!AppendLogEntry(list, name)) {
        ctx.dialogs.message(host.dialogParent(),
                            QStringLiteral("ぽとらん結果は保存しましたが、結果履歴「%1」に記録できませんでした。　")
                                    .arg(ListFileName())
                                + ctx.savedFolderNote(path),
                            SaveTitle, MsgIcon::Error);
        return ResultSaveOutcome::LogFailed;
    }
    return ResultSaveOutcome::Saved;
}

} // namespace

ResultSaveOutcome SaveResult(AppContext &ctx, ResultSaveHost &host, bool overwrite)
{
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
        if (!choice.cancelled()) {
            path = choice.path;
            name = choice.fileTitle;
            // A name typed without an extension becomes a result file; the
            // chooser never confirmed that name, so an existing file is asked about.
            if (QFileInfo(name).suffix().isEmpty() && !name.isEmpty()) {
                path += QStringLiteral(".RLT");
                name += QStringLiteral(".RLT");
                if (QFileInfo::exists(path)) {
                    const MsgResult r = ctx.dialogs.message(
                        host.dialogParent(), QStringLiteral("「%1」は既に存在します。　上書きしますか？　").arg(name),
                        QStringLiteral("上書き確認"), MsgIcon::Question, MsgButtons::OkCancel);
                    if (r != MsgResult::Ok)
                        return ResultSaveOutcome::OverwriteDeclined;
                }
            }
        }
    }
    st.ResultSaveName = name;
    if (name.isEmpty())
        return ResultSaveOutcome::NoName;

    const ResultSaveOutcome written = WriteResult(ctx, host, path, name);
    if (written != ResultSaveOutcome::Saved)
        return written;

    ctx.dialogs.message(host.dialogParent(),
                        QStringLiteral("ぽとらん結果を保存しました。　") + ctx.savedFolderNote(path), SaveTitle,
                        MsgIcon::Information);
    host.closeWindow();
    return ResultSaveOutcome::Saved;
}
