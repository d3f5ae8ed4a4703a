/*
 * Runs the preparation of the data folder, and the commands that depend on its outcome, against
 * temporary folders on the real file system. The first tests call DataFolder::Prepare directly and
 * look at what it seeds, what it leaves alone and where the current directory ends up. The later
 * ones go through PrepareProgramFolder with a TestContext: answers for its dialogs are queued
 * before an action, and the messages and choosers it showed are compared afterwards. The current
 * directory belongs to the whole process and a successful Prepare moves it, so the tests that call
 * Prepare directly put it back.
 */
#include "FileBytes.h"
#include "HostileFiles.h"
#include "TestContext.h"
#include "datamgmt/ui/DataCommands.h"
#include "datamgmt/ui/DataDialogs.h"
#include "platform/DataFolder.h"
#include "results/ResultSave.h"
#include "roster/ui/RosterEditor.h"
#include "shell/ui/ShellCommands.h"
#include "shell/ui/StartUp.h"

#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Minimal host for SaveResult: it supplies the seats and the save chooser, offers no parent
// window, and ignores requests to store or close one. Fill in seats before calling SaveResult.
class ResultHost : public ResultSaveHost {
public:
    ResultSeats seats;
    FileChooser chooser{QStringLiteral("ぽとらん結果の保存"), QStringLiteral("結果ﾌｧｲﾙ(*.RLT)|*.RLT"), QString(),
                        QString()};
    ResultSeats workingCopy() const override { return seats; }
    QWidget *dialogParent() override { return nullptr; }
    FileChooser &saveChooser() override { return chooser; }
    void storeWindow() override {}
    void closeWindow() override {}
};

} // namespace

class TestDataFolder : public QObject {
    Q_OBJECT
private slots:
    void firstRunSeedsEverything()
    {
        QTemporaryDir tmp;
        // Neither Documents nor POTORAN exists yet, so Prepare has to create the whole path.
        const QString folder = tmp.path() + QStringLiteral("/Documents/POTORAN");
        const QString before = QDir::currentPath();
        const DataFolder::Prepared p = DataFolder::Prepare(folder);
        QVERIFY(p.ok);
        QCOMPARE(p.message, QString());
        const QStringList names{"ONE.BMP",  "TWO.BMP",   "THREE.BMP",   "FOUR.BMP", "FIVE.BMP",
                                "SIX.BMP",  "SEVEN.BMP", "EIGHT.BMP",   "NINE.BMP", "TEN.BMP",
                                "DRAG.ICO", "DRAG2.ICO", "ぽとらん.ini"};
        // The order counts here: the loop below takes the first ten entries as the bitmaps.
        QCOMPARE(p.seeded, names);
        // canonicalPath resolves links, so the comparison also holds where the temporary directory
        // is reached through one.
        QCOMPARE(QDir::currentPath(), QDir(folder).canonicalPath());

        for (int i = 0; i < 10; ++i) {
            QImageReader r(folder + QLatin1Char('/') + names[i]);
            QCOMPARE(r.format(), QByteArray("bmp"));
            const QImage img = r.read();
            QCOMPARE(img.size(), QSize(640, 480));
            QCOMPARE(img.pixelColor(2, 2), QColor(Qt::white));
            // A big black numeral: a good share of the picture is dark.
            int dark = 0;
            for (int y = 0; y < img.height(); y += 4)
                for (int x = 0; x < img.width(); x += 4)
                    dark += img.pixelColor(x, y).lightness() < 64;
            // Every fourth pixel both ways gives 160 x 120 = 19200 samples, which is 640 * 480 /
            // 16. A twentieth of that is 960, and more samples than that must be dark.
            QVERIFY2(dark > 640 * 480 / 16 / 20, qPrintable(names[i]));
        }
        for (const char *ico : {"DRAG.ICO", "DRAG2.ICO"}) {
            QImageReader r(folder + QLatin1Char('/') + QLatin1String(ico));
            QCOMPARE(r.format(), QByteArray("ico"));
            QCOMPARE(r.read().size(), QSize(32, 32));
        }
        QCOMPARE(FileBytes(folder + QStringLiteral("/ぽとらん.ini")), QByteArray());
        QDir::setCurrent(before);
    }

