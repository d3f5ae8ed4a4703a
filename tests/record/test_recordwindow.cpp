// The record window: opened for the roster in use, its table and the plan
// of the member chosen, sorting, the window side, the CSV file, printing and
// the import; and a result saved in the result window entering the record.

#include "FileBytes.h"
#include "Fixtures.h"
#include "TestContext.h"
#include "platform/Cp932.h"
#include "record/RecordFile.h"
#include "record/RecordTable.h"
#include "record/ui/RecordCommands.h"
#include "record/ui/RecordWindow.h"
#include "results/ui/ResultWindow.h"
#include "settings/KeyTable.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace {

// A roster of four in memory, read from A.MEM.
void OpenRoster(TestContext &t)
{
    // Plain char literals, hence the conversion with fromUtf8. No name holds a comma here, unlike
    // in test_record.cpp.
    const char *names[] = {"山田", "佐藤", "田中", "鈴木"};
    for (int i = 0; i < 4; ++i) {
        // The member arrays are filled from index 1, so the roster index 0 that the window reports
        // is member 1 here.
        t.state.MemberName[i + 1] = QString::fromUtf8(names[i]);
        t.state.MemberSex[i + 1] = qint16(i == 1 ? 2 : 1);
    }
    t.state.MemberCount = 4;
    t.ctx.writeOption(Key::OptView, false); // the desk at the bottom of the plan
    // The record's path is derived from this one. An empty path means a roster never saved, for
    // which the command shows a message instead of the window.
    t.state.RosterInUse = t.path(QStringLiteral("A.MEM"));
    QVERIFY(WriteBytes(t.state.RosterInUse,
                       Cp932::Encode(QStringLiteral("山田, 1 \r\n佐藤, 2 \r\n田中, 1 \r\n鈴木, 1 \r\n")).bytes));
}

Record::Seating At(const QString &when, const QStringList &entries)
{
    // The mark is that of the seats themselves, as for a result saved without hand edits.
    const ResultSeats s = SeatsFrom(entries);
    return {when, QStringLiteral("R.RLT"), Record::Mark(s), s};
}

// Three seatings: 山田 at seats 1, 8 and 17 (beside 佐藤 twice, 田中 once).
QList<Record::Seating> Three()
{
    // Seats 1, 8 and 17 put 山田 in rows 1, 1 and 3, at positions 1, 8 and 1. Most figures expected
    // below can be counted off from these lines.
    return {At("2027/01/05 09:00", {"1:山田/1", "2:佐藤/2", "49:田中/1", "56:鈴木/1"}),
            At("2027/02/05 09:00", {"8:山田/1", "7:佐藤/2", "9:田中/1", "41:鈴木/1"}),
            At("2027/03/05 09:00", {"17:山田/1", "18:田中/1", "50:佐藤/2", "49:鈴木/1"})};
}

// Reads the cells from the top row down as shown, so the outcome of a sort is visible in the order
// of the list. Each cell of the column must have an item, since item() returns null for one never
// set.
QStringList Column(QTableWidget *table, int column)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << table->item(r, column)->text();
    return out;
}

// Runs the window the command shows, then closes it.
void WithWindow(TestContext &t, const std::function<void(RecordWindow &)> &body)
{
    // Set by the hook, so that a command which shows no window fails the test instead of passing
    // with the body never run.
    bool shown = false;
    // The hook is called while ShowRecordWindow is still running, so the body works on a live
    // window and must not keep the reference. If the window is of another type, QVERIFY leaves the
    // lambda, shown stays false and the last check fails too.
    t.ctx.modalHook = [&](QWidget &w) {
        auto *window = qobject_cast<RecordWindow *>(&w);
        QVERIFY(window);
        shown = true;
        body(*window);
        window->close();
    };
    ShowRecordWindow(t.ctx, nullptr);
    QVERIFY(shown);
}

} // namespace

