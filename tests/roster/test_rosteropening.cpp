/*
 * Runs the commands that open, reopen and create a roster, and checks what they leave in the
 * program state, the settings store and the recent list. Each test fills a fresh TestContext and
 * queues the chooser and message answers first, because the command then runs straight through.
 * The roster editor appears as a modal window, so a modal hook inspects it and closes it before
 * the command returns. The last test does the same beside an open conditions editor. Refused files
 * matter as much as good ones: they must leave the roster in use and the list as they were.
 */
#include "FileBytes.h"
#include "HostileFiles.h"
#include "TestContext.h"
#include "roster/ui/RosterEditor.h"
#include "seating/ui/ConditionsCommands.h"
#include "seating/ui/ConditionsEditor.h"
#include "seating/ui/RegistrantList.h"
#include "shell/ui/ShellCommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace {

const char *const OpenFailure = "指定した名簿がありません。　存在を確認して下さい。　";
// Differs from OpenFailure only in the space after the first sentence, which is half width here
// and full width there. The texts are compared exactly, so the two constants cannot be merged.
const char *const ReopenFailure = "指定した名簿がありません。 存在を確認して下さい。　";
// For contents that cannot be a roster at all, such as binary data or a giant file. A roster with
// a blank line at its end or with 57 records gets OpenFailure instead.
const char *const NotRoster = "指定したﾌｧｲﾙは名簿として読み込めません。　ﾌｧｲﾙを確認して下さい。　";

// Records what the roster editor showed and closes it by its frame (no hand-over).
struct EditorSpy {
    // Stays 0 when the command ends without opening the editor, which is how the refusal tests
    // prove that nothing was shown.
    int shown = 0;
    QStringList names;
    QList<bool> ticks;
    bool saveEnabled = false;
    // Optional. Runs after the editor's contents have been recorded and before it is closed, so a
    // test can type and save while names, ticks and saveEnabled still tell the state at opening.
    std::function<void(RosterEditor &)> drive;

    // The hook captures this spy by pointer, so the spy has to stay alive and in place while
    // commands run. It must be installed before the command, which does not return until the modal
    // editor has closed.
    void install(TestContext &t)
    {
        t.ctx.modalHook = [this](QWidget &w) {
            auto *editor = qobject_cast<RosterEditor *>(&w);
            QVERIFY(editor);
            QCOMPARE(editor->objectName(), QStringLiteral("TOUROKU"));
            ++shown;
            names.clear();
            ticks.clear();
            // Boxes count from 0 to 55, while the member arrays in the state count from 1: box 0
            // belongs to MemberName[1].
            for (int e = 0; e < 56; ++e) {
                names << editor->nameBox(e)->text();
                ticks << editor->tick(e)->isChecked();
            }
            saveEnabled = editor->findChild<QAction *>(QStringLiteral("mnuFileSave"))->isEnabled();
            if (drive)
                drive(*editor);
            // A save made by drive may already have closed the editor, so only a window that is
            // still open is closed here.
            if (editor->isVisible())
                editor->close();
        };
    }
};

// Reads the recent list back from the settings store, always five entries with empty strings for
// unused places, so it can be compared with MemoryList and with a literal of five.
QStringList StoredList(TestContext &t)
{
    QStringList out;
    for (int i = 0; i < 5; ++i)
        out << t.settings.ReadSetting(QStringLiteral("FilesHistory"), Key::Rireki(i));
    return out;
}

// Writes the same list to the store and to memory. QStringList::value gives an empty string past
// the end, so a short list also clears the remaining places. Tests that need the two to disagree
// change one of them afterwards.
void StoreList(TestContext &t, const QStringList &list)
{
    for (int i = 0; i < 5; ++i) {
        t.settings.WriteSetting(QStringLiteral("FilesHistory"), Key::Rireki(i), list.value(i));
        t.state.Rireki[i] = list.value(i);
    }
}