    void seedsOnlyWhatIsMissing()
    {
        QTemporaryDir tmp;
        const QString before = QDir::currentPath();
        // The content is deliberately no bitmap: a file is kept because its name is taken,
        // whatever it holds.
        QVERIFY(WriteBytes(tmp.filePath(QStringLiteral("ONE.BMP")), "my own picture"));
        QVERIFY(WriteBytes(tmp.filePath(QStringLiteral("ぽとらん.ini")), "A.RLT\r\n"));
        const DataFolder::Prepared p = DataFolder::Prepare(tmp.path());
        QVERIFY(p.ok);
        QVERIFY(!p.seeded.contains(QStringLiteral("ONE.BMP")));
        QVERIFY(!p.seeded.contains(QStringLiteral("ぽとらん.ini")));
        QVERIFY(p.seeded.contains(QStringLiteral("TWO.BMP")));
        QCOMPARE(FileBytes(tmp.filePath(QStringLiteral("ONE.BMP"))), QByteArray("my own picture"));
        QCOMPARE(FileBytes(tmp.filePath(QStringLiteral("ぽとらん.ini"))), QByteArray("A.RLT\r\n"));
        // A second start seeds nothing.
        QCOMPARE(DataFolder::Prepare(tmp.path()).seeded, QStringList());
        QDir::setCurrent(before);
    }