// The class keeps no state: each test builds its own context, and where a record is needed it
// writes the file before the window is opened.
class TestRecordWindow : public QObject {
    Q_OBJECT
private slots:
    void aRosterNeverSaved()
    {
        TestContext t;
        // Any window at all is an error here, since without a roster file there is no place for a
        // record.
        t.ctx.modalHook = [](QWidget &) { QFAIL("no window without a roster file"); };
        // Answers are queued before the action that asks for them.
        t.dialogs.answerOk();
        ShowRecordWindow(t.ctx, nullptr);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("名簿を保存してから席替えの記録を開いて下さい。　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("席替えの記録"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Information);
    }

    void nothingRecordedYet()
    {
        TestContext t;
        OpenRoster(t);
        WithWindow(t, [&](RecordWindow &w) {
            QCOMPARE(w.objectName(), QStringLiteral("RECORD"));
            QCOMPARE(w.windowTitle(), QStringLiteral("席替えの記録"));
            QCOMPARE(w.headingLabel()->text(),
                     QStringLiteral("名簿「A.MEM」：まだ記録がありません。　結果を保存すると記録されます。"));
            // The members are listed even without a record, with zeros in place of empty cells.
            QCOMPARE(Column(w.table(), Record::Seatings), (QStringList{"0", "0", "0", "0"}));
        });
        // Opening the window makes no file.
        QVERIFY(!QFile::exists(Record::RecordFilePath(t.state.RosterInUse)));
    }

    void tableAndPlanOfAMember()
    {
        TestContext t;
        OpenRoster(t);
        QVERIFY(Record::WriteRecord(t.state.RosterInUse, Three()).ok);
        WithWindow(t, [&](RecordWindow &w) {
            QCOMPARE(w.headingLabel()->text(), QStringLiteral("名簿「A.MEM」：記録 3 回（2027/01/05 ～ 2027/03/05）"));
            QCOMPARE(Column(w.table(), Record::Name), (QStringList{"山田", "佐藤", "田中", "鈴木"}));
            // Rows 1 and 2 count as front, rows 6 and 7 as back. 田中 at seats 49, 9 and 18 has one
            // of each, 鈴木 at 56, 41 and 49 has three at the back.
            QCOMPARE(Column(w.table(), Record::Front), (QStringList{"2", "2", "1", "0"}));
            QCOMPARE(Column(w.table(), Record::Back), (QStringList{"0", "1", "1", "3"}));
            QCOMPARE(Column(w.table(), Record::MostPartner), (QStringList{"佐藤", "山田", "山田", "佐藤"}));
            // The first member is chosen: the plan shows where 山田 sat.
            QCOMPARE(w.chosenMember(), 0);
            QCOMPARE(w.memberLabel()->text(), QStringLiteral("「山田」の座った席"));
            QCOMPARE(w.seatText(1), QStringLiteral("1"));
            QCOMPARE(w.seatCell(1)->accessibleName(), QStringLiteral("座席 1：1 回"));
            // A seat never used shows no figure on the plan, but its accessible name still says 0,
            // so a screen reader is not left with silence.
            QCOMPARE(w.seatText(2), QString());
            QCOMPARE(w.seatCell(2)->accessibleName(), QStringLiteral("座席 2：0 回"));
            // 山田 never sat at a seat twice. The highest count is 1, and the scale uses just its
            // two ends.
            QCOMPARE(w.scaleLabel(0)->text(), QStringLiteral("0 回"));
            QCOMPARE(w.scaleLabel(4)->text(), QStringLiteral("1 回"));
            QCOMPARE(w.partnerList()->count(), 2);
            QCOMPARE(w.partnerList()->item(0)->text(), QStringLiteral("佐藤　2 回"));
            QCOMPARE(w.partnerList()->item(1)->text(), QStringLiteral("田中　1 回"));
            // By keyboard: down the table to 鈴木.
            w.table()->setFocus();
            // Three steps down from row 0 reach row 3, and the choice must follow the keyboard as
            // it would a click.
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(w.table(), Qt::Key_Down);
            QCOMPARE(w.chosenMember(), 3);
            QCOMPARE(w.seatCell(49)->accessibleName(), QStringLiteral("座席 49：1 回"));
            // The plan: one stop of the Tab key, then the arrow keys from desk to
            // desk as drawn (seat 1 bottom right: left of it is seat 2, above it seat 9).
            w.show();
            // Qt reports a focus widget only for the active window, so the checks below would see
            // null without this wait.
            QVERIFY(QTest::qWaitForWindowActive(&w));
            // Focus is given to the widget around the desks, as the Tab key would, and has to
            // arrive at a desk.
            w.seatCell(1)->parentWidget()->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), w.seatCell(1));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
            QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("座席 2：0 回"));
            // One row up adds 8 to the seat number: from seat 2 to seat 10.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            QCOMPARE(QApplication::focusWidget(), w.seatCell(10));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // the front row has nothing in front
            QCOMPARE(QApplication::focusWidget(), w.seatCell(2));
            // Moving over the desks does not change the member: the list is still that of 鈴木, who
            // sat beside 佐藤 once, at seats 49 and 50.
            QCOMPARE(w.partnerList()->item(0)->text(), QStringLiteral("佐藤　1 回"));
            // Sorted by the back rows, most first; the member chosen stays chosen.
            w.descendingTick()->setChecked(true);
            // Setting the index from code does not emit activated, the signal for a choice made by
            // the user, so it is emitted by hand on the next line.
            w.sortChooser()->setCurrentIndex(Record::Back);
            emit w.sortChooser()->activated(Record::Back);
            QCOMPARE(Column(w.table(), Record::Back), (QStringList{"3", "1", "1", "0"}));
            QCOMPARE(w.table()->item(0, Record::Name)->text(), QStringLiteral("鈴木"));
            QCOMPARE(w.table()->item(3, Record::Name)->text(), QStringLiteral("山田"));
            // chosenMember is an index into the roster and not a table row: 鈴木 is now in row 0 but
            // still member 3.
            QCOMPARE(w.chosenMember(), 3);
        });
    }

    void theWindowSideIsASetting()
    {
        TestContext t;
        OpenRoster(t);
        QVERIFY(Record::WriteRecord(t.state.RosterInUse, Three()).ok);
        WithWindow(t, [&](RecordWindow &w) {
            // Desk at the bottom: seat 1's side is on the right.
            QVERIFY(w.windowButton(0)->isChecked());
            // Seat 1's side is the window side, so position 1 counts: seats 1 and 17 for 山田, 49
            // and 9 for 田中, 41 and 49 for 鈴木.
            QCOMPARE(Column(w.table(), Record::Window), (QStringList{"2", "0", "2", "2"}));
            w.windowButton(1)->click();
            // The click recounts the table at once. What was counted as window is now corridor, as
            // the next line confirms.
            QCOMPARE(Column(w.table(), Record::Window), (QStringList{"1", "0", "0", "1"}));
            QCOMPARE(Column(w.table(), Record::Corridor), (QStringList{"2", "0", "2", "2"}));
        });
        // The choice must outlast the window, so it is looked up in the settings after the window
        // has closed.
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Config"), QStringLiteral("OptMado")), QStringLiteral("1"));
        // With the plan turned, the left of the plan is seat 1's side.
        t.ctx.writeOption(Key::OptView, true);
        // Put back by hand, because the click above stored the other side. The setting names a
        // side of the seats, not left or right: with the same value and the plan turned, the other
        // button is the one checked.
        t.ctx.writeOption(Key::OptMado, false);
        WithWindow(t, [&](RecordWindow &w) { QVERIFY(w.windowButton(1)->isChecked()); });
    }

    void savesTheTableAsCsv()
    {
        TestContext t;
        OpenRoster(t);
        QVERIFY(Record::WriteRecord(t.state.RosterInUse, Three()).ok);
        // Chosen without an extension; the file must appear as 記録.CSV.
        t.dialogs.chooseFile(t.path(QStringLiteral("記録")));
        t.dialogs.answerOk();
        WithWindow(t, [&](RecordWindow &w) {
            w.csvButton()->click();
            // Compared inside the body, since figures() belongs to the window.
            QCOMPARE(FileBytes(t.path(QStringLiteral("記録.CSV"))), Record::CsvBytes(w.figures()));
        });
        QCOMPARE(t.dialogs.choosers[0].title, QStringLiteral("席替えの記録の保存"));
        // The proposed name is made from the roster's name without .MEM.
        QCOMPARE(t.dialogs.choosers[0].fileName, QStringLiteral("Aの記録.CSV"));
        QCOMPARE(t.dialogs.messages.last().text, QStringLiteral("席替えの記録を保存しました。　"));
        QVERIFY(FileBytes(t.path(QStringLiteral("記録.CSV")))
                    .startsWith(QByteArray("\xEF\xBB\xBF") + QStringLiteral("氏名,回数,前の席").toUtf8()));
    }

    void printsOnePage()
    {
        TestContext t;
        OpenRoster(t);
        QVERIFY(Record::WriteRecord(t.state.RosterInUse, Three()).ok);
        const QString pdf = t.path(QStringLiteral("record.pdf"));
        // Sends the print job to a PDF, so the outcome can be read back as bytes.
        t.dialogs.printToFile(pdf);
        WithWindow(t, [&](RecordWindow &w) { w.printButton()->click(); });
        const QByteArray bytes = FileBytes(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        // The page tree of a PDF states its number of pages under /Count.
        QVERIFY(bytes.contains("/Count 1"));
        // Cancelled: nothing printed, nothing said.
        t.dialogs.printAnswer(false);
        WithWindow(t, [&](RecordWindow &w) { w.printButton()->click(); });
        // The list covers both runs, so a successful print is silent too.
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    void importsSavedResults()
    {
        TestContext t;
        OpenRoster(t);
        // Two of four names are just enough for k1.RLT, while k2.RLT is refused for its unknown
        // name.
        QVERIFY(
            WriteBytes(t.path(QStringLiteral("k1.RLT")), Cp932::Encode(QStringLiteral("山田,1\r\n佐藤,2\r\n")).bytes));
        QVERIFY(WriteBytes(t.path(QStringLiteral("k2.RLT")), Cp932::Encode(QStringLiteral("高橋,1\r\n")).bytes));
        t.dialogs.answerOk();
        WithWindow(t, [&](RecordWindow &w) {
            w.importButton()->click();
            // Read while the window is still open: the table has to be refreshed by the import,
            // without reopening.
            QCOMPARE(Column(w.table(), Record::Seatings), (QStringList{"1", "1", "0", "0"}));
            // The first 16 characters end right after the count. The dates that follow come from
            // the file's modification time, which changes from run to run.
            QCOMPARE(w.headingLabel()->text().left(16), QStringLiteral("名簿「A.MEM」：記録 1 回"));
        });
        QCOMPARE(t.dialogs.messages[0].text,
                 QStringLiteral(
                     "保存済みの結果 1 件を席替えの記録に取り込みました。　\n\n取り込まなかった結果（1 件）：\n"
                     "「k2.RLT」名簿にない氏名「高橋」があります"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Information);
        QCOMPARE(Record::ReadRecordFile(Record::RecordFilePath(t.state.RosterInUse)).seatings.size(), 1);
    }

    void anUnreadableRecordIsNamed()
    {
        TestContext t;
        OpenRoster(t);
        QVERIFY(WriteBytes(Record::RecordFilePath(t.state.RosterInUse), "junk\r\n"));
        t.dialogs.answerOk();
        // The window opens all the same, with zeros, after the message has named the damaged file.
        WithWindow(t, [&](RecordWindow &w) { QCOMPARE(Column(w.table(), Record::Seatings)[0], QStringLiteral("0")); });
        QCOMPARE(
            t.dialogs.messages[0].text,
            QStringLiteral(
                "席替えの記録のﾌｧｲﾙ「A.MEM.REC」を読み込めません（1 行目が席替えの記録として読み取れません）。　"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Error);
        // Neither opening nor closing the window may overwrite a record that could not be read.
        QCOMPARE(FileBytes(Record::RecordFilePath(t.state.RosterInUse)), QByteArray("junk\r\n"));
    }

    // The result window's save puts the seating into the record, once per seating.
    void aSavedResultEntersTheRecord()
    {
        TestContext t;
        OpenRoster(t);
        // ResultWindow reports a save through this callback, and the test connects it to the
        // record itself. Without the connection, no seating would be entered.
        t.ctx.resultSaved = [&](QWidget *parent, const QString &path, const QString &name) {
            RecordSavedResult(t.ctx, parent, path, name);
        };
        const char *names[] = {"山田", "佐藤", "田中", "鈴木"};
        for (int s = 1; s <= 4; ++s) {
            t.state.SeatName[s] = QString::fromUtf8(names[s - 1]);
            t.state.SeatSex[s] = t.state.MemberSex[s];
            // The initial copy equals the seats shown, as after a run without hand edits. Its flag
            // is 0 or 1 where SeatSex has 1 or 2, so seat 2 gets 1.
            t.state.InitSeatName[s] = t.state.SeatName[s];
            t.state.InitSeatFlag[s] = qint16(s == 2);
        }
        t.clock.set(QDateTime(QDate(2027, 4, 10), QTime(8, 45)));
        // The same seating is saved twice under two names, an hour apart, each time from a new
        // window, so recognising it cannot depend on anything the window remembers.
        for (const char *file : {"k1", "k2"}) {
            ResultWindow w(t.ctx);
            t.dialogs.chooseFile(t.path(QString::fromUtf8(file)));
            t.dialogs.answerOk();
            w.mnuFileNewSave_Click(0);
            t.clock.advanceSecs(3600);
        }
        const Record::RecordRead read = Record::ReadRecordFile(Record::RecordFilePath(t.state.RosterInUse));
        QVERIFY(read.ok());
        QCOMPARE(read.seatings.size(), 1);
        // The date of the first save stays, while the file name is that of the second, with .RLT
        // added to what was chosen.
        QCOMPARE(read.seatings[0].when, QStringLiteral("2027/04/10 08:45"));
        QCOMPARE(read.seatings[0].file, QStringLiteral("k2.RLT"));
        // Index 1 is seat 2, because ResultSeats counts from 0.
        QCOMPARE(read.seatings[0].seats[1], (ResultSeat{QStringLiteral("佐藤"), 1}));
        // The result window's file menu opens the record through the context.
        bool asked = false;
        // Replaced by a flag, so the menu item is tested without opening a record window.
        t.ctx.showRecord = [&](QWidget *) { asked = true; };
        ResultWindow w(t.ctx);
        // Found by object name, so renaming the action breaks this lookup; the check for null
        // comes before its first use.
        QAction *item = w.findChild<QAction *>(QStringLiteral("mnuFileRecord"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("席替えの記録(&Y)..."));
        item->trigger();
        QVERIFY(asked);
    }
};

// Widgets need a QApplication, which this macro sets up before the tests run.
QTEST_MAIN(TestRecordWindow)
#include "test_recordwindow.moc"
