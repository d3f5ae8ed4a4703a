/*
 * Builds the copy, rename and backup dialogs and carries out their OK buttons. Copy and rename
 * share one base layout, a fixed box with the picked name above a box for the new one, and differ
 * in their texts and in what OK does. Each OK handler reads its box, calls DataOps, shows the
 * outcome in a message and accepts the dialog only on success, so after a failure or a refusal it
 * stays open. The backup dialog works from stored ticks and a stored folder, and repeats the kinds
 * that failed for as long as the user agrees.
 */
#include "datamgmt/ui/DataDialogs.h"

#include "datamgmt/DataOps.h"
#include "platform/Colours.h"
#include "platform/Twips.h"
#include "settings/KeyTable.h"
#include "settings/NumberReading.h"
#include "settings/SettingsStore.h"
#include "state/AppContext.h"
#include "state/ui/WindowFrame.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// These numbers go through Colours::ToQColor before use. kPickedText is for boxes that only show a
// value, kEntryText for the one the user types in.
constexpr quint32 kBoxBack = 0x00404040;
constexpr quint32 kPickedText = 0x0080FFFF;
constexpr quint32 kEntryText = 0x0000FFFF;

// All the dialogs share the width of 5010 twips and differ only in height. The size is fixed
// before centring, so that the position is worked out from the final size.
void SetupFrame(QDialog *d, const char *name, const QString &caption, double heightTwips)
{
    FrameGreyDialog(*d, QString::fromLatin1(name), caption);
    d->setFixedSize(Twips::Size(5010, heightTwips));
    CentreOnScreen(*d);
}

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, double l, double t, double w, double h)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(Twips::Rect(l, t, w, h));
    return label;
}

// Every box is 330 twips high, so only place and width are passed. The accessible name is needed
// because the visible label is a separate widget that is not tied to the box.
QLineEdit *MakeBox(QWidget *parent, const QString &name, double l, double t, double w, quint32 text,
                   const QString &tip, const QString &accessible)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(Twips::Rect(l, t, w, 330));
    box->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 12));
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, Colours::ToQColor(kBoxBack));
    pal.setColor(QPalette::Text, Colours::ToQColor(text));
    box->setPalette(pal);
    box->setToolTip(tip);
    box->setAccessibleName(accessible);
    return box;
}

// OK, キャンセル and ヘルプ along the bottom, as every data dialog has them.
void MakeButtons(QDialog *d, double top, QPushButton *out[3])
{
    const QString captions[3] = {QStringLiteral("OK"), QStringLiteral("キャンセル"), QStringLiteral("ヘルプ")};
    const QString tips[3] = {QStringLiteral(" OK "), QStringLiteral(" キャンセル "), QStringLiteral(" ヘルプ ")};
    // Measured in twips, these centre the row: each button is 1300 wide with 110 between (445 +
    // 1300 + 110 = 1855), and the last ends at 4565, leaving 445 of the 5010 on the right as on
    // the left.
    const double lefts[3] = {445, 1855, 3265};
    for (int i = 0; i < 3; ++i) {
        out[i] = new QPushButton(captions[i], d);
        // The index is also the contract with the constructors, which connect 0 to OK, 1 to cancel
        // and 2 to help.
        out[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        out[i]->setGeometry(Twips::Rect(lefts[i], top, 1300, 300));
        out[i]->setToolTip(tips[i]);
        // In a QDialog push buttons are auto-default, so one with the focus would take over the
        // Enter key. With that off, Enter typed in a box presses OK.
        out[i]->setAutoDefault(false);
    }
    out[0]->setDefault(true);
}

} // namespace