    // Whatever already stands under a first-run file's name is left alone,
    // and nothing is written through it: not through a link that leads out
    // of the folder (even one that leads nowhere yet), not into a pipe.
    void seedingGoesThroughNothing()
    {
        QTemporaryDir tmp;
        const QString before = QDir::currentPath();
        const QString folder = tmp.filePath(QStringLiteral("POTORAN"));
        QVERIFY(QDir().mkpath(folder));
        const QString notes = tmp.filePath(QStringLiteral("notes.txt"));
        QVERIFY(WriteBytes(notes, "the teacher's own notes\r\n"));
        // The link's target does not exist. An ordinary existence check follows the link and
        // answers no, and a write would then create planted.bmp outside the folder.
        QVERIFY(QFile::link(tmp.filePath(QStringLiteral("planted.bmp")), folder + QStringLiteral("/ONE.BMP")));
        QVERIFY(QFile::link(notes, folder + QStringLiteral("/DRAG.ICO")));
        QVERIFY(MakeHostile(Hostile::Pipe, folder + QStringLiteral("/ぽとらん.ini")));
        QVERIFY(MakeHostile(Hostile::Folder, folder + QStringLiteral("/TWO.BMP")));
        QVERIFY(MakeHostile(Hostile::DeviceLink, folder + QStringLiteral("/DRAG2.ICO")));
        DataFolder::Prepared p;
        // Opening a pipe can block until something opens its other end, so a Prepare that opened
        // this one might never return.
        const bool atOnce = DoneAtOnce({folder + QStringLiteral("/ぽとらん.ini")},
                                       [&] { p = DataFolder::Prepare(folder); });
        QVERIFY2(atOnce, "nothing is waited for");
        // Restored before the checks, because a failed check leaves the function at once and the
        // temporary folder is then deleted.
        QDir::setCurrent(before);
        QVERIFY(p.ok);
        QVERIFY(p.usable);
        // Five of the thirteen names are occupied, which leaves these eight. An occupied name is
        // not an error: ok and usable both stay true.
        QCOMPARE(p.seeded, (QStringList{"THREE.BMP", "FOUR.BMP", "FIVE.BMP", "SIX.BMP", "SEVEN.BMP", "EIGHT.BMP",
                                        "NINE.BMP", "TEN.BMP"}));
        QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("planted.bmp"))));
        QCOMPARE(FileBytes(notes), QByteArray("the teacher's own notes\r\n"));
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("notes.txt")});
        // The pipe must not have been replaced by a regular file either.
        QVERIFY(!QFileInfo(folder + QStringLiteral("/ぽとらん.ini")).isFile());
    }

    // With no data folder to keep files in, the choosers start in the home
    // folder and the messages about a save say where the file went.
    void unusableFolderSendsChoosersHomeAndSaysWhereSavesWent()
    {
        TestContext t;
        const QString loop = t.dir.filePath(QStringLiteral("Documents"));
        // A link that points to itself can never be resolved, so no folder can be made below it,
        // even by root.
        QVERIFY(QFile::link(loop, loop));
        t.ctx.programFolder = loop + QStringLiteral("/POTORAN");
        t.dialogs.answerOk();
        PrepareProgramFolder(t.ctx);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text,
                 QStringLiteral("データフォルダ「%1/Documents/POTORAN」を作成できません。　"
                                "フォルダの場所と書き込みの権限を確かめて下さい。　")
                     .arg(t.dir.path()));
        QVERIFY(!t.ctx.programFolderUsable);
        QCOMPARE(t.ctx.chooserFolder(), QDir::homePath());
        // The current directory stays where it was: the test's folder stands for it.
        QCOMPARE(QDir::currentPath(), t.dataPath());

        // One empty choice for each of the four commands below, so each shows its chooser and gets
        // no file to work on.
        for (int i = 0; i < 4; ++i)
            t.dialogs.chooseFile(QString());
        mnuFileOpen(t.ctx);
        mnuFilesCopy(t.ctx);
        mnuFilesRename(t.ctx);
        mnuFilesDelete(t.ctx);
        QCOMPARE(t.dialogs.choosers.size(), 4);
        for (const ShownChooser &c : std::as_const(t.dialogs.choosers))
            QCOMPARE(c.initialDir, QDir::homePath());

        // A roster saved under a bare name goes into the current directory,
        // and the message says so.
        t.dialogs.messages.clear();
        // With both lists emptied, the indexes below count from here: the roster save is 0, the
        // result save 1 and the copy message 2.
        t.dialogs.choosers.clear();
        {
            t.state.options.setText(Key::OptArr, QStringLiteral("1"));
            RosterEditor editor(t.ctx);
            editor.nameBox(0)->setText(QStringLiteral("太郎"));
            t.dialogs.chooseFile(QStringLiteral("1NEN.MEM"));
            t.dialogs.answerOk();
            QCOMPARE(editor.saveAs(), RosterSaveOutcome::Saved);
        }
        QCOMPARE(t.dialogs.choosers[0].initialDir, QDir::homePath());
        QCOMPARE(t.dialogs.messages[0].text,
                 QStringLiteral("新規に名簿を作成しました。　保存先はフォルダ「%1」です。　").arg(t.dataPath()));
        // The first four bytes are 太郎 in CP932; the name box's text went through the encoder on
        // its way to the file.
        QCOMPARE(FileBytes(t.path(QStringLiteral("1NEN.MEM"))), QByteArray("\x91\xBE\x98\x59, 1 \r\n"));

        // A result: saved where chosen; its log cannot be kept.
        const QString elsewhere = t.dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(elsewhere));
        ResultHost host;
        host.seats[0] = {QStringLiteral("山田"), 0};
        t.dialogs.chooseFile(elsewhere + QStringLiteral("/A.RLT"));
        t.dialogs.answerOk();
        // LogFailed is not a failed save: the result file is written, as its bytes below confirm,
        // and only the history entry is lost.
        QCOMPARE(SaveResult(t.ctx, host, false), ResultSaveOutcome::LogFailed);
        QCOMPARE(t.dialogs.choosers[1].initialDir, QDir::homePath());
        QCOMPARE(t.dialogs.messages[1].text,
                 QStringLiteral("ぽとらん結果は保存しましたが、結果履歴「ぽとらん.ini」に記録できませんでした。　"
                                "保存先はフォルダ「%1」です。　")
                     .arg(elsewhere));
        // Four bytes for the name, two for the comma and digit and two for the line end make
        // eight; the rest of the file is not compared.
        QCOMPARE(FileBytes(elsewhere + QStringLiteral("/A.RLT")).left(8), QByteArray("\x8E\x52\x93\x63,1\r\n"));

        // A copy under a bare name goes into the current directory too.
        t.dialogs.chooseFile(elsewhere + QStringLiteral("/A.RLT"));
        t.dialogs.answerOk();
        // The new name is asked for in a modal dialog, which the hook fills in and accepts.
        // QVERIFY inside the lambda returns from the lambda only, so the test itself would go on
        // after a failure there.
        t.ctx.modalHook = [](QWidget &w) {
            auto *d = qobject_cast<FileNameDialog *>(&w);
            QVERIFY(d);
            d->entryBox()->setText(QStringLiteral("COPY.RLT"));
            d->okButton()->click();
        };
        mnuFilesCopy(t.ctx);
        QCOMPARE(t.dialogs.messages[2].text,
                 QStringLiteral("ファイルをコピーしました。　保存先はフォルダ「%1」です。　").arg(t.dataPath()));
        QVERIFY(QFileInfo::exists(t.path(QStringLiteral("COPY.RLT"))));
        // Catches a message or chooser that was expected but never appeared, since its queued
        // answer would be left over.
        QVERIFY(t.dialogs.allAnswersUsed());
    }

    void folderThatCannotBeMadeGivesOneMessage()
    {
        TestContext t;
        // A regular file takes the place of the parent folder, so POTORAN cannot be created under
        // it, whatever the user's permissions.
        QVERIFY(WriteBytes(t.dir.path() + QStringLiteral("/Documents"), QByteArray()));
        const QString before = QDir::currentPath();
        t.ctx.programFolder = t.dir.path() + QStringLiteral("/Documents/POTORAN");
        t.dialogs.answerOk();
        PrepareProgramFolder(t.ctx);
        QCOMPARE(t.dialogs.messages.size(), 1);
        const ShownMessage &m = t.dialogs.messages.first();
        QCOMPARE(m.text, QStringLiteral("データフォルダ「%1/Documents/POTORAN」を作成できません。　"
                                        "フォルダの場所と書き込みの権限を確かめて下さい。　")
                             .arg(t.dir.path()));
        QCOMPARE(m.title, QStringLiteral("ぽとらん君"));
        QCOMPARE(m.icon, MsgIcon::Error);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(QDir::currentPath(), before); // left where it was
        QVERIFY(!t.ctx.programFolderUsable);
    }

    void folderThatCannotBeWrittenGivesOneMessage()
    {
        TestContext t;
        // A folder that exists but takes no files (the tests may run as root,
        // for whom permissions do not stop a write).
        t.ctx.programFolder = QStringLiteral("/proc/self");
        t.dialogs.answerOk();
        PrepareProgramFolder(t.ctx);
        QCOMPARE(t.dialogs.messages.size(), 1);
        // The folder itself is there, so the message names the first file that could not be made.
        // The remaining files add no messages of their own.
        QCOMPARE(t.dialogs.messages.first().text,
                 QStringLiteral("データフォルダ「/proc/self」に「ONE.BMP」を作成できません。　"
                                "フォルダの書き込みの権限を確かめて下さい。　"));
        QCOMPARE(t.dialogs.messages.first().title, QStringLiteral("ぽとらん君"));
    }
};

// Needs the full application object, since the tests build RosterEditor, type into its boxes and
// click a dialog's button.
QTEST_MAIN(TestDataFolder)
#include "test_datafolder.moc"
