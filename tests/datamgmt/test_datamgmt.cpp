/*
 * Runs the data-management commands (delete, copy, rename, backup) and the file operations below
 * them on real files in the data folder of a TestContext. A test first queues the answers to
 * choosers and messages and sets modalHook, which works the dialog in place of a modal loop; the
 * command then runs to its end within one call. What counts afterwards is the bytes on disk, the
 * messages in the order shown, and the settings and state left behind. The tests of rules and
 * record files call DataOps directly, and the restart test goes through PrepareProgramFolder.
 */
#include "FileBytes.h"
#include "HostileFiles.h"
#include "TestContext.h"
#include "datamgmt/DataOps.h"
#include "datamgmt/ui/DataCommands.h"
#include "datamgmt/ui/DataDialogs.h"
#include "platform/DataFolder.h"
#include "shell/ui/StartUp.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Types the name into the copy or rename dialog and presses OK; Cancel when
// the dialog is still open afterwards.
std::function<void(QWidget &)> EnterName(const QString &name)
{
    // The name is captured by value because the hook runs later, when the argument given to
    // EnterName is gone. A refused name leaves the dialog open; the closing Cancel sees to it that
    // the hook returns with the dialog shut either way.
    return [name](QWidget &w) {
        auto *d = qobject_cast<FileNameDialog *>(&w);
        QVERIFY(d);
        d->entryBox()->setText(name);
        d->okButton()->click();
        if (d->isVisible())
            d->cancelButton()->click();
    };
}
// Presses OK in the backup dialog (with only the rosters ticked, when asked
// to), notes whether the dialog stayed open, then closes it with キャンセル.
std::function<void(QWidget &)> PressBackupOk(bool &stayedOpen, bool rostersOnly)
{
    // stayedOpen is a local of the calling test and must live until the command has run. It is
    // read before キャンセル is pressed, since after that the dialog is closed whatever OK did.
    return [&stayedOpen, rostersOnly](QWidget &w) {
        auto *d = qobject_cast<BackupDialog *>(&w);
        QVERIFY(d);
        // Box 0, the rosters, is left as it is. With rostersOnly false the loop condition fails at
        // once and no box is touched.
        for (int i = 1; i < 4 && rostersOnly; ++i)
            d->check(i)->setChecked(false);
        d->okButton()->click();
        stayedOpen = d->isVisible();
        d->cancelButton()->click();
    };
}
} // namespace

// Each slot makes its own TestContext, so files, queued answers and counted messages start fresh
// for every test and every data row. A slot ending in _data supplies the rows of the slot with the
// same name.
class TestDataManagement : public QObject {
    Q_OBJECT
private slots:
    // The log names one result file per line. Deleting B.RLT must take out its line and also that
    // of GONE.RLT, which had no file to begin with; A.RLT and C.RLT stay because their files
    // exist.
    void deletePrunesTheLogOfEveryMissingFile()
    {
        TestContext t;
        for (const char *n : {"A.RLT", "B.RLT", "C.RLT", "1NEN.MEM"})
            QVERIFY(WriteBytes(t.path(QString::fromLatin1(n)), "x"));
        QVERIFY(WriteBytes(t.path(QStringLiteral("ぽとらん.ini")), "A.RLT\r\nB.RLT\r\nGONE.RLT\r\nC.RLT\r\n"));
        // A path that has nothing to do with the deleted file: the command must clear it all the
        // same.
        t.state.RosterPath = QStringLiteral("/somewhere/opened.MEM");

        t.dialogs.chooseFile(t.path(QStringLiteral("B.RLT")));
        // Two OKs, one for the question and one for the report that follows. A further message
        // would show up in the count below.
        t.dialogs.answerOk(2);
        mnuFilesDelete(t.ctx);

        QVERIFY(!QFile::exists(t.path(QStringLiteral("B.RLT"))));
        QCOMPARE(FileBytes(t.path(QStringLiteral("ぽとらん.ini"))), QByteArray("A.RLT\r\nC.RLT\r\n"));
        QCOMPARE(t.dialogs.messages.size(), 2);
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("指定されたﾌｧｲﾙを削除しますか？　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("削除確認"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Question);
        QCOMPARE(t.dialogs.messages[0].buttons, MsgButtons::OkCancel);
        QCOMPARE(t.dialogs.messages[1].text, QStringLiteral("指定されたﾌｧｲﾙを削除しました。　"));
        QCOMPARE(t.dialogs.messages[1].title, QStringLiteral("削除情報"));
        QCOMPARE(t.dialogs.messages[1].icon, MsgIcon::Information);
        QCOMPARE(t.dialogs.choosers[0].title, QStringLiteral("削除するﾌｧｲﾙを選択"));
        QCOMPARE(t.dialogs.choosers[0].initialDir, t.dataPath());
        // The command leaves no roster path behind and gives the shared chooser back its title for
        // opening a roster, with no file name in it.
        QCOMPARE(t.state.RosterPath, QString());
        QCOMPARE(t.ctx.mainChooser.title, QStringLiteral("名簿を開く"));
        QCOMPARE(t.ctx.mainChooser.fileName, QString());

        // Deleting a roster drops the entries of results that went missing meanwhile.
        QFile::remove(t.path(QStringLiteral("C.RLT")));
        // The deleted file is a roster that the log does not mention, so the line of C.RLT can go
        // only because the log is checked against the files on disk.
        t.dialogs.chooseFile(t.path(QStringLiteral("1NEN.MEM")));
        t.dialogs.answerOk(2);
        mnuFilesDelete(t.ctx);
        QCOMPARE(FileBytes(t.path(QStringLiteral("ぽとらん.ini"))), QByteArray("A.RLT\r\n"));
    }

    // The log holds a stale line, GONE.RLT, in both halves of the test. That it survives shows
    // that pruning is tied to a delete that succeeded, not to the command having been called.
    void deleteCancelledOrFailedChangesNothing()
    {
        TestContext t;
        QVERIFY(WriteBytes(t.path(QStringLiteral("A.RLT")), "x"));
        QVERIFY(WriteBytes(t.path(QStringLiteral("ぽとらん.ini")), "A.RLT\r\nGONE.RLT\r\n"));
        t.dialogs.chooseFile(t.path(QStringLiteral("A.RLT")));
        t.dialogs.answerCancel();
        mnuFilesDelete(t.ctx);
        QVERIFY(QFile::exists(t.path(QStringLiteral("A.RLT"))));
        QCOMPARE(FileBytes(t.path(QStringLiteral("ぽとらん.ini"))), QByteArray("A.RLT\r\nGONE.RLT\r\n"));

        // A file that went away before the delete: told, and the log is left alone.
        t.dialogs.chooseFile(t.path(QStringLiteral("GONE.RLT")));
        // The question is asked before the missing file is noticed, so there are again two
        // messages to answer: the question and the error.
        t.dialogs.answerOk(2);
        mnuFilesDelete(t.ctx);
        QCOMPARE(t.dialogs.messages.last().title, QStringLiteral("削除情報"));
        QCOMPARE(t.dialogs.messages.last().icon, MsgIcon::Error);
        // Only the opening sentence is compared; the reason after it is not laid down by this
        // test.
        QVERIFY(t.dialogs.messages.last().text.startsWith(QStringLiteral("ファイルを削除できませんでした。　")));
        QCOMPARE(FileBytes(t.path(QStringLiteral("ぽとらん.ini"))), QByteArray("A.RLT\r\nGONE.RLT\r\n"));
    }

    // The delete command prunes the log only when it is a plain file of the
    // data folder (or a link to one there): otherwise the log is left as it
    // is, the delete stands and the log failure is told.
    void deleteWithAListFileThatIsNoFile_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("why");
        const QString unreadable = QStringLiteral("「ぽとらん.ini」を読めません。");
        QTest::newRow("pipe") << "pipe" << unreadable;
        QTest::newRow("link to a device") << "device" << unreadable;
        QTest::newRow("folder") << "folder" << unreadable;
        QTest::newRow("sparse giant") << "sparse" << unreadable;
        QTest::newRow("dangling link") << "dangling" << unreadable;
        // This log can be read, unlike those in the rows above, so it is the writing that is
        // refused, and the message says so.
        QTest::newRow("link out of the folder") << "link out" << QStringLiteral("「ぽとらん.ini」に書き込めません。");
    }
    void deleteWithAListFileThatIsNoFile()
    {
        QFETCH(QString, list);
        QFETCH(QString, why);
        TestContext t;
        QVERIFY(WriteBytes(t.path(QStringLiteral("A.RLT")), "x"));
        const QString listFile = t.path(QStringLiteral("ぽとらん.ini"));
        const QString notes = t.dir.filePath(QStringLiteral("notes.txt"));
        // The notes contain a line A.RLT, just what pruning would remove. If the log were
        // rewritten through the link, the comparison of these bytes at the end would fail.
        const QByteArray notesBytes("A.RLT\r\nmy notes\r\n");
        QVERIFY(WriteBytes(notes, notesBytes));
        const QMap<QString, Hostile> kinds{{"pipe", Hostile::Pipe},
                                           {"device", Hostile::DeviceLink},
                                           {"folder", Hostile::Folder},
                                           {"sparse", Hostile::SparseGiant}};
        // Four kinds come from the shared helper. The two remaining ones are links made here: one
        // to new.txt, which does not exist, and one to the notes outside the data folder.
        if (kinds.contains(list))
            QVERIFY(MakeHostile(kinds[list], listFile));
        else if (list == QLatin1String("dangling"))
            QVERIFY(QFile::link(t.dir.filePath(QStringLiteral("new.txt")), listFile));
        else
            QVERIFY(QFile::link(notes, listFile));
        const QFileInfo before(listFile);

        t.dialogs.chooseFile(t.path(QStringLiteral("A.RLT")));
        // Three OKs: the question, the report of the delete, and the separate error about the log.
        t.dialogs.answerOk(3);
        // Opening a pipe that nobody writes to can block for good. So it is not enough that the
        // log is refused in the end; the command must also come back promptly.
        const bool atOnce = DoneAtOnce({listFile}, [&] { mnuFilesDelete(t.ctx); });
        QVERIFY2(atOnce, "the list file is refused at once");

        // The trouble with the log does not undo the delete: the file is gone and its success is
        // reported before the log error.
        QVERIFY(!QFile::exists(t.path(QStringLiteral("A.RLT"))));
        QCOMPARE(t.dialogs.messages.size(), 3);
        QCOMPARE(t.dialogs.messages[1].text, QStringLiteral("指定されたﾌｧｲﾙを削除しました。　"));
        QCOMPARE(t.dialogs.messages[2].text, QStringLiteral("結果履歴を書き換えられませんでした。　%1　").arg(why));
        QCOMPARE(t.dialogs.messages[2].title, QStringLiteral("削除情報"));
        QCOMPARE(t.dialogs.messages[2].icon, MsgIcon::Error);
        const QFileInfo after(listFile);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(after.size(), before.size());
        QCOMPARE(FileBytes(notes), notesBytes);
        // Writing through the dangling link would have created its target, so the file's absence
        // shows that nothing was written there.
        QVERIFY(!QFile::exists(t.dir.filePath(QStringLiteral("new.txt"))));
    }