FileNameDialog::FileNameDialog(AppContext &ctx, const Texts &t, const QString &pickedName, QWidget *parent)
    : QDialog(parent), ctx_(ctx)
{
    SetupFrame(this, t.objectName, t.caption, 2220);
    MakeLabel(this, QStringLiteral("Label1"), t.instruction, 240, 240, 4560, 300);
    // The label starts at 240 and is boxLeft - 300 wide, so it ends 60 twips before the box: with
    // boxLeft 1350 it is 1050 wide and ends at 1290.
    MakeLabel(this, QStringLiteral("Label2"), t.pickedLabel, 240, 780, t.boxLeft - 300, 300);
    MakeLabel(this, QStringLiteral("Label3"), t.entryLabel, 240, 1155, t.boxLeft - 300, 300);
    picked_ = MakeBox(this, QStringLiteral("Text2"), t.boxLeft, 735, t.pickedWidth, kPickedText, t.pickedTip,
                      t.pickedLabel);
    picked_->setReadOnly(true);
    // Keeps the read-only box out of the Tab order, so the focus stays with the entry box and the
    // buttons.
    picked_->setFocusPolicy(Qt::NoFocus);
    picked_->setText(pickedName);
    entry_ = MakeBox(this, QStringLiteral("Text1"), t.boxLeft, 1110, t.entryWidth, kEntryText, t.entryTip,
                     t.entryLabel);
    MakeButtons(this, 1770, buttons_);
    // onOk is called through a lambda at the click, when the derived dialog is fully built, so the
    // copy or rename version runs.
    connect(buttons_[0], &QPushButton::clicked, this, [this] { onOk(); });
    connect(buttons_[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons_[2], &QPushButton::clicked, this, HelpCommand(ctx_, this, Help::Topic, t.helpTopic));
    entry_->setFocus();
}

// The box shows only the file name, while source_ keeps the whole path that the copy needs.
CopyDialog::CopyDialog(AppContext &ctx, const QString &sourcePath, QWidget *parent)
    : FileNameDialog(ctx,
                     {"FILESCOPY", QStringLiteral("ファイルのコピー"),
                      QStringLiteral("ｺﾋﾟｰ先のﾌｧｲﾙ名を入力して、OKﾎﾞﾀﾝを押して下さい。"), QStringLiteral("コピー元"),
                      QStringLiteral(" ｺﾋﾟｰ元 "), QStringLiteral("コピー先"), QStringLiteral(" ｺﾋﾟｰ先 "), 1350, 3210,
                      3210, 10027},
                     QFileInfo(sourcePath).fileName(), parent),
      source_(sourcePath)
{
}

void CopyDialog::onOk()
{
    // The text is taken as typed, without trimming; only a wholly empty box is caught here, and
    // any other bad name is left for DataOps to report.
    const QString target = entryBox()->text();
    if (target.isEmpty()) {
        ctx_.dialogs.message(this, QStringLiteral("コピー先が入力されていません。　"), QStringLiteral("入力確認"),
                             MsgIcon::Information);
        return;
    }
    const DataOps::Result r = DataOps::CopyDataFileWithRules(source_, target);
    if (!r.ok) {
        // The dialog stays open so that another name can be tried.
        ctx_.dialogs.message(this, QStringLiteral("ファイルをコピーできませんでした。　%1　").arg(r.error),
                             QStringLiteral("複写確認"), MsgIcon::Error);
        return;
    }
    ctx_.dialogs.message(this, QStringLiteral("ファイルをコピーしました。　") + ctx_.savedFolderNote(target),
                         QStringLiteral("複写確認"), MsgIcon::Information);
    accept();
}

RenameDialog::RenameDialog(AppContext &ctx, const QString &pickedName, QWidget *parent)
    : FileNameDialog(ctx,
                     {"RENAME", QStringLiteral("ファイル名の変更"),
                      QStringLiteral("新しいﾌｧｲﾙ名を入力して、OKﾎﾞﾀﾝを押して下さい。"), QStringLiteral("元の名前"),
                      QStringLiteral(" 元の名前 "), QStringLiteral("新しい名前"), QStringLiteral(" 新しい名前 "), 1575,
                      2985, 2980, 10028},
                     pickedName, parent)
{
}

void RenameDialog::onOk()
{
    const QString target = entryBox()->text();
    if (target.isEmpty()) {
        ctx_.dialogs.message(this, QStringLiteral("新しい名前が入力されていません。　"),
                             QStringLiteral("ﾌｧｲﾙ名入力確認"), MsgIcon::Information);
        entryBox()->setFocus();
        return;
    }
    // The file to rename comes from the shared state, not from the name on show, so RenameSource
    // must be set to the picked file before OK is pressed.
    const DataOps::Result r = DataOps::RenameDataFileWithRules(ctx_.state.RenameSource, target);
    if (!r.ok) {
        ctx_.dialogs.message(this, QStringLiteral("ファイル名を変更できませんでした。　%1　").arg(r.error),
                             QStringLiteral("変更確認"), MsgIcon::Error);
        entryBox()->setFocus();
        return;
    }
    ctx_.dialogs.message(this, QStringLiteral("ファイル名を変更しました。　") + ctx_.savedFolderNote(target),
                         QStringLiteral("変更確認"), MsgIcon::Information);
    accept();
}

BackupDialog::BackupDialog(AppContext &ctx, QWidget *parent) : QDialog(parent), ctx_(ctx)
{
    // Taller than the other two: the row that chooses the backup folder sits
    // above the buttons.
    SetupFrame(this, "BACK_UP", QStringLiteral("バックアップ"), 2700);
    MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾃﾞｰﾀを設定して、OKﾎﾞﾀﾝを押して下さい。"), 240,
              180, 4560, 300);
    const QString captions[4] = {QStringLiteral("名簿"), QStringLiteral("ぽとらん結果"), QStringLiteral("結果履歴"),
                                 QStringLiteral("ｶｳﾝﾄﾀﾞｳﾝ画像")};
    const double pos[4][2] = {{825, 540}, {2550, 540}, {825, 1110}, {2550, 1110}};
    for (int i = 0; i < 4; ++i) {
        checks_[i] = new QCheckBox(captions[i], this);
        checks_[i]->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        checks_[i]->setGeometry(Twips::Rect(pos[i][0], pos[i][1], 1650, 300));
        // Only a stored value of exactly 1 ticks the box.
        checks_[i]->setChecked(ctx.state.options.measure(Key::BackDT(i)) == 1);
        MakeLabel(this, QStringLiteral("Label2(%1)").arg(i), QStringLiteral("(%1)").arg(DataOps::BackupPattern(i)),
                  pos[i][0] + 270, pos[i][1] + 270, 1380, 255);
    }
    MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("保存先"), 240, 1650, 700, 300);
    QString dir = ctx.settings.ReadSetting(Key::BackupDir);
    if (dir.isEmpty())
        dir = DataOps::DefaultBackupDir();
    folder_ = MakeBox(this, QStringLiteral("Text1"), 960, 1605, 2880, kPickedText, QStringLiteral(" 保存先 "),
                      QStringLiteral("バックアップの保存先"));
    // Replaces the 12 point font set by MakeBox, so that more of a long path fits.
    folder_->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 10));
    folder_->setReadOnly(true);
    // The box itself holds the current choice: it shows native separators, and onBrowse and onOk
    // turn them back before using the path.
    folder_->setText(QDir::toNativeSeparators(dir));
    browse_ = new QPushButton(QStringLiteral("参照..."), this);
    browse_->setObjectName(QStringLiteral("Command2"));
    browse_->setGeometry(Twips::Rect(3930, 1605, 840, 330));
    browse_->setToolTip(QStringLiteral(" 保存先の選択 "));
    browse_->setAutoDefault(false);
    MakeButtons(this, 2250, buttons_);
    connect(browse_, &QPushButton::clicked, this, &BackupDialog::onBrowse);
    connect(buttons_[0], &QPushButton::clicked, this, &BackupDialog::onOk);
    connect(buttons_[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons_[2], &QPushButton::clicked, this, HelpCommand(ctx_, this, Help::Topic, 10029));
}