// The top-level widgets can include an editor that has been closed but not yet deleted, hence the
// visibility check. Returns null when no editor is on screen.
ConditionsEditor *VisibleConditionsEditor()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *e = qobject_cast<ConditionsEditor *>(w); e && e->isVisible())
            return e;
    return nullptr;
}

QStringList MemoryList(TestContext &t)
{
    QStringList out;
    for (const QString &p : t.state.Rireki)
        out << p;
    return out;
}

} // namespace

class TestRosterOpening : public QObject {
    Q_OBJECT
private slots:
    void openFromChooser()
    {
        TestContext t;
        const QString path = t.path(QStringLiteral("2Kumi.MEM"));
        // The bytes are 太郎 and 花子 in code page 932. The number after the comma is the sex: 1
        // leaves the box unticked and 2 ticks it, so the ticks expected below are false, true.
        QVERIFY(WriteBytes(path, "\x91\xBE\x98\x59, 1 \r\n\x89\xD4\x8E\x71, 2 \r\n"));
        StoreList(t, {QStringLiteral("/r/A.MEM"), QStringLiteral("/r/B.MEM"), path, QStringLiteral("/r/D.MEM"),
                      QStringLiteral("/r/E.MEM")});
        // The store, not memory, is what gets reordered.
        t.state.Rireki[0] = QStringLiteral("/stale");
        // Old conditions and seats, to tell what opening clears. The names in CondName and
        // SeatName must go, while CondSex and InitSeatName must keep their values. A new roster
        // differs here: it resets CondSex too.
        t.state.CondName[3] = QStringLiteral("-");
        t.state.CondSex[3] = 2;
        t.state.SeatName[4] = QStringLiteral("x");
        t.state.InitSeatName[5] = QStringLiteral("y");
        t.dialogs.chooseFile(path);
        EditorSpy spy;
        spy.install(t);

        mnuFileOpen(t.ctx);

        QCOMPARE(t.dialogs.choosers.size(), 1);
        const ShownChooser &c = t.dialogs.choosers[0];
        QCOMPARE(c.kind, QStringLiteral("open"));
        QCOMPARE(c.title, QStringLiteral("名簿を開く"));
        QCOMPARE(c.filter, QStringLiteral("名簿ﾌｧｲﾙ(*.MEM)|*.MEM|結果ﾌｧｲﾙ(*.RLT)|*.RLT|すべてのﾌｧｲﾙ(*.*)|*.*"));
        QCOMPARE(c.initialDir, t.dataPath());
        QCOMPARE(c.fileName, QString());
        // The chooser keeps the chosen name for the next command.
        QCOMPARE(t.ctx.mainChooser.fileName, path);

        QCOMPARE(spy.shown, 1);
        // The third, empty name shows that boxes past the two records stay blank.
        QCOMPARE(spy.names.mid(0, 3), (QStringList{"太郎", "花子", ""}));
        QCOMPARE(spy.ticks.mid(0, 2), (QList<bool>{false, true}));
        QVERIFY(spy.saveEnabled);

        QCOMPARE(t.state.MemberCount, qint16(2));
        // Set by merely reading a roster from a file. It goes back to 0 after an overwriting save,
        // as utf8RosterOpensIntactAndSavesAsCp932 checks.
        QCOMPARE(t.state.RosterModified, qint16(1));
        QCOMPARE(t.state.RosterFromFile, qint16(1));
        QCOMPARE(t.state.CondName[3], QString());
        QCOMPARE(t.state.CondSex[3], qint16(2));
        QCOMPARE(t.state.SeatName[4], QString());
        QCOMPARE(t.state.InitSeatName[5], QStringLiteral("y"));
        QCOMPARE(t.state.RosterPath, QString()); // the editor forgets it when it closes

        // The chosen file stood third, so it moves to the front, A and B slip down one place, and
        // D and E stay. The file is not listed twice and nothing falls off the end.
        const QStringList expected{path, QStringLiteral("/r/A.MEM"), QStringLiteral("/r/B.MEM"),
                                   QStringLiteral("/r/D.MEM"), QStringLiteral("/r/E.MEM")};
        QCOMPARE(StoredList(t), expected);
        QCOMPARE(MemoryList(t), expected);
        QCOMPARE(t.state.options.text(Key::Rireki(0)), path);
        QVERIFY(t.main.recentRebuilds >= 1);
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("S_Top")), QStringLiteral("900"));
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("S_Left")), QStringLiteral("1500"));
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    // Paths in the recent list are compared with case: Kumi.mem does not match the listed KUMI.MEM
    // and counts as a new entry. With five places already taken, the last one, E.MEM, drops out.
    void newFileIntoFullListKeepsItsCase()
    {
        TestContext t;
        const QString path = t.path(QStringLiteral("Kumi.mem"));
        QVERIFY(WriteBytes(path, "A, 1 \r\n"));
        StoreList(t, {QStringLiteral("/r/A.MEM"), QStringLiteral("/r/B.MEM"), t.path(QStringLiteral("KUMI.MEM")),
                      QStringLiteral("/r/D.MEM"), QStringLiteral("/r/E.MEM")});
        t.dialogs.chooseFile(path);
        EditorSpy spy;
        spy.install(t);
        mnuFileOpen(t.ctx);
        QCOMPARE(spy.shown, 1);
        QCOMPARE(StoredList(t), (QStringList{path, QStringLiteral("/r/A.MEM"), QStringLiteral("/r/B.MEM"),
                                             t.path(QStringLiteral("KUMI.MEM")), QStringLiteral("/r/D.MEM")}));
    }

    // One chooser object is shared between commands. Opening resets its file name and folder but
    // leaves a title and filter that are already set. The empty path queued here stands for
    // cancelling, which must change neither the roster nor the list.
    void openChooserKeepsTitleLeftByOtherCommands()
    {
        TestContext t;
        t.ctx.mainChooser.title = QStringLiteral("名簿ﾌｧｲﾙを開く");
        t.ctx.mainChooser.filter = QStringLiteral("名簿ﾌｧｲﾙ(*.MEM)|*.MEM|すべてのﾌｧｲﾙ(*.*)|*.*");
        t.ctx.mainChooser.fileName = QStringLiteral("old.MEM");
        t.ctx.mainChooser.initialDir = QStringLiteral("/elsewhere");
        t.dialogs.chooseFile(QString());
        StoreList(t, {QStringLiteral("/r/A.MEM")});
        EditorSpy spy;
        spy.install(t);
        t.state.MemberCount = 1;
        t.state.MemberName[1] = QStringLiteral("keep");
        mnuFileOpen(t.ctx);
        QCOMPARE(spy.shown, 0);
        const ShownChooser &c = t.dialogs.choosers[0];
        QCOMPARE(c.title, QStringLiteral("名簿ﾌｧｲﾙを開く"));
        QCOMPARE(c.filter, QStringLiteral("名簿ﾌｧｲﾙ(*.MEM)|*.MEM|すべてのﾌｧｲﾙ(*.*)|*.*"));
        QCOMPARE(c.fileName, QString());
        QCOMPARE(c.initialDir, t.dataPath());
        QCOMPARE(t.state.RosterPath, QString());
        QCOMPARE(t.state.MemberName[1], QStringLiteral("keep"));
        QCOMPARE(StoredList(t), (QStringList{"/r/A.MEM", "", "", "", ""}));
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("S_Top")), QStringLiteral("900"));
    }

    // The bytes column is either one of the markers below, which openFailures turns into a special
    // file, or the literal contents of bad.MEM.
    void openFailures_data()
    {
        // "<none>": no file, "<dir>": a folder, "<pipe>", "<device>" (a link to
        // one), "<sparse>" (a 600 MB file of nothing)
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray("<none>") << QString::fromUtf8(OpenFailure);
        QTest::newRow("folder") << QByteArray("<dir>") << QString::fromUtf8(OpenFailure);
        QTest::newRow("pipe") << QByteArray("<pipe>") << QString::fromUtf8(OpenFailure);
        QTest::newRow("link to a device") << QByteArray("<device>") << QString::fromUtf8(OpenFailure);
        QTest::newRow("sparse giant") << QByteArray("<sparse>") << QString::fromUtf8(NotRoster);
        QTest::newRow("blank line after last") << QByteArray("A, 1 \r\n\r\n") << QString::fromUtf8(OpenFailure);
        // One record more than the 56 a roster can hold.
        QByteArray many;
        for (int i = 0; i < 57; ++i)
            many += "M" + QByteArray::number(i) + ", 1 \r\n";
        QTest::newRow("57 records") << many << QString::fromUtf8(OpenFailure);
        // The length is given because the data starts with a zero byte: built from the bare
        // literal, the array would end there and be empty.
        QTest::newRow("binary garbage") << QByteArray("\x00\x01\x02\xFF\xFE,\r\n\x7F", 9)
                                        << QString::fromUtf8(NotRoster);
        QTest::newRow("huge") << QByteArray(2 * 1024 * 1024, 'x') << QString::fromUtf8(NotRoster);
    }

    void openFailures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        TestContext t;
        const QString path = t.path(QStringLiteral("bad.MEM"));
        if (bytes == "<dir>")
            QVERIFY(MakeHostile(Hostile::Folder, path));
        else if (bytes == "<pipe>")
            QVERIFY(MakeHostile(Hostile::Pipe, path));
        else if (bytes == "<device>")
            QVERIFY(MakeHostile(Hostile::DeviceLink, path));
        else if (bytes == "<sparse>")
            QVERIFY(MakeHostile(Hostile::SparseGiant, path));
        else if (bytes != "<none>")
            QVERIFY(WriteBytes(path, bytes));
        // bad.MEM is not in this list, so its absence afterwards shows that a refused file is
        // never recorded as recent.
        StoreList(t, {QStringLiteral("/r/A.MEM"), QStringLiteral("/r/B.MEM")});
        t.state.MemberCount = 1;
        t.state.MemberName[1] = QStringLiteral("前の名簿");
        t.state.MemberSex[1] = 2;
        t.state.CondName[1] = QStringLiteral("前の名簿");
        // A successful open sets this to 1, so starting from 0 lets the check at the end notice a
        // command that marked the roster as read before refusing it.
        t.state.RosterFromFile = 0;
        t.dialogs.chooseFile(path);
        t.dialogs.answerOk();
        EditorSpy spy;
        spy.install(t);

        // Reading a pipe can wait for a writer that never comes, and reading a device or a 600 MB
        // file can go on for long, so the refusal has to come without reading them through.
        const bool atOnce = DoneAtOnce({path}, [&] { mnuFileOpen(t.ctx); });
        QVERIFY2(atOnce, "the roster is refused at once");

        QCOMPARE(spy.shown, 0);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, message);
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("名簿の存在確認"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Error);
        QCOMPARE(t.dialogs.messages[0].buttons, MsgButtons::Ok);
        QCOMPARE(StoredList(t), (QStringList{"/r/A.MEM", "/r/B.MEM", "", "", ""}));
        // Nothing of the roster in use is lost.
        QCOMPARE(t.state.MemberCount, qint16(1));
        QCOMPARE(t.state.MemberName[1], QStringLiteral("前の名簿"));
        QCOMPARE(t.state.MemberSex[1], qint16(2));
        QCOMPARE(t.state.CondName[1], QStringLiteral("前の名簿"));
        QCOMPARE(t.state.RosterFromFile, qint16(0));
        QCOMPARE(t.state.RosterPath, QString());
    }

    // k is the place in the recent list counted from 1. Item 1 is already in front, so its order
    // does not change, but the list must still reach the store.
    void reopen_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("item 1 leaves the list and stores it") << 1 << QStringList{"A", "B", "C", "", ""};
        QTest::newRow("item 3 moves to the front") << 3 << QStringList{"C", "A", "B", "", ""};
    }

    void reopen()
    {
        QFETCH(int, k);
        QFETCH(QStringList, expected);
        TestContext t;
        // Each file holds one member named like the file itself, so the first name box tells which
        // file was opened. The sex 2 makes its tick set.
        for (const char *n : {"A", "B", "C"})
            QVERIFY(WriteBytes(t.path(QString::fromLatin1(n)), QByteArray(n) + ", 2 \r\n"));
        const QStringList list{t.path("A"), t.path("B"), t.path("C"), "", ""};
        for (int i = 0; i < 5; ++i)
            t.state.Rireki[i] = list[i]; // memory only: reopening works from the menu's list
        // Start somewhere else, so that finding the data folder as current directory afterwards
        // proves that the command changed to it.
        QDir::setCurrent(QDir::tempPath());
        EditorSpy spy;
        spy.install(t);

        OpenRecentRoster(t.ctx, k);

        QCOMPARE(QDir::currentPath(), t.dataPath());
        QCOMPARE(spy.shown, 1);
        QCOMPARE(spy.names[0], expected[0]);
        QVERIFY(spy.ticks[0]);
        QStringList full;
        // Unused places must remain empty strings instead of becoming paths in the data folder.
        for (const QString &n : expected)
            full << (n.isEmpty() ? QString() : t.path(n));
        QCOMPARE(StoredList(t), full);
        QCOMPARE(MemoryList(t), full);
        QVERIFY(t.main.recentRebuilds >= 1);
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("S_Left")), QStringLiteral("1500"));
        QCOMPARE(t.state.RosterModified, qint16(1));
    }

    // A missing file costs neither its entry nor the order: gone.MEM stays in second place, both
    // in the store and in memory.
    void reopenMissingFileKeepsTheEntry()
    {
        TestContext t;
        StoreList(t, {t.path("A"), t.path("gone.MEM"), t.path("C")});
        QVERIFY(WriteBytes(t.path("A"), "A, 1 \r\n"));
        t.dialogs.answerOk();
        EditorSpy spy;
        spy.install(t);
        OpenRecentRoster(t.ctx, 2);
        QCOMPARE(spy.shown, 0);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, QString::fromUtf8(ReopenFailure));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("名簿の存在確認"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Error);
        QCOMPARE(StoredList(t), (QStringList{t.path("A"), t.path("gone.MEM"), t.path("C"), "", ""}));
        QCOMPARE(MemoryList(t), (QStringList{t.path("A"), t.path("gone.MEM"), t.path("C"), "", ""}));
    }

    // Place 2 exists but is empty, while 0 and 6 lie outside the places 1 to 5. All three are
    // ignored without opening the editor or showing a message.
    void reopenEmptyPlaceDoesNothing()
    {
        TestContext t;
        StoreList(t, {t.path("A")});
        EditorSpy spy;
        spy.install(t);
        OpenRecentRoster(t.ctx, 2);
        OpenRecentRoster(t.ctx, 0);
        OpenRecentRoster(t.ctx, 6);
        QCOMPARE(spy.shown, 0);
        QVERIFY(t.dialogs.messages.isEmpty());
        QCOMPARE(StoredList(t), (QStringList{t.path("A"), "", "", "", ""}));
    }

    // The state is filled with leftovers of an earlier roster first. A new roster must clear names
    // and sexes from the conditions and seats, yet keep InitSeatName and InitSeatFlag.
    void newRoster()
    {
        TestContext t;
        t.state.RosterModified = 1; // left by a roster read earlier
        t.state.RosterFromFile = 1;
        t.state.RosterEmpty = 1;
        t.state.MemberCount = 2;
        t.state.MemberName[1] = QStringLiteral("A");
        t.state.MemberSex[1] = 1;
        t.state.CondName[2] = QStringLiteral("A");
        t.state.CondSex[2] = 1;
        t.state.SeatName[3] = QStringLiteral("A");
        t.state.SeatSex[3] = 1;
        t.state.InitSeatName[3] = QStringLiteral("A");
        t.state.InitSeatFlag[4] = 1;
        t.state.options.setText(Key::OptArr, QStringLiteral("1"));
        EditorSpy spy;
        // Saving a brand-new roster reports a new roster, not a correction.
        spy.drive = [&t](RosterEditor &ed) {
            ed.nameBox(0)->setText(QStringLiteral("B"));
            t.dialogs.chooseFile(t.path(QStringLiteral("new.MEM")));
            t.dialogs.answerOk();
            QCOMPARE(ed.saveAs(), RosterSaveOutcome::Saved);
        };
        spy.install(t);

        mnuFileNew(t.ctx);

        QCOMPARE(spy.shown, 1);
        QCOMPARE(spy.names, QStringList(56, QString()));
        // Overwriting is offered only when a roster came from a file; openFromChooser finds the
        // same action enabled. The new roster is therefore saved through saveAs.
        QVERIFY(!spy.saveEnabled);
        QVERIFY(t.dialogs.choosers.size() == 1 && t.dialogs.choosers[0].kind == QLatin1String("save"));
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("新規に名簿を作成しました。　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("作成確認 "));
        QCOMPARE(t.state.RosterFromFile, qint16(0));
        QCOMPARE(t.state.RosterEmpty, qint16(0));
        QCOMPARE(t.state.CondName[2], QString());
        QCOMPARE(t.state.CondSex[2], qint16(0));
        QCOMPARE(t.state.SeatName[3], QString());
        QCOMPARE(t.state.SeatSex[3], qint16(0));
        QCOMPARE(t.state.InitSeatName[3], QStringLiteral("A"));
        QCOMPARE(t.state.InitSeatFlag[4], qint16(1));
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("S_Top")), QStringLiteral("900"));
        // An unticked member is written with sex 1, and the 55 blank entries write no lines.
        QCOMPARE(FileBytes(t.path(QStringLiteral("new.MEM"))), QByteArray("B, 1 \r\n"));
    }

    // The input is UTF-8 with bare line feeds and no blanks round the number. Saving must
    // normalise all of it: code page 932, a blank on either side of the number, and CRLF line
    // ends.
    void utf8RosterOpensIntactAndSavesAsCp932()
    {
        TestContext t;
        const QString path = t.path(QStringLiteral("utf8.MEM"));
        QVERIFY(WriteBytes(path, "\xE5\xA4\xAA\xE9\x83\x8E,1\n\xE8\x8A\xB1\xE5\xAD\x90,2\n"));
        t.dialogs.chooseFile(path);
        t.state.options.setText(Key::OptArr, QStringLiteral("1"));
        EditorSpy spy;
        spy.drive = [&t](RosterEditor &ed) {
            // Queued inside drive because the only message expected is the confirmation of the
            // save. Opening the file itself must not ask anything.
            t.dialogs.answerOk();
            QCOMPARE(ed.saveOverwrite(), RosterSaveOutcome::Saved);
        };
        spy.install(t);
        mnuFileOpen(t.ctx);
        QCOMPARE(spy.names.mid(0, 2), (QStringList{"太郎", "花子"}));
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("名簿を修正しました。　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("修正確認"));
        QCOMPARE(FileBytes(path), QByteArray("\x91\xBE\x98\x59, 1 \r\n\x89\xD4\x8E\x71, 2 \r\n"));
        QCOMPARE(t.state.RosterModified, qint16(0));
    }
    // A roster opened while the conditions editor is open replaces the roster and
    // clears the conditions; the editor and its list must not go on showing the
    // old class.
    void rosterOpenedBesideConditionsEditor_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("listCell0"); // "" = no editor open afterwards
        QTest::addColumn<QString>("seat1");
        QTest::newRow("chooser") << "open"
                                 << "花子"
                                 << "";
        QTest::newRow("recent list") << "recent"
                                     << "花子"
                                     << "";
        QTest::newRow("new roster, discarded") << "new"
                                               << ""
                                               << "";
        // A failed read must not touch the open editor, so 太郎 is still both in the list and on the
        // seat.
        QTest::newRow("unreadable file keeps the old editor") << "broken"
                                                              << "太郎"
                                                              << "太郎";
    }
    void rosterOpenedBesideConditionsEditor()
    {
        QFETCH(QString, how);
        QFETCH(QString, listCell0);
        QFETCH(QString, seat1);
        TestContext t;
        t.ctx.writeOption(Key::OptArr, QStringLiteral("0"));
        t.state.MemberCount = 1;
        t.state.MemberName[1] = QStringLiteral("太郎");
        t.state.MemberSex[1] = 1;
        ShowConditionsEditor(t.ctx);
        // QPointer becomes null by itself when the editor is deleted, so the checks below can ask
        // for the old window without touching freed memory.
        QPointer<ConditionsEditor> old = VisibleConditionsEditor();
        QVERIFY(old);
        QCOMPARE(old->registrantList()->cell(0)->text(), QStringLiteral("太郎"));
        // Puts 太郎 on the first seat, so that a cleared seat can be told from one left as it was.
        old->dropMember(0, QStringLiteral("太郎"), 1);

        const QString path = t.path(QStringLiteral("B.MEM"));
        // The broken variant ends after the name, with no comma, sex or line end; the good one
        // holds 花子 as a girl.
        QVERIFY(WriteBytes(path, how == QLatin1String("broken") ? QByteArray("\x89\xD4\x8E\x71") // cut short
                                                                : QByteArray("\x89\xD4\x8E\x71, 2 \r\n")));
        // Leaves the editor through its own menu item instead of the window frame, and closes it
        // by the frame only if it is still open.
        t.ctx.modalHook = [&t](QWidget &w) {
            auto *editor = qobject_cast<RosterEditor *>(&w);
            QVERIFY(editor);
            editor->findChild<QAction *>(QStringLiteral("mnuFileEnd"))->trigger();
            if (editor->isVisible())
                editor->close();
        };
        if (how == QLatin1String("open") || how == QLatin1String("broken")) {
            t.dialogs.chooseFile(path);
            if (how == QLatin1String("broken"))
                t.dialogs.answerOk(); // the read failure
            mnuFileOpen(t.ctx);
        } else if (how == QLatin1String("recent")) {
            t.state.Rireki[0] = path;
            OpenRecentRoster(t.ctx, 1);
        } else {
            t.dialogs.answerOk(); // 新規名簿を取消してよろしいですか？
            mnuFileNew(t.ctx);
            QCOMPARE(t.dialogs.messages.last().text, QStringLiteral("新規名簿を取消してよろしいですか？　"));
        }

        ConditionsEditor *now = VisibleConditionsEditor();
        if (listCell0.isEmpty()) {
            QVERIFY(!now);
            // Deletion may wait for the event loop, so the check keeps processing events until the
            // pointer is null or the time runs out.
            QTRY_VERIFY(old.isNull());
            return;
        }
        QVERIFY(now);
        // The same window must survive only a failed read. After a successful one the visible
        // editor has to be another object, so refreshing the old one in place would fail here.
        QCOMPARE(now == old.data(), how == QLatin1String("broken"));
        QCOMPARE(now->registrantList()->cell(0)->text(), listCell0);
        QCOMPARE(now->nameBox(0)->toPlainText(), seat1);
        // Closed by hand so that the window does not stay visible and get picked up by
        // VisibleConditionsEditor in the next row.
        now->close();
    }
};

// Real windows are created here, so the test needs the QApplication this macro sets up.
QTEST_MAIN(TestRosterOpening)
#include "test_rosteropening.moc"