    // A copy reads its source as every reader does: a pipe, a device, a
    // folder or a giant is refused at once and nothing is written.
    void copyOfAFileThatIsNoFile_data() { AddHostileRows(); }
    void copyOfAFileThatIsNoFile()
    {
        QFETCH(Hostile, hostile);
        TestContext t;
        const QString source = t.path(QStringLiteral("SRC.RLT"));
        QVERIFY(MakeHostile(hostile, source));
        // The result is declared outside the lambda because DoneAtOnce runs the copy while the
        // checks below need what it returned.
        DataOps::Result r;
        const bool atOnce = DoneAtOnce({source},
                                       [&] { r = DataOps::CopyDataFile(source, t.path(QStringLiteral("COPY.RLT"))); });
        QVERIFY2(atOnce, "the source is refused at once");
        QVERIFY(!r.ok);
        QCOMPARE(r.error, QStringLiteral("コピー元のファイルを読めません。"));
        // An empty or partly written target would count as a failure too: the refusal has to come
        // before the target is created.
        QVERIFY(!QFileInfo::exists(t.path(QStringLiteral("COPY.RLT"))));
    }

    // The log still says A.RLT at the end, although that file has been renamed to NEW.RLT by then:
    // copying adds no line and renaming changes none. Only the delete command prunes.
    void copyAndRenameLeaveTheLogAlone()
    {
        TestContext t;
        QVERIFY(WriteBytes(t.path(QStringLiteral("A.RLT")), "seats"));
        QVERIFY(WriteBytes(t.path(QStringLiteral("ぽとらん.ini")), "A.RLT\r\n"));
        t.state.RosterPath = QStringLiteral("x.MEM");

        t.dialogs.chooseFile(t.path(QStringLiteral("A.RLT")));
        // One OK is enough here. The new name is given in the dialog, which the hook works, and
        // only the closing report is a message.
        t.dialogs.answerOk();
        t.ctx.modalHook = EnterName(QStringLiteral("COPY.RLT"));
        mnuFilesCopy(t.ctx);
        QCOMPARE(FileBytes(t.path(QStringLiteral("COPY.RLT"))), QByteArray("seats"));
        QCOMPARE(t.dialogs.messages.last().text, QStringLiteral("ファイルをコピーしました。　"));
        QCOMPARE(t.dialogs.messages.last().title, QStringLiteral("複写確認"));
        QCOMPARE(t.state.RosterPath, QString());

        t.dialogs.chooseFile(t.path(QStringLiteral("A.RLT")));
        t.dialogs.answerOk();
        t.ctx.modalHook = EnterName(QStringLiteral("NEW.RLT"));
        mnuFilesRename(t.ctx);
        QVERIFY(!QFile::exists(t.path(QStringLiteral("A.RLT"))));
        QCOMPARE(FileBytes(t.path(QStringLiteral("NEW.RLT"))), QByteArray("seats"));
        QCOMPARE(t.dialogs.messages.last().text, QStringLiteral("ファイル名を変更しました。　"));
        QCOMPARE(t.dialogs.messages.last().title, QStringLiteral("変更確認"));
        // The rename keeps its source in the state while it runs and must have emptied it when it
        // is done, or the old name would still stand there for the next command.
        QCOMPARE(t.state.RenameSource, QString());
        QCOMPARE(FileBytes(t.path(QStringLiteral("ぽとらん.ini"))), QByteArray("A.RLT\r\n"));
    }

