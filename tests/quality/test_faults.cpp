// Saves that the file system refuses: a folder that is full, or read-only.
// Whatever the save, the files already there stay byte for byte as they
// were, nothing half-written is left beside them, the user is told, and the
// window keeps what was typed. A settings file that cannot be written leaves
// the program working on its in-memory options.

#include "FileBytes.h"
#include "Fixtures.h"
#include "SmallFolder.h"
#include "TestContext.h"
#include "datamgmt/DataOps.h"
#include "results/ui/ResultWindow.h"
#include "roster/ui/RosterEditor.h"
#include "shell/StartupLoad.h"
#include "shell/ui/MainWindow.h"
#include "state/StatusTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QTest>

namespace {

const QSizeF kScreen(15375, 12375);

// The roster, result and result log a class already has ("1年1組.MEM",
// "A.RLT", "ぽとらん.ini"), in CP932 with CR LF.
const QByteArray kOldRoster("\x8E\x52\x93\x63, 1 \r\n\x8D\xB2\x93\xA1, 2 \r\n");
const QByteArray kOldResult = [] {
    QByteArray b("\x8E\x52\x93\x63,1\r\n,0\r\n\x8D\xB2\x93\xA1,2\r\n");
    for (int i = 0; i < 53; ++i)
        b += ",0\r\n";
    return b;
}();
const QByteArray kOldList("OLD.RLT\r\nA.RLT\r\n");

// Every file of a folder with its contents.
QMap<QString, QByteArray> Snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        files.insert(name, name == QLatin1String("filler") ? QByteArray() : FileBytes(dir.filePath(name)));
    return files;
}

// The options start-up would have loaded, as far as the result window reads them.
void ResultOptions(AppState &s)
{
    SetResultWindowOptions(s);
    s.options.setText(Key::StInfoVariant(), QStringLiteral("0"));
    s.StatusDate = QStringLiteral("2007/01/05");
    s.StatusTime = QStringLiteral("午前 09:05");
}

// True when nothing changed in the folder: no file replaced, none left
// behind. Tells what changed when something did.
bool FolderUnchanged(const QString &folder, const QMap<QString, QByteArray> &before)
{
    const QMap<QString, QByteArray> after = Snapshot(folder);
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            qWarning("%s: %s before, %lld bytes after", qPrintable(it.key()),
                     before.contains(it.key()) ? qPrintable(QString::number(before.value(it.key()).size()) + " bytes")
                                               : "none",
                     qlonglong(it.value().size()));
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            qWarning("%s: gone", qPrintable(it.key()));
    }
    return after == before;
}

// Qt 6.4's QSaveFile::commit() does not see a write that failed while its
// buffer was flushed on a full file system: it would rename the short
// temporary file over the old one and report success. The writers flush and
// check first (WriteWholeFile), so a full disk leaves the old file alone.
#define EXPECT_FOLDER_UNCHANGED(folder, before, kind)                                                                 \
    do {                                                                                                              \
        Q_UNUSED(kind);                                                                                               \
        QVERIFY2(FolderUnchanged(folder, before), "the folder changed");                                              \
    } while (false)

RosterEditor *EditorOf(QWidget &w) { return qobject_cast<RosterEditor *>(&w); }

} // namespace