namespace {
// The data folder itself cannot take its own backup: every copy would be a
// copy of a file onto itself.
bool RefuseDataFolder(AppContext &ctx, QWidget *parent, const QString &dest)
{
    // The working folder serves as the data folder throughout. A true result means that the user
    // has already been told, so callers just return.
    if (!DataOps::SameFolder(dest, QDir::currentPath()))
        return false;
    ctx.dialogs.message(parent,
                        QStringLiteral(
                            "データのフォルダにはバックアップできません。　別のフォルダを選択して下さい。　"),
                        QStringLiteral("ﾊﾞｯｸｱｯﾌﾟ準備"), MsgIcon::Information);
    return true;
}
} // namespace

void BackupDialog::onBrowse()
{
    const QString chosen = ctx_.dialogs.chooseFolder(this, QStringLiteral("バックアップ先のフォルダを選択"),
                                                     QDir::fromNativeSeparators(folder_->text()));
    // An empty path means nothing was chosen, and it is tested first so that it never reaches the
    // folder comparison.
    if (chosen.isEmpty() || RefuseDataFolder(ctx_, this, chosen))
        return;
    // Remembered once a backup is started with it (onOk), not before.
    folder_->setText(QDir::toNativeSeparators(chosen));
}

void BackupDialog::onOk()
{
    // The ticks are stored before any check or question, so they are kept even if the backup is
    // then refused or cancelled.
    for (int i = 0; i < 4; ++i)
        ctx_.writeOption(Key::BackDT(i), checks_[i]->isChecked());
    const QString dest = QDir::fromNativeSeparators(folder_->text());
    // Checked again here because a folder from the settings or the default has not passed through
    // onBrowse.
    if (RefuseDataFolder(ctx_, this, dest))
        return;
    const QString shown = QDir::toNativeSeparators(dest);
    if (ctx_.dialogs.message(this,
                             QStringLiteral("データのバックアップをとります。　保存先は「%1」です。　").arg(shown),
                             QStringLiteral("ﾊﾞｯｸｱｯﾌﾟ準備"), MsgIcon::Question, MsgButtons::OkCancel)
        != MsgResult::Ok)
        return;
    // Stored with Qt's forward slashes, and only after the user has agreed.
    ctx_.settings.WriteSetting(Key::BackupDir, dest);
    const QString work = QDir::currentPath();
    QList<int> kinds;
    for (int i = 0; i < 4; ++i)
        if (ctx_.state.options.on(Key::BackDT(i)))
            kinds << i;
    // Every ticked kind is copied, each file that can be; what could not be
    // copied is then told at once, and going on copies those kinds again.
    while (!kinds.isEmpty()) {
        // Filled afresh in each round in the order of kinds, so reports[k] belongs to kinds[k].
        QList<DataOps::BackupReport> reports;
        for (int i : kinds)
            reports << DataOps::BackupFiles(work, i, dest);
        const QString problem = DataOps::BackupProblemText(shown, reports);
        if (problem.isEmpty())
            break;
        QList<int> again;
        for (int k = 0; k < kinds.size(); ++k)
            if (!reports[k].ok())
                again << kinds[k];
        // Replaced only after the loop above has finished indexing the old list. If kinds was 0,
        // 2, 3 and only 2 had a failure, the next round copies just 2.
        kinds = again;
        // OK means another try. Cancel leaves the dialog open, and the files already copied stay
        // in the backup folder.
        if (ctx_.dialogs.message(this, problem, QStringLiteral("ﾊﾞｯｸｱｯﾌﾟ準備"), MsgIcon::Question,
                                 MsgButtons::OkCancel)
            != MsgResult::Ok)
            return;
    }
    ctx_.dialogs.message(this, QStringLiteral("バックアップを完了しました。　"), QStringLiteral("終了確認"),
                         MsgIcon::Information);
    accept();
}