    void chooserStateAfterEachCommand()
    {
        TestContext t;
        // A reference to the chooser that the commands share, so each comparison of ch sees what
        // the last command left. The entries in choosers are the choosers as they were shown.
        FileChooser &ch = t.ctx.mainChooser;
        QCOMPARE(ch.title, QStringLiteral("名簿を開く"));
        QCOMPARE(ch.filter, QStringLiteral("名簿ﾌｧｲﾙ(*.MEM)|*.MEM|結果ﾌｧｲﾙ(*.RLT)|*.RLT|すべてのﾌｧｲﾙ(*.*)|*.*"));

        // No file is picked, so the command ends at the chooser; neither a hook nor an answer is
        // needed. The title, filter and file name must be set as described even then.
        t.dialogs.chooseFile(QString());
        mnuFilesCopy(t.ctx);
        QCOMPARE(t.dialogs.choosers.last().title, QStringLiteral("コピーするﾌｧｲﾙを選択"));
        QCOMPARE(t.dialogs.choosers.last().filter, QStringLiteral("名簿ﾌｧｲﾙ(*.MEM)|*.MEM|すべてのﾌｧｲﾙ(*.*)|*.*"));
        // Copy leaves 名簿ﾌｧｲﾙを開く and rename leaves 名簿を開く. The two titles differ, so one common
        // reset for both commands would fail here.
        QCOMPARE(ch.title, QStringLiteral("名簿ﾌｧｲﾙを開く"));
        QCOMPARE(ch.filter, QStringLiteral("名簿ﾌｧｲﾙ(*.MEM)|*.MEM|すべてのﾌｧｲﾙ(*.*)|*.*"));
        QCOMPARE(ch.fileName, QString());

        // Rename keeps the filter and the file name the previous command left.
        ch.fileName = QStringLiteral("left.MEM");
        t.dialogs.chooseFile(QString());
        mnuFilesRename(t.ctx);
        QCOMPARE(t.dialogs.choosers.last().title, QStringLiteral("名前を変更するﾌｧｲﾙを選択"));
        // The name put in by hand must reach the chooser that rename shows, and be cleared only
        // after it.
        QCOMPARE(t.dialogs.choosers.last().fileName, QStringLiteral("left.MEM"));
        QCOMPARE(ch.title, QStringLiteral("名簿を開く"));
        QCOMPARE(ch.fileName, QString());
        QCOMPARE(ch.filter, QStringLiteral("名簿ﾌｧｲﾙ(*.MEM)|*.MEM|すべてのﾌｧｲﾙ(*.*)|*.*"));
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    void copyAndRenameRefusals_data()
    {
        QTest::addColumn<bool>("rename");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("error");
        QTest::newRow("copy, empty name") << false << QString() << QStringLiteral("コピー先が入力されていません。　")
                                          << QStringLiteral("入力確認") << false;
        QTest::newRow("rename, empty name")
            << true << QString() << QStringLiteral("新しい名前が入力されていません。　")
            << QStringLiteral("ﾌｧｲﾙ名入力確認") << false;
        QTest::newRow("copy onto itself")
            << false << QStringLiteral("SRC.MEM")
            << QStringLiteral("ファイルをコピーできませんでした。　コピー元と同じファイルです。　")
            << QStringLiteral("複写確認") << true;
        // An empty text means that the wording is not compared; title, icon and the untouched
        // files still are.
        QTest::newRow("copy into a missing folder")
            << false << QStringLiteral("nofolder/X.MEM") << QString() << QStringLiteral("複写確認") << true;
        // Rename does not replace an existing file. The message names the file in the way, and
        // both files must keep their bytes.
        QTest::newRow("rename onto an existing file")
            << true << QStringLiteral("OTHER.MEM")
            << QStringLiteral(
                   "ファイル名を変更できませんでした。　「OTHER.MEM」という名前のファイルが既にあります。　")
            << QStringLiteral("変更確認") << true;
        QTest::newRow("rename into a missing folder")
            << true << QStringLiteral("nofolder/X.MEM") << QString() << QStringLiteral("変更確認") << true;
    }
    void copyAndRenameRefusals()
    {
        QFETCH(bool, rename);
        QFETCH(QString, target);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(bool, error);
        TestContext t;
        QVERIFY(WriteBytes(t.path(QStringLiteral("SRC.MEM")), "source bytes"));
        QVERIFY(WriteBytes(t.path(QStringLiteral("OTHER.MEM")), "other bytes"));
        t.dialogs.chooseFile(t.path(QStringLiteral("SRC.MEM")));
        t.dialogs.answerOk();
        bool stayedOpen = false;
        t.ctx.modalHook = [&](QWidget &w) {
            auto *d = qobject_cast<FileNameDialog *>(&w);
            // The dialog shows the bare file name, although the chooser returned a full path.
            QCOMPARE(d->pickedBox()->text(), QStringLiteral("SRC.MEM"));
            d->entryBox()->setText(target);
            d->okButton()->click();
            // Read between the two clicks: a refusal must leave the dialog open so that the name
            // can be corrected, and Cancel closes it in any case.
            stayedOpen = d->isVisible();
            d->cancelButton()->click();
        };
        if (rename)
            mnuFilesRename(t.ctx);
        else
            mnuFilesCopy(t.ctx);
        QVERIFY(stayedOpen);
        QCOMPARE(t.dialogs.messages.size(), 1);
        if (!text.isEmpty())
            QCOMPARE(t.dialogs.messages[0].text, text);
        QCOMPARE(t.dialogs.messages[0].title, title);
        QCOMPARE(t.dialogs.messages[0].icon, error ? MsgIcon::Error : MsgIcon::Information);
        QCOMPARE(FileBytes(t.path(QStringLiteral("SRC.MEM"))), QByteArray("source bytes"));
        QCOMPARE(FileBytes(t.path(QStringLiteral("OTHER.MEM"))), QByteArray("other bytes"));
        // SRC.MEM and OTHER.MEM are the two. A third file would be a target left over from a copy
        // or rename that was refused.
        QCOMPARE(QDir(t.dataPath()).entryList(QDir::Files).size(), 2);
    }

    void dialogsLookAsDocumented()
    {
        TestContext t;
        // None of the three dialogs is shown in this test: sizes, texts and geometry are set by
        // construction, and click() also works on a hidden button.
        CopyDialog copy(t.ctx, t.path(QStringLiteral("1NEN.MEM")));
        QCOMPARE(copy.objectName(), QStringLiteral("FILESCOPY"));
        QCOMPARE(copy.windowTitle(), QStringLiteral("ファイルのコピー"));
        QCOMPARE(copy.size(), QSize(334, 148));
        QCOMPARE(copy.pickedBox()->text(), QStringLiteral("1NEN.MEM"));
        QCOMPARE(copy.pickedBox()->geometry(), QRect(90, 49, 214, 22));
        QCOMPARE(copy.entryBox()->toolTip(), QStringLiteral(" ｺﾋﾟｰ先 "));
        QCOMPARE(copy.cancelButton()->text(), QStringLiteral("キャンセル"));
        QCOMPARE(copy.helpButton()->geometry(), QRect(218, 118, 87, 20));
        copy.helpButton()->click();
        RenameDialog rename(t.ctx, QStringLiteral("A.RLT"));
        QCOMPARE(rename.objectName(), QStringLiteral("RENAME"));
        QCOMPARE(rename.windowTitle(), QStringLiteral("ファイル名の変更"));
        QCOMPARE(rename.entryBox()->toolTip(), QStringLiteral(" 新しい名前 "));
        rename.helpButton()->click();
        BackupDialog backup(t.ctx);
        QCOMPARE(backup.objectName(), QStringLiteral("BACK_UP"));
        QCOMPARE(backup.windowTitle(), QStringLiteral("バックアップ"));
        QCOMPARE(backup.check(3)->text(), QStringLiteral("ｶｳﾝﾄﾀﾞｳﾝ画像"));
        backup.helpButton()->click();
        // One call for each help button, in the order they were pressed: copy, rename, backup.
        // Each dialog has its own topic number.
        QCOMPARE(t.help.calls, QStringList({QStringLiteral("topic 10027"), QStringLiteral("topic 10028"),
                                            QStringLiteral("topic 10029")}));
    }

    // The three dialogs open centred on the screen (1280 x 1024 here), not
    // over the main window that opens them.
    void dialogsOpenCentredOnTheScreen_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QPoint>("at");
        // Written as sums to keep the sizes in view. Copy and rename come to 473, 438; the backup
        // dialog is 180 high and comes to 473, 422.
        QTest::newRow("copy") << "FILESCOPY" << QPoint((1280 - 334) / 2, (1024 - 148) / 2);
        QTest::newRow("rename") << "RENAME" << QPoint((1280 - 334) / 2, (1024 - 148) / 2);
        QTest::newRow("backup") << "BACK_UP" << QPoint((1280 - 334) / 2, (1024 - 180) / 2);
    }
    void dialogsOpenCentredOnTheScreen()
    {
        QFETCH(QString, dialog);
        QFETCH(QPoint, at);
        TestContext t;
        QWidget main;
        // The main window sits in the corner on purpose of the check: a copy dialog centred over
        // it would stand at 233, 226 and not at 473, 438.
        main.setGeometry(0, 0, 800, 600);
        main.show();
        // Declared after the main window and therefore destroyed before it. In the other order the
        // parent would delete its child first and the pointer would delete it again.
        std::unique_ptr<QDialog> d;
        if (dialog == QLatin1String("FILESCOPY"))
            d = std::make_unique<CopyDialog>(t.ctx, t.path(QStringLiteral("1NEN.MEM")), &main);
        else if (dialog == QLatin1String("RENAME"))
            d = std::make_unique<RenameDialog>(t.ctx, QStringLiteral("A.RLT"), &main);
        else
            d = std::make_unique<BackupDialog>(t.ctx, &main);
        QCOMPARE(d->objectName(), dialog);
        d->show();
        // The position is compared once the window system has shown the dialog, so a move made on
        // showing it is included.
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        QCOMPARE(d->pos(), at);
    }