class TestFaults : public QObject {
    Q_OBJECT
public:
    // Before the application object starts any thread.
    static void initMain() { EnterOwnMountNamespace(); }

private slots:
    void saveIntoAFolderThatRefusesIt_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("save");
        for (const auto &[kind, label] :
             {std::pair{SmallFolder::Full, "full"}, std::pair{SmallFolder::ReadOnly, "read-only"}}) {
            for (const char *save : {"roster overwrite", "roster as a new file", "result overwrite", "result log"})
                QTest::addRow("%s, %s", label, save) << int(kind) << QString::fromLatin1(save);
        }
    }
    void saveIntoAFolderThatRefusesIt()
    {
        QFETCH(int, kind);
        QFETCH(QString, save);
        TestContext t;
        SmallFolder folder(t.dataPath(), SmallFolder::Kind(kind));
        if (!folder.prepare())
            QFAIL(qPrintable(folder.why()));
        // The mount hides what the current directory was: enter the mounted one.
        QVERIFY(QDir::setCurrent(t.dataPath()));
        QVERIFY(WriteBytes(t.path("1年1組.MEM"), kOldRoster));
        QVERIFY(WriteBytes(t.path("A.RLT"), kOldResult));
        QVERIFY(WriteBytes(t.path("ぽとらん.ini"), kOldList));
        if (!folder.block())
            QFAIL(qPrintable(folder.why()));
        const QMap<QString, QByteArray> before = Snapshot(t.dataPath());
        QCOMPARE(before.value("1年1組.MEM"), kOldRoster);

        if (save.startsWith("roster")) {
            const bool overwrite = save == "roster overwrite";
            const QString target = t.path(overwrite ? "1年1組.MEM" : "2年1組.MEM");
            t.state.options.setText(Key::OptArr, "1");
            t.state.MemberCount = 2;
            t.state.MemberName[1] = "山田";
            t.state.MemberSex[1] = 1;
            t.state.MemberName[2] = "佐藤";
            t.state.MemberSex[2] = 2;
            t.state.RosterPath = overwrite ? target : QString();
            t.state.RosterFromFile = overwrite ? 1 : 0;
            t.state.RosterModified = overwrite ? 1 : 0;
            RosterEditor ed(t.ctx);
            ed.show();
            ed.nameBox(2)->setText("鈴木");
            ed.tick(2)->setChecked(true);
            if (!overwrite)
                t.dialogs.chooseFile(target);
            t.dialogs.answerOk();
            const RosterSaveOutcome outcome = overwrite ? ed.saveOverwrite() : ed.saveAs();
            EXPECT_FOLDER_UNCHANGED(t.dataPath(), before, kind);
            QCOMPARE(outcome, RosterSaveOutcome::WriteFailed);
            QCOMPARE(t.dialogs.messages.size(), 1);
            const ShownMessage &m = t.dialogs.messages[0];
            QCOMPARE(m.title, QStringLiteral("名簿の保存"));
            QCOMPARE(m.icon, MsgIcon::Error);
            QCOMPARE(m.buttons, MsgButtons::Ok);
            // The reason the system gives follows in brackets.
            const QString head =
                QStringLiteral("名簿ﾌｧｲﾙ「%1」を保存できませんでした。　保存先を確認して下さい。　\n（").arg(target);
            QVERIFY2(m.text.startsWith(head) && m.text.endsWith(QStringLiteral("）"))
                         && m.text.size() > head.size() + 1,
                     qPrintable(m.text));
            QVERIFY(ed.isVisible());
            QCOMPARE(ed.nameBox(2)->text(), QStringLiteral("鈴木"));
            QVERIFY(ed.tick(2)->isChecked());
            // The roster in memory is the one before the save.
            QCOMPARE(t.state.MemberCount, qint16(2));
            QCOMPARE(t.state.MemberName[3], QString());
            QCOMPARE(t.state.MemberSex[2], qint16(2));
            QCOMPARE(t.state.RosterPath, overwrite ? target : QString());
            QVERIFY(!t.main.commandEnabled(MainCommand::Run));
        } else {
            const bool overwrite = save == "result overwrite";
            ResultOptions(t.state);
            t.state.RosterPath = t.path("1年1組.MEM");
            if (overwrite)
                t.state.CurrentResultName = "A.RLT";
            ResultWindow w(t.ctx);
            w.show();
            w.loadResult(ResultFile::SeatsOf({{"鈴木", 1}, {"高橋", 0}}));
            // The log case saves the result outside the program folder, so
            // that only the list file meets the refusing folder.
            const QString elsewhere = t.dir.path() + "/USB";
            QVERIFY(QDir().mkpath(elsewhere));
            if (!overwrite)
                t.dialogs.chooseFile(elsewhere + "/B.RLT");
            t.dialogs.answerOk();
            w.findChild<QAction *>(overwrite ? "mnuFileOverWrite" : "mnuResultSave")->trigger();
            EXPECT_FOLDER_UNCHANGED(t.dataPath(), before, kind);
            QCOMPARE(t.dialogs.messages.size(), 1);
            const ShownMessage &m = t.dialogs.messages[0];
            QCOMPARE(m.text,
                     overwrite
                         ? QStringLiteral("結果ﾌｧｲﾙ「A.RLT」に書き込めませんでした。　保存先を確認して下さい。　")
                         : QStringLiteral(
                             "ぽとらん結果は保存しましたが、結果履歴「ぽとらん.ini」に記録できませんでした。　"));
            QCOMPARE(m.title, QStringLiteral("保存確認"));
            QCOMPARE(m.icon, MsgIcon::Error);
            QVERIFY(w.isVisible());
            QCOMPARE(w.findChild<QPlainTextEdit *>("Text1(0)")->toPlainText(), QStringLiteral("鈴木"));
            QVERIFY(w.findChild<QCheckBox *>("Check1(0)")->isChecked());
            if (!overwrite) {
                QByteArray written("\x97\xE9\x96\xD8,2\r\n\x8D\x82\x8B\xB4,1\r\n");
                for (int i = 0; i < 54; ++i)
                    written += ",0\r\n";
                QCOMPARE(FileBytes(elsewhere + "/B.RLT"), written);
            }
        }
        QVERIFY(t.dialogs.allAnswersUsed());
    }

    // The copy and the backup replace files in a folder of the user's choice:
    // an older backup there must survive a copy that fails.
    void copyAndBackupIntoAFolderThatRefusesThem_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("backup");
        QTest::newRow("full, copy") << int(SmallFolder::Full) << false;
        QTest::newRow("full, backup") << int(SmallFolder::Full) << true;
        QTest::newRow("read-only, copy") << int(SmallFolder::ReadOnly) << false;
        QTest::newRow("read-only, backup") << int(SmallFolder::ReadOnly) << true;
    }
    void copyAndBackupIntoAFolderThatRefusesThem()
    {
        QFETCH(int, kind);
        QFETCH(bool, backup);
        TestContext t;
        QVERIFY(WriteBytes(t.path("1年1組.MEM"), kOldRoster + QByteArray("\x97\xE9\x96\xD8, 1 \r\n")));
        const QString dest = t.dir.path() + "/USB";
        SmallFolder folder(dest, SmallFolder::Kind(kind));
        if (!folder.prepare())
            QFAIL(qPrintable(folder.why()));
        QVERIFY(WriteBytes(dest + "/1年1組.MEM", kOldRoster));
        if (!folder.block())
            QFAIL(qPrintable(folder.why()));
        const QMap<QString, QByteArray> before = Snapshot(dest);

        const DataOps::Result r = backup ? DataOps::BackupKind(t.dataPath(), 0, dest)
                                         : DataOps::CopyDataFile(t.path("1年1組.MEM"), dest + "/1年1組.MEM");
        EXPECT_FOLDER_UNCHANGED(dest, before, kind);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
    }

    void settingsThatCannotBeWrittenLeaveTheProgramWorking_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("full") << int(SmallFolder::Full);
        QTest::newRow("read-only") << int(SmallFolder::ReadOnly);
    }
    void settingsThatCannotBeWrittenLeaveTheProgramWorking()
    {
        QFETCH(int, kind);
        TestContext t;
        const QString config = t.dir.path() + "/config2/POTORAN";
        SmallFolder folder(config, SmallFolder::Kind(kind));
        if (!folder.prepare())
            QFAIL(qPrintable(folder.why()));
        const QString ini = config + "/POTORAN.ini";
        const QByteArray oldSettings(
            "[Config]\nOptArr=1\nOptLogo=0\n\n[CountDown]\nOptWait=0\n\n[FilesHistory]\nRireki(0)=/old/3年2組.MEM\n");
        QVERIFY(WriteBytes(ini, oldSettings));
        if (!folder.block())
            QFAIL(qPrintable(folder.why()));

        SettingsStore store(ini);
        AppContext ctx{.state = t.state,
                       .settings = store,
                       .dialogs = t.dialogs,
                       .clock = t.clock,
                       .help = &t.help,
                       .launcher = &t.launcher,
                       .main = nullptr,
                       .programFolder = t.dataPath(),
                       .modalHook = {}};
        RunStartupSteps(t.state, store, t.dataPath(), kScreen, t.clock, [] { QFAIL("splash with OptLogo 0"); });
        // What the file holds is read, every other key has its default in memory.
        QCOMPARE(t.state.options.text(Key::OptArr), QStringLiteral("1"));
        QCOMPARE(t.state.options.text(Key::OptWait), QStringLiteral("0"));
        QCOMPARE(t.state.Rireki[0], QStringLiteral("/old/3年2組.MEM"));
        QCOMPARE(t.state.options.text(Key::OptLATab), QStringLiteral("3"));
        QCOMPARE(t.state.options.text(Key::Koma(9)), QStringLiteral("TEN.BMP"));

        MainWindow w(ctx);
        int ended = 0;
        w.setEndProgram([&] { ++ended; });
        ctx.main = &w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // A whole roster round: open, change, save; the recent list and the
        // editor's position cannot be stored, and nobody is bothered with it.
        const QString roster = t.path("1年1組.MEM");
        QVERIFY(WriteBytes(roster, kOldRoster));
        t.dialogs.chooseFile(roster);
        t.dialogs.answerOk();
        RosterSaveOutcome outcome = RosterSaveOutcome::NoPath;
        ctx.modalHook = [&](QWidget &window) {
            RosterEditor *ed = EditorOf(window);
            QVERIFY(ed);
            QCOMPARE(ed->nameBox(1)->text(), QStringLiteral("佐藤"));
            ed->nameBox(2)->setText("鈴木");
            outcome = ed->saveOverwrite();
        };
        w.findChild<QAction *>("mnuFileOpen")->trigger();
        QCOMPARE(outcome, RosterSaveOutcome::Saved);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("名簿を修正しました。　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("修正確認"));
        QCOMPARE(FileBytes(roster), kOldRoster + QByteArray("\x97\xE9\x96\xD8, 1 \r\n"));
        QCOMPARE(t.state.Rireki[0], roster);
        QCOMPARE(t.state.Rireki[1], QStringLiteral("/old/3年2組.MEM"));
        QVERIFY(w.findChild<QAction *>("mnuFileGo")->isEnabled());

        // An option changed now holds for the rest of the session.
        ctx.writeOption(Key::OptWait, true);
        QCOMPARE(t.state.options.text(Key::OptWait), QStringLiteral("1"));
        ctx.storeMainPosition(true);

        // The file is as it was.
        QCOMPARE(FileBytes(ini), oldSettings);
        QCOMPARE(ended, 0);
        QVERIFY(t.dialogs.allAnswersUsed());
        w.hide();
    }
};

QTEST_MAIN(TestFaults)
#include "test_faults.moc"