    void backupCopiesTheTickedKinds()
    {
        TestContext t;
        // Each file holds its own name, so a mix-up of contents would show. a.mem checks that the
        // ending is matched in small letters too, and notes.txt belongs to no kind.
        for (const char *n : {"a.mem", "B.MEM", "R.RLT", "ONE.BMP", "notes.txt"})
            QVERIFY(WriteBytes(t.path(QString::fromLatin1(n)), n));
        QVERIFY(WriteBytes(t.path(QStringLiteral("ぽとらん.ini")), "R.RLT\r\n"));
        const QString dest = t.dir.path() + QStringLiteral("/backup");
        QDir().mkpath(dest);
        // An older B.MEM already lies in the backup folder and must be replaced, not kept and not
        // reported as in the way.
        QVERIFY(WriteBytes(dest + QStringLiteral("/B.MEM"), "old"));
        t.settings.WriteSetting(QStringLiteral("Config"), QStringLiteral("BackupDir"), dest);
        // All four switches are set, so the dialog opens with every box ticked and the hook has to
        // clear only the one for the pictures.
        for (int i = 0; i < 4; ++i)
            t.state.options.setText(Key::BackDT(i), QStringLiteral("1"));
        t.dialogs.answerOk(2);
        t.ctx.modalHook = [&](QWidget &w) {
            auto *d = qobject_cast<BackupDialog *>(&w);
            QCOMPARE(d->folderBox()->text(), dest);
            d->check(3)->setChecked(false);
            d->okButton()->click();
            QVERIFY(!d->isVisible());
        };
        mnuFilesBackup(t.ctx);
        QStringList copied = QDir(dest).entryList(QDir::Files);
        // Plain sorting goes by character code: capitals, then small letters, then Japanese. That
        // is why a.mem comes after R.RLT. ONE.BMP is missing because its box was cleared, and the
        // log has been copied with the rest.
        copied.sort();
        QCOMPARE(copied, QStringList({QStringLiteral("B.MEM"), QStringLiteral("R.RLT"), QStringLiteral("a.mem"),
                                      QStringLiteral("ぽとらん.ini")}));
        QCOMPARE(FileBytes(dest + QStringLiteral("/B.MEM")), QByteArray("B.MEM"));
        // Clearing the box is remembered: OK writes the state of the boxes to the settings.
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Config"), QStringLiteral("BackDT(3)")), QStringLiteral("0"));
        QCOMPARE(t.dialogs.messages[0].text,
                 QStringLiteral("データのバックアップをとります。　保存先は「") + dest + QStringLiteral("」です。　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("ﾊﾞｯｸｱｯﾌﾟ準備"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Question);
        QCOMPARE(t.dialogs.messages[0].buttons, MsgButtons::OkCancel);
        QCOMPARE(t.dialogs.messages[1].text, QStringLiteral("バックアップを完了しました。　"));
        QCOMPARE(t.dialogs.messages[1].title, QStringLiteral("終了確認"));
    }

    // Files that cannot be read in the middle of the rosters: every other
    // file of every ticked kind is copied all the same, and the message
    // lists those that were not, with how many were and were not copied.
    void backupCopiesEveryFileItCan()
    {
        TestContext t;
        for (const char *n : {"A.MEM", "E.MEM", "R.RLT", "ONE.BMP"})
            QVERIFY(WriteBytes(t.path(QString::fromLatin1(n)), n));
        QVERIFY(WriteBytes(t.path(QStringLiteral("E.MEM.RUL")), "rules of E"));
        QVERIFY(WriteBytes(t.path(QStringLiteral("ぽとらん.ini")), "R.RLT\r\n"));
        QVERIFY(MakeHostile(Hostile::DeviceLink, t.path(QStringLiteral("B.MEM"))));
        // A link whose target does not exist. It still bears a roster's name, so it has to be
        // listed as not copied rather than passed over in silence.
        QVERIFY(QFile::link(t.path(QStringLiteral("gone.MEM")), t.path(QStringLiteral("C.MEM"))));
        QVERIFY(MakeHostile(Hostile::Pipe, t.path(QStringLiteral("D.MEM"))));
        // The folder is not made here; the backup has to create it.
        const QString dest = t.dir.path() + QStringLiteral("/backup");
        t.settings.WriteSetting(QStringLiteral("Config"), QStringLiteral("BackupDir"), dest);
        for (int i = 0; i < 4; ++i)
            t.state.options.setText(Key::BackDT(i), QStringLiteral("1"));
        t.dialogs.answerOk();     // the prepare question
        t.dialogs.answerCancel(); // what was not copied: give up
        bool stayedOpen = false;
        t.ctx.modalHook = PressBackupOk(stayedOpen, false);
        mnuFilesBackup(t.ctx);
        QVERIFY(stayedOpen);
        QCOMPARE(t.dialogs.messages.size(), 2);
        // The 5 are A.MEM, E.MEM, R.RLT, ONE.BMP and the log. E.MEM.RUL is copied as well but goes
        // with its roster and is not counted, which is why six files are found below. The 3 are B,
        // C and D, each with its own line.
        QCOMPARE(
            t.dialogs.messages[1].text,
            QStringLiteral("バックアップ先のフォルダ「") + dest
                + QStringLiteral(
                    "」にバックアップできません。　5 個のﾌｧｲﾙをコピーしましたが、3 件はコピーできませんでした。　\r"
                    "「B.MEM」をコピーできません。コピー元はﾌｧｲﾙではありません。\r"
                    "「C.MEM」をコピーできません。コピー元はﾌｧｲﾙではありません。\r"
                    "「D.MEM」をコピーできません。コピー元はﾌｧｲﾙではありません。"
                    "\r\r処理を続ける場合は原因を取り除いて、OKﾎﾞﾀﾝを押して下さい。　"));
        QCOMPARE(t.dialogs.messages[1].title, QStringLiteral("ﾊﾞｯｸｱｯﾌﾟ準備"));
        QCOMPARE(t.dialogs.messages[1].icon, MsgIcon::Question);
        QCOMPARE(t.dialogs.messages[1].buttons, MsgButtons::OkCancel);
        QStringList copied = QDir(dest).entryList(QDir::Files);
        copied.sort();
        QCOMPARE(copied,
                 (QStringList{QStringLiteral("A.MEM"), QStringLiteral("E.MEM"), QStringLiteral("E.MEM.RUL"),
                              QStringLiteral("ONE.BMP"), QStringLiteral("R.RLT"), QStringLiteral("ぽとらん.ini")}));
        QCOMPARE(FileBytes(dest + QStringLiteral("/E.MEM.RUL")), QByteArray("rules of E"));
        QCOMPARE(FileBytes(dest + QStringLiteral("/ぽとらん.ini")), QByteArray("R.RLT\r\n"));
    }

    // Rosters brought from Windows with code-page-932 names: listed by that
    // reading (replacement marks where the bytes are neither), backed up by
    // the bytes of their names, rules file included.
    void backupOfNamesThatAreNoUtf8()
    {
        TestContext t;
        const QByteArray folder = QFile::encodeName(t.dataPath());
        const QByteArray sjis("\x82\xA0\x82\xA2.MEM"); // あい.MEM in code page 932
        const QByteArray broken("\xFF\xFE.MEM");
        // Made with open() because a QString name would be encoded on its way to the system and
        // could not carry these bytes. Each file again holds its own name.
        for (const QByteArray &n : {sjis, sjis + ".RUL", broken}) {
            const int fd = ::open((folder + '/' + n).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, n.constData(), size_t(n.size())), ssize_t(n.size()));
            ::close(fd);
        }
        // The rules file is no entry of its own in the list. In the broken name each of the two
        // bytes before the ending becomes one replacement mark, so the listed text no longer leads
        // back to the file; the backup must not go by it.
        QCOMPARE(DataOps::FilesOfKind(t.dataPath(), 0),
                 (QStringList{QStringLiteral("あい.MEM"),
                              QString(2, QChar::ReplacementCharacter) + QStringLiteral(".MEM")}));
        const QString dest = t.dir.path() + QStringLiteral("/backup");
        const DataOps::BackupReport r = DataOps::BackupFiles(t.dataPath(), 0, dest);
        QVERIFY(r.ok());
        // Two rosters; the rules file copied along with the first is not counted.
        QCOMPARE(r.copied, 2);
        const QByteArray to = QFile::encodeName(dest);
        for (const QByteArray &n : {sjis, sjis + ".RUL", broken}) {
            // The longest content is the 12 bytes of the rules file's name, so one read into 64
            // bytes takes all of it. Opening by the original bytes proves that the copy kept the
            // name unchanged.
            char buf[64] = {};
            const int fd = ::open((to + '/' + n).constData(), O_RDONLY);
            // The name is printed as hex on failure, since its bytes are not readable text.
            QVERIFY2(fd >= 0, n.toHex().constData());
            const ssize_t got = ::read(fd, buf, sizeof buf);
            ::close(fd);
            QCOMPARE(QByteArray(buf, int(got)), n);
        }
    }

    void backupWithNothingTickedStillAsksAndReports()
    {
        TestContext t;
        QVERIFY(WriteBytes(t.path(QStringLiteral("a.MEM")), "x"));
        const QString dest = t.dir.path() + QStringLiteral("/backup");
        t.settings.WriteSetting(QStringLiteral("Config"), QStringLiteral("BackupDir"), dest);
        // The question and the report come even though there is nothing to copy, so two answers
        // are needed.
        t.dialogs.answerOk(2);
        t.ctx.modalHook = [&](QWidget &w) {
            auto *d = qobject_cast<BackupDialog *>(&w);
            for (int i = 0; i < 4; ++i)
                d->check(i)->setChecked(false);
            d->okButton()->click();
        };
        mnuFilesBackup(t.ctx);
        QCOMPARE(t.dialogs.messages.size(), 2);
        QCOMPARE(t.dialogs.messages[1].text, QStringLiteral("バックアップを完了しました。　"));
        // The list is also empty when the folder does not exist, so this holds whether or not the
        // backup made it.
        QVERIFY(QDir(dest).entryList(QDir::Files).isEmpty());
    }

    void backDtIsStoredEvenWhenTheQuestionIsCancelled()
    {
        TestContext t;
        // Set in memory only. That box 0 is ticked when the dialog opens therefore shows that the
        // boxes are filled from the in-memory options.
        for (int i = 0; i < 4; ++i)
            t.state.options.setText(Key::BackDT(i), QStringLiteral("1"));
        t.dialogs.answerCancel();
        bool stayedOpen = false;
        t.ctx.modalHook = [&](QWidget &w) {
            auto *d = qobject_cast<BackupDialog *>(&w);
            QVERIFY(d->check(0)->isChecked());
            d->check(0)->setChecked(false);
            d->check(2)->setChecked(false);
            d->okButton()->click();
            stayedOpen = d->isVisible();
            d->cancelButton()->click();
        };
        mnuFilesBackup(t.ctx);
        QVERIFY(stayedOpen);
        // Boxes 0 and 2 were cleared, 1 and 3 left ticked. Both the settings file and the memory
        // must agree with that, although the question was cancelled: the boxes are stored before
        // it is asked.
        const QStringList expected{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")};
        for (int i = 0; i < 4; ++i) {
            const SwitchKey key = Key::BackDT(i);
            QCOMPARE(t.settings.ReadSetting(QStringLiteral("Config"), key), expected[i]);
            QCOMPARE(t.state.options.text(key), expected[i]);
        }
    }

    void backupRetriesTheFailedKindFromItsFirstFile()
    {
        TestContext t;
        QVERIFY(WriteBytes(t.path(QStringLiteral("A.MEM")), "a"));
        QVERIFY(WriteBytes(t.path(QStringLiteral("B.MEM")), "b"));
        // A plain file where the backup folder should be: the folder cannot be made.
        const QString dest = t.dir.path() + QStringLiteral("/backup");
        QVERIFY(WriteBytes(dest, "in the way"));
        t.settings.WriteSetting(QStringLiteral("Config"), QStringLiteral("BackupDir"), dest);
        t.state.options.setText(Key::BackDT(0), QStringLiteral("1"));
        t.dialogs.answerOk(4); // prepare, retry (fails again), retry (works), done
        int retries = 0;
        // Called for each message, but the count goes up only for the failure text, because &&
        // stops at the first false. The first failure leaves the obstacle in place, so the retry
        // fails; at the second the file is removed before OK is returned, so the next retry
        // succeeds.
        t.dialogs.onMessage = [&](const ShownMessage &m) {
            if (m.text.startsWith(QStringLiteral("バックアップ先のフォルダ")) && ++retries == 2)
                QFile::remove(dest);
        };
        t.ctx.modalHook = [&](QWidget &w) {
            auto *d = qobject_cast<BackupDialog *>(&w);
            for (int i = 1; i < 4; ++i)
                d->check(i)->setChecked(false);
            d->okButton()->click();
        };
        mnuFilesBackup(t.ctx);
        QCOMPARE(retries, 2);
        QCOMPARE(t.dialogs.messages[1].text,
                 QStringLiteral("バックアップ先のフォルダ「") + dest
                     + QStringLiteral("」にバックアップできません。　同じ名前のファイルがあります。"
                                      "\r\r処理を続ける場合は原因を取り除いて、OKﾎﾞﾀﾝを押して下さい。　"));
        QCOMPARE(t.dialogs.messages[1].title, QStringLiteral("ﾊﾞｯｸｱｯﾌﾟ準備"));
        QCOMPARE(t.dialogs.messages[1].icon, MsgIcon::Question);
        QCOMPARE(t.dialogs.messages[1].buttons, MsgButtons::OkCancel);
        QCOMPARE(t.dialogs.messages.last().text, QStringLiteral("バックアップを完了しました。　"));
        // Both rosters must be there after the retries; a retry that went on behind the failed
        // step would leave A.MEM out.
        QCOMPARE(FileBytes(dest + QStringLiteral("/A.MEM")), QByteArray("a"));
        QCOMPARE(FileBytes(dest + QStringLiteral("/B.MEM")), QByteArray("b"));
    }

    // A roster's rules file (its name with ".RUL" added) goes wherever the
    // roster goes; an operation that fails leaves both files as they were.
    void rulesFileFollowsTheRoster_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QStringList>("before"); // "name=bytes", "name/" a folder
        QTest::addColumn<QString>("error");      // "" when the operation succeeds
        QTest::addColumn<QStringList>("after");
        const QString ruleA = QStringLiteral("A.MEM.RUL=rules of A");
        QTest::newRow("copy takes the rules along")
            << "copy A.MEM B.MEM" << QStringList{"A.MEM=a", ruleA} << QString()
            << QStringList{"A.MEM=a", ruleA, "B.MEM=a", "B.MEM.RUL=rules of A"};
        QTest::newRow("copy replaces the target's rules")
            << "copy A.MEM B.MEM" << QStringList{"A.MEM=a", ruleA, "B.MEM=b", "B.MEM.RUL=rules of B"} << QString()
            << QStringList{"A.MEM=a", ruleA, "B.MEM=a", "B.MEM.RUL=rules of A"};
        // If the old rules stayed, they would from then on count as the rules of the roster copied
        // over B.MEM, which has none.
        QTest::newRow("copy of a roster without rules: the target's old rules go")
            << "copy A.MEM B.MEM" << QStringList{"A.MEM=a", "B.MEM=b", "B.MEM.RUL=rules of B"} << QString()
            << QStringList{"A.MEM=a", "B.MEM=a"};
        // A folder named B.MEM makes the copy of the roster fail after the target's rules have
        // come into play; they must be the rules of B again afterwards, not those of A.
        QTest::newRow("copy that fails puts the target's rules back")
            << "copy A.MEM B.MEM" << QStringList{"A.MEM=a", ruleA, "B.MEM/", "B.MEM.RUL=rules of B"}
            << QStringLiteral("「B.MEM」はフォルダです。")
            << QStringList{"A.MEM=a", ruleA, "B.MEM/", "B.MEM.RUL=rules of B"};
        QTest::newRow("copy with rules that cannot be read")
            << "copy A.MEM B.MEM" << QStringList{"A.MEM=a", "A.MEM.RUL/"}
            << QStringLiteral("席替えルールのﾌｧｲﾙ「A.MEM.RUL」を読めません。") << QStringList{"A.MEM=a", "A.MEM.RUL/"};
        // %1 is the folder above the data folder, which the test fills in because it differs from
        // run to run. The last entry reads notes because the file is read through the link, which
        // must still be there.
        QTest::newRow("copy onto a target whose rules file is a link out")
            << "copy A.MEM B.MEM"
            << QStringList{"A.MEM=a", ruleA, "B.MEM=b", "../notes.txt=notes", "B.MEM.RUL>../notes.txt"}
            << QStringLiteral("席替えルールのﾌｧｲﾙ「B.MEM.RUL」: フォルダの外「%1/notes.txt」へのリンクです。")
            << QStringList{"A.MEM=a", ruleA, "B.MEM=b", "B.MEM.RUL=notes"};
        QTest::newRow("rename takes the rules along") << "rename A.MEM C.MEM" << QStringList{"A.MEM=a", ruleA}
                                                      << QString() << QStringList{"C.MEM=a", "C.MEM.RUL=rules of A"};
        QTest::newRow("rename into another folder")
            << "rename A.MEM sub/A.MEM" << QStringList{"A.MEM=a", ruleA, "sub/"} << QString()
            << QStringList{"sub/", "sub/A.MEM=a", "sub/A.MEM.RUL=rules of A"};
        // C.MEM itself is free, but the rules file left under its name would attach itself to the
        // renamed roster. The rename is refused and nothing moves.
        QTest::newRow("rename onto a name whose rules file is there")
            << "rename A.MEM C.MEM" << QStringList{"A.MEM=a", "C.MEM.RUL=left over"}
            << QStringLiteral("「C.MEM.RUL」という名前のファイルが既にあります。")
            << QStringList{"A.MEM=a", "C.MEM.RUL=left over"};
        QTest::newRow("delete takes the rules along")
            << "delete A.MEM" << QStringList{"A.MEM=a", ruleA, "B.MEM=b"} << QString() << QStringList{"B.MEM=b"};
        // The roster is missing, so the delete fails, and a failed delete must not take the rules
        // either.
        QTest::newRow("delete of a roster gone meanwhile leaves its rules")
            << "delete A.MEM" << QStringList{ruleA} << QStringLiteral("ファイルがありません。") << QStringList{ruleA};
        // B.MEM has no rules, so the old rules of B in the backup folder are removed; left there,
        // they would pair with the fresh copy.
        QTest::newRow("backup takes the rules along")
            << "backup" << QStringList{"A.MEM=a", ruleA, "B.MEM=b", "bk/", "bk/B.MEM.RUL=old rules of B"} << QString()
            << QStringList{"A.MEM=a", ruleA, "B.MEM=b", "bk/", "bk/A.MEM=a", "bk/A.MEM.RUL=rules of A", "bk/B.MEM=b"};
        // The record of seatings (".REC" added) goes the same way.
        const QString recA = QStringLiteral("A.MEM.REC=record of A");
        QTest::newRow("copy takes rules and record along")
            << "copy A.MEM B.MEM" << QStringList{"A.MEM=a", ruleA, recA, "B.MEM=b", "B.MEM.REC=record of B"}
            << QString()
            << QStringList{"A.MEM=a", ruleA, recA, "B.MEM=a", "B.MEM.RUL=rules of A", "B.MEM.REC=record of A"};
        QTest::newRow("copy of a roster without record: the target's old record goes")
            << "copy A.MEM B.MEM" << QStringList{"A.MEM=a", "B.MEM=b", "B.MEM.REC=record of B"} << QString()
            << QStringList{"A.MEM=a", "B.MEM=a"};
        // The rules could be copied but the record, a folder here, could not. Neither B.MEM nor
        // its rules may be left behind.
        QTest::newRow("copy with a record that cannot be read")
            << "copy A.MEM B.MEM" << QStringList{"A.MEM=a", ruleA, "A.MEM.REC/"}
            << QStringLiteral("席替えの記録のﾌｧｲﾙ「A.MEM.REC」を読めません。")
            << QStringList{"A.MEM=a", ruleA, "A.MEM.REC/"};
        QTest::newRow("copy that fails puts the target's rules and record back")
            << "copy A.MEM B.MEM" << QStringList{"A.MEM=a", ruleA, recA, "B.MEM/", "B.MEM.REC=record of B"}
            << QStringLiteral("「B.MEM」はフォルダです。")
            << QStringList{"A.MEM=a", ruleA, recA, "B.MEM/", "B.MEM.REC=record of B"};
        QTest::newRow("rename takes rules and record along")
            << "rename A.MEM C.MEM" << QStringList{"A.MEM=a", ruleA, recA} << QString()
            << QStringList{"C.MEM=a", "C.MEM.RUL=rules of A", "C.MEM.REC=record of A"};
        QTest::newRow("rename of a roster with a record only")
            << "rename A.MEM C.MEM" << QStringList{"A.MEM=a", recA} << QString()
            << QStringList{"C.MEM=a", "C.MEM.REC=record of A"};
        // The rules of A have nothing in their way, only the record has. The rename must still be
        // refused as a whole, with A.MEM.RUL under its old name.
        QTest::newRow("rename onto a name whose record is there")
            << "rename A.MEM C.MEM" << QStringList{"A.MEM=a", ruleA, "C.MEM.REC=left over"}
            << QStringLiteral("「C.MEM.REC」という名前のファイルが既にあります。")
            << QStringList{"A.MEM=a", ruleA, "C.MEM.REC=left over"};
        QTest::newRow("delete takes rules and record along")
            << "delete A.MEM" << QStringList{"A.MEM=a", ruleA, recA, "B.MEM=b"} << QString() << QStringList{"B.MEM=b"};
        // The unreadable record must stop the delete while roster and rules can still be kept.
        QTest::newRow("delete with a record that cannot be read leaves everything")
            << "delete A.MEM" << QStringList{"A.MEM=a", ruleA, "A.MEM.REC/"}
            << QStringLiteral("席替えの記録のﾌｧｲﾙ「A.MEM.REC」を読めません。")
            << QStringList{"A.MEM=a", ruleA, "A.MEM.REC/"};
        QTest::newRow("backup takes the record along")
            << "backup" << QStringList{"A.MEM=a", recA, "B.MEM=b", "bk/", "bk/B.MEM.REC=old record of B"} << QString()
            << QStringList{"A.MEM=a", recA, "B.MEM=b", "bk/", "bk/A.MEM=a", "bk/A.MEM.REC=record of A", "bk/B.MEM=b"};
    }
    void rulesFileFollowsTheRoster()
    {
        QFETCH(QString, op);
        QFETCH(QStringList, before);
        QFETCH(QString, error);
        QFETCH(QStringList, after);
        TestContext t;
        const QDir dir(t.dataPath());
        // The message gives the resolved path, so the canonical form is put in; a temporary folder
        // reached through a link would otherwise not compare equal. Rows without %1 stay as they
        // are.
        error.replace(QStringLiteral("%1"), QFileInfo(t.dir.path()).canonicalFilePath());
        // The entries are made in the order of the list, so a folder such as bk/ has to stand
        // before the files inside it.
        for (const QString &e : before) {
            if (e.endsWith(QLatin1Char('/')))
                QVERIFY(dir.mkpath(e));
            else if (e.contains(QLatin1Char('>'))) // "name>target": a link
                QVERIFY(QFile::link(dir.absoluteFilePath(e.section(QLatin1Char('>'), 1)),
                                    dir.absoluteFilePath(e.section(QLatin1Char('>'), 0, 0))));
            else
                QVERIFY(WriteBytes(dir.absoluteFilePath(e.section(QLatin1Char('='), 0, 0)),
                                   e.section(QLatin1Char('='), 1).toUtf8()));
        }
        // The first word is the operation, then source and target. A backup has no further words
        // and goes to bk, with the rosters (kind 0) only.
        const QStringList w = op.split(QLatin1Char(' '));
        DataOps::Result r;
        if (w[0] == QLatin1String("copy"))
            r = DataOps::CopyDataFileWithRules(dir.absoluteFilePath(w[1]), dir.absoluteFilePath(w[2]));
        else if (w[0] == QLatin1String("rename"))
            r = DataOps::RenameDataFileWithRules(dir.absoluteFilePath(w[1]), dir.absoluteFilePath(w[2]));
        else if (w[0] == QLatin1String("delete"))
            r = DataOps::DeleteDataFileWithRules(dir.absoluteFilePath(w[1]));
        else
            r = DataOps::BackupKind(t.dataPath(), 0, dir.absoluteFilePath(QStringLiteral("bk")));
        // An empty error text in the row means success, so ok and error must agree with each
        // other.
        QCOMPARE(r.ok, error.isEmpty());
        QCOMPARE(r.error, error);
        QStringList found;
        // Goes through subfolders and writes each entry in the notation of the rows, so the whole
        // content is compared: an unexpected B.MEM.RUL fails the test just as a missing one does.
        QDirIterator it(t.dataPath(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString rel = dir.relativeFilePath(path);
            found << (QFileInfo(path).isDir() ? rel + QLatin1Char('/')
                                              : rel + QLatin1Char('=') + QString::fromUtf8(FileBytes(path)));
        }
        // The iterator promises no order, so both lists are sorted before they are compared.
        found.sort();
        after.sort();
        QCOMPARE(found, after);
    }

    // A program killed in the middle of a rename or a delete of a roster
    // with rules, or of a save: the next start leaves the roster and its
    // rules together (as before the command, or as after it) and removes
    // the temporary files. "a=b" makes b a second name of a.
    void startRepairsWhatAKillLeft_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // A.MEM still has its old name, so the roster had not moved yet: the start goes back and
        // removes the second name C.MEM.RUL.
        QTest::newRow("rename, rules under both names")
            << QStringList{"A.MEM", "A.MEM.RUL", "A.MEM.RUL=C.MEM.RUL"} << QStringList{"A.MEM", "A.MEM.RUL"};
        // Here the roster already bears the new name, so the start goes forward and drops
        // A.MEM.RUL. Which roster exists decides which of the two names is kept.
        QTest::newRow("rename, roster moved")
            << QStringList{"C.MEM", "A.MEM.RUL", "A.MEM.RUL=C.MEM.RUL"} << QStringList{"C.MEM", "C.MEM.RUL"};
        QTest::newRow("delete, rules with their second name")
            << QStringList{"A.MEM", "A.MEM.RUL", "A.MEM.RUL=.potoran-abcdefgh.tmp"}
            << QStringList{"A.MEM", "A.MEM.RUL"};
        // The roster is gone and the rules have a second, temporary name: the delete had begun,
        // and the start finishes it by removing both names.
        QTest::newRow("delete, roster gone")
            << QStringList{"A.MEM.RUL", "A.MEM.RUL=.potoran-abcdefgh.tmp"} << QStringList{};
        QTest::newRow("save, temporary file left")
            << QStringList{"A.MEM", ".potoran-abcdefgh.tmp"} << QStringList{"A.MEM"};
        // No roster here either, but the rules have just one name, so nothing points to an
        // unfinished command and they stay. A.MEM.aB3dEf is not taken for a temporary file of the
        // program.
        QTest::newRow("rules of a roster moved away by hand stay")
            << QStringList{"A.MEM.RUL", "A.MEM.aB3dEf"} << QStringList{"A.MEM.RUL", "A.MEM.aB3dEf"};
    }
    void startRepairsWhatAKillLeft()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        TestContext t;
        for (const QString &e : before) {
            // A hard link, not the symbolic one QFile::link would make: both names then stand for
            // the same file. The name on the left must already exist, so it comes earlier in the
            // list.
            if (e.contains(QLatin1Char('=')))
                QVERIFY(::link(QFile::encodeName(t.path(e.section(QLatin1Char('='), 0, 0))).constData(),
                               QFile::encodeName(t.path(e.section(QLatin1Char('='), 1))).constData())
                        == 0);
            else
                QVERIFY(WriteBytes(t.path(e), e.toUtf8()));
        }
        PrepareProgramFolder(t.ctx);
        QStringList found;
        const QStringList seeded = DataFolder::SeedFileNames();
        // Hidden files are included because the temporary files begin with a dot; without that
        // flag a leftover would go unnoticed. Files that the start itself puts into a new folder
        // are left out of the comparison.
        for (const QString &n : QDir(t.dataPath()).entryList(QDir::Files | QDir::Hidden, QDir::Name))
            if (!seeded.contains(n))
                found << n;
        QCOMPARE(found.join(QLatin1Char(' ')), after.join(QLatin1Char(' ')));
        // The rules that are left are the roster's rules, whichever name they kept.
        for (const QString &n : after)
            if (n.endsWith(QStringLiteral(".RUL")))
                QCOMPARE(FileBytes(t.path(n)), QByteArray("A.MEM.RUL"));
    }

    // The data-management commands carry the rules file: copy and rename
    // through their dialogs, delete through its question.
    void commandsCarryTheRulesFile()
    {
        // One chain through all three commands: A is copied to B, B renamed to C, and C deleted.
        // The rules of A must come through untouched, since they were only the source of the copy.
        TestContext t;
        QVERIFY(WriteBytes(t.path(QStringLiteral("A.MEM")), "a"));
        QVERIFY(WriteBytes(t.path(QStringLiteral("A.MEM.RUL")), "rules"));
        t.dialogs.chooseFile(t.path(QStringLiteral("A.MEM")));
        t.dialogs.answerOk();
        t.ctx.modalHook = EnterName(QStringLiteral("B.MEM"));
        mnuFilesCopy(t.ctx);
        QCOMPARE(FileBytes(t.path(QStringLiteral("B.MEM.RUL"))), QByteArray("rules"));

        t.dialogs.chooseFile(t.path(QStringLiteral("B.MEM")));
        t.dialogs.answerOk();
        t.ctx.modalHook = EnterName(QStringLiteral("C.MEM"));
        mnuFilesRename(t.ctx);
        QVERIFY(!QFile::exists(t.path(QStringLiteral("B.MEM.RUL"))));
        QCOMPARE(FileBytes(t.path(QStringLiteral("C.MEM.RUL"))), QByteArray("rules"));

        t.dialogs.chooseFile(t.path(QStringLiteral("C.MEM")));
        t.dialogs.answerOk(2);
        mnuFilesDelete(t.ctx);
        QVERIFY(!QFile::exists(t.path(QStringLiteral("C.MEM"))));
        QVERIFY(!QFile::exists(t.path(QStringLiteral("C.MEM.RUL"))));
        QCOMPARE(FileBytes(t.path(QStringLiteral("A.MEM.RUL"))), QByteArray("rules"));
        QCOMPARE(t.dialogs.messages.last().text, QStringLiteral("指定されたﾌｧｲﾙを削除しました。　"));
    }

    // The failure names the backup folder and what went wrong there.
    void backupFailureNamesFolderAndReason_data()
    {
        QTest::addColumn<QString>("inTheWay"); // what stands in dest: "file" or a folder named like the roster
        QTest::addColumn<QString>("reason");
        QTest::newRow("a file where the folder should be") << "file"
                                                           << "同じ名前のファイルがあります。";
        // The folder itself can be used here, so the failure belongs to a single file and the
        // reason starts with the two counts. The other two rows fail before any file is tried and
        // have no counts.
        QTest::newRow("a folder where the roster should go")
            << "A.MEM"
            << "0 個のﾌｧｲﾙをコピーしましたが、1 件はコピーできませんでした。　\r"
               "「A.MEM」をコピーできません。「A.MEM」はフォルダです。";
        QTest::newRow("a file where a folder above it should be") << "parent"
                                                                  << "同じ名前のファイルがあります。";
    }
    void backupFailureNamesFolderAndReason()
    {
        QFETCH(QString, inTheWay);
        QFETCH(QString, reason);
        TestContext t;
        QVERIFY(WriteBytes(t.path(QStringLiteral("A.MEM")), "a"));
        QString dest = t.dir.path() + QStringLiteral("/USB");
        if (inTheWay == QLatin1String("file")) {
            QVERIFY(WriteBytes(dest, "in the way"));
        } else if (inTheWay == QLatin1String("parent")) {
            // The file stands at USB while the backup is to go one level deeper, to USB/POTORAN,
            // so it is the parent that cannot be a folder.
            QVERIFY(WriteBytes(dest, "in the way"));
            dest += QStringLiteral("/POTORAN");
        } else {
            QVERIFY(QDir().mkpath(dest + QLatin1Char('/') + inTheWay));
        }
        t.settings.WriteSetting(QStringLiteral("Config"), QStringLiteral("BackupDir"), dest);
        t.state.options.setText(Key::BackDT(0), QStringLiteral("1"));
        t.dialogs.answerOk();     // the prepare question
        t.dialogs.answerCancel(); // the failure: give up
        bool stayedOpen = false;
        t.ctx.modalHook = PressBackupOk(stayedOpen, true);
        mnuFilesBackup(t.ctx);
        QVERIFY(stayedOpen);
        QCOMPARE(t.dialogs.messages.size(), 2);
        QCOMPARE(t.dialogs.messages[1].text,
                 QStringLiteral("バックアップ先のフォルダ「") + dest + QStringLiteral("」にバックアップできません。　")
                     + reason + QStringLiteral("\r\r処理を続ける場合は原因を取り除いて、OKﾎﾞﾀﾝを押して下さい。　"));
        QCOMPARE(t.dialogs.messages[1].title, QStringLiteral("ﾊﾞｯｸｱｯﾌﾟ準備"));
        // The folder is named by its path; no message may speak of a floppy disk or a drive.
        for (const ShownMessage &m : t.dialogs.messages)
            QVERIFY2(!m.text.contains(QStringLiteral("フロッピー")) && !m.text.contains(QStringLiteral("ドライブ")),
                     qPrintable(m.text));
    }

    // A folder picked with 参照... is remembered only once a backup starts with it.
    void backupFolderIsRememberedWhenTheBackupStarts_data()
    {
        QTest::addColumn<QString>("then"); // what the user does after picking
        QTest::addColumn<bool>("stored");
        QTest::newRow("dialog cancelled") << "cancel" << false;
        QTest::newRow("question cancelled") << "question cancelled" << false;
        QTest::newRow("backup started") << "backup" << true;
    }
    void backupFolderIsRememberedWhenTheBackupStarts()
    {
        QFETCH(QString, then);
        QFETCH(bool, stored);
        TestContext t;
        const QString usb = t.dir.path() + QStringLiteral("/usb");
        t.state.options.setText(Key::BackDT(0), QStringLiteral("1"));
        t.dialogs.chooseFolderAnswer(usb);
        // The row that cancels the dialog queues no message answer, because no message may appear.
        // The other two differ only in how the question is answered.
        if (then == QLatin1String("question cancelled"))
            t.dialogs.answerCancel();
        if (then == QLatin1String("backup"))
            t.dialogs.answerOk(2);
        t.ctx.modalHook = [&](QWidget &w) {
            auto *d = qobject_cast<BackupDialog *>(&w);
            // Nothing is stored yet, so the dialog starts from the default folder. The picked
            // folder appears in the box at once, though it is not saved at that point.
            QCOMPARE(d->folderBox()->text(), DataOps::DefaultBackupDir());
            d->browseButton()->click();
            QCOMPARE(d->folderBox()->text(), usb);
            if (then != QLatin1String("cancel"))
                d->okButton()->click();
            if (d->isVisible())
                d->cancelButton()->click();
        };
        mnuFilesBackup(t.ctx);
        // This also proves that the chooser and the question really came up; otherwise a row could
        // pass because nothing had happened.
        QVERIFY(t.dialogs.allAnswersUsed());
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Config"), QStringLiteral("BackupDir")),
                 stored ? usb : QString());
        // The picked folder does not exist beforehand. It is created only when the backup runs, so
        // its presence goes hand in hand with the stored setting.
        QCOMPARE(QFileInfo(usb).isDir(), stored);
    }

    // The data folder itself cannot take the backup: picking it is refused and
    // the folder shown stays; a stored one is refused at OK, before anything is
    // asked or copied, and the dialog stays open.
    void dataFolderIsRefusedAsBackupFolder()
    {
        TestContext t;
        QVERIFY(WriteBytes(t.path(QStringLiteral("A.MEM")), "a"));
        const QString refusal = QStringLiteral(
            "データのフォルダにはバックアップできません。　別のフォルダを選択して下さい。　");
        t.dialogs.chooseFolderAnswer(t.dataPath());
        t.dialogs.answerOk();
        {
            // The dialog is not shown, as browsing works without that. The block destroys it
            // before the second half opens another one through the command.
            BackupDialog d(t.ctx);
            d.browseButton()->click();
            QCOMPARE(d.folderBox()->text(), DataOps::DefaultBackupDir());
        }
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, refusal);
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("ﾊﾞｯｸｱｯﾌﾟ準備"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Information);

        // The same folder reached through a link, stored by hand.
        const QString link = t.dir.path() + QStringLiteral("/link");
        // The link's path differs from that of the data folder, so comparing the two as text would
        // let it pass; the check has to see that both lead to one folder.
        QVERIFY(QFile::link(t.dataPath(), link));
        t.settings.WriteSetting(QStringLiteral("Config"), QStringLiteral("BackupDir"), link);
        t.state.options.setText(Key::BackDT(0), QStringLiteral("1"));
        // A single OK, for the refusal. The count of two below includes the refusal from the first
        // half, so the question before a backup was not asked.
        t.dialogs.answerOk();
        bool stayedOpen = false;
        t.ctx.modalHook = PressBackupOk(stayedOpen, false);
        mnuFilesBackup(t.ctx);
        QVERIFY(stayedOpen);
        QCOMPARE(t.dialogs.messages.size(), 2);
        QCOMPARE(t.dialogs.messages[1].text, refusal);
        QCOMPARE(FileBytes(t.path(QStringLiteral("A.MEM"))), QByteArray("a"));
        // A.MEM is still the only file: no copy was written into the data folder by way of the
        // link.
        QCOMPARE(QDir(t.dataPath()).entryList(QDir::Files), QStringList{QStringLiteral("A.MEM")});
    }
};

QTEST_MAIN(TestDataManagement)
#include "test_datamgmt.moc"
