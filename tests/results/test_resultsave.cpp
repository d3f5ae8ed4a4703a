// The result save behind its host: what it asks of the window, in which order,
// and the outcome of each path, without a window.

#include "FileBytes.h"
#include "Fixtures.h"
#include "TestContext.h"
#include "results/ResultSave.h"

#include <QDir>
#include <QTest>

namespace {

// Both void calls write to one list, so comparing it checks their order as well as whether they
// happened. workingCopy() returns the seats by value, so nothing done to the returned copy can
// change the fixture.
class FakeHost : public ResultSaveHost {
public:
    ResultSeats seats;
    FileChooser chooser{QStringLiteral("ぽとらん結果の保存"), QStringLiteral("結果ﾌｧｲﾙ(*.RLT)|*.RLT"), QString(),
                        QString()};
    QStringList calls;
    ResultSeats workingCopy() const override { return seats; }
    QWidget *dialogParent() override { return nullptr; }
    FileChooser &saveChooser() override { return chooser; }
    void storeWindow() override { calls << QStringLiteral("store"); }
    void closeWindow() override { calls << QStringLiteral("close"); }
};

// The whole file of a result with 山田 on seat 1 and every other seat empty.
QByteArray SavedBytes()
{
    // The name is in Shift_JIS: 山 is 8E 52 and 田 is 93 63. The number after the comma is the
    // seat's flag plus one, so {山田, 0} gives 1, while a seat without a name gives 0.
    QByteArray bytes("\x8E\x52\x93\x63,1\r\n");
    // Seats 2 to 56 add 55 lines, so the file has 56 lines however few seats are taken, and a
    // line's position tells its seat number.
    for (int s = 2; s <= 56; ++s)
        bytes += ",0\r\n";
    return bytes;
}

} // namespace

class TestResultSave : public QObject {
    Q_OBJECT
private slots:
    void outcomes_data()
    {
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<QString>("current"); // CurrentResultName
        QTest::addColumn<QString>("chosen");  // the chooser's answer, "" cancels
        QTest::addColumn<QString>("seat1");   // the first seat's name
        QTest::addColumn<QString>(
            "list"); // what stands as ぽとらん.ini: "" nothing, "folder", "link out" (to notes.txt outside)
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("message");

        // The store call is expected even when the chooser is cancelled or the name refused.
        // Closing is expected for Saved alone, so after the other outcomes the user still has the
        // window and its seating.
        const QStringList storeOnly{QStringLiteral("store")};
        const QStringList storeClose{QStringLiteral("store"), QStringLiteral("close")};
        QTest::newRow("overwrite") << true << "A.RLT"
                                   << ""
                                   << "山田"
                                   << "" << int(ResultSaveOutcome::Saved) << storeClose
                                   << "ぽとらん結果を保存しました。　";
        QTest::newRow("overwrite without a result") << true << ""
                                                    << ""
                                                    << "山田"
                                                    << "" << int(ResultSaveOutcome::NoName) << storeOnly << "";
        QTest::newRow("chooser cancelled") << false << ""
                                           << ""
                                           << "山田"
                                           << "" << int(ResultSaveOutcome::NoName) << storeOnly << "";
        QTest::newRow("name refused by the log")
            << false << ""
            << "a,b.RLT"
            << "山田"
            << "" << int(ResultSaveOutcome::NameRefused) << storeOnly
            << "ﾌｧｲﾙ名「a,b.RLT」には「,」が含まれているため、結果履歴に記録できません。　別の名前を付けて下さい。　";
        // A seat takes one line of the result file, so a line break inside a name would push the
        // following seats out of place. The message counts seats from 1, though the name sits at
        // index 0.
        QTest::newRow("seat not encodable")
            << false << ""
            << "B.RLT"
            << "a\nb"
            << "" << int(ResultSaveOutcome::NotEncodable) << storeOnly
            << "座席 1 の名前に改行が含まれているため、ぽとらん結果を保存できません。　"
               "改行を取り除いて下さい。　";
        QTest::newRow("log not writable")
            << false << ""
            << "B.RLT"
            << "山田"
            << "folder" << int(ResultSaveOutcome::LogFailed) << storeOnly
            << "ぽとらん結果は保存しましたが、結果履歴「ぽとらん.ini」に記録できませんでした。　";
        // Someone's link in a shared class folder: the teacher's file is not
        // rewritten as a list file.
        QTest::newRow("log links out of the folder")
            << false << ""
            << "B.RLT"
            << "山田"
            << "link out" << int(ResultSaveOutcome::LogFailed) << storeOnly
            << "ぽとらん結果は保存しましたが、結果履歴「ぽとらん.ini」に記録できませんでした。　";
    }
    void outcomes()
    {
        QFETCH(bool, overwrite);
        QFETCH(QString, current);
        QFETCH(QString, chosen);
        QFETCH(QString, seat1);
        QFETCH(QString, list);
        QFETCH(int, outcome);
        QFETCH(QStringList, calls);
        QFETCH(QString, message);

        TestContext t;
        FakeHost host;
        host.seats[0] = {seat1, 0};
        t.state.CurrentResultName = current;
        const QString notes = t.dir.filePath(QStringLiteral("notes.txt"));
        const QByteArray notesBytes("1. the teacher's own notes\r\n2. more of them\r\n");
        // Written for every row, not just the link row, so the comparison at the end holds for all
        // of them. In the link row it shows that the log was not written through the link.
        QVERIFY(WriteBytes(notes, notesBytes));
        if (list == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(t.path("ぽとらん.ini")));
        else if (list == QLatin1String("link out"))
            QVERIFY(QFile::link(notes, t.path("ぽとらん.ini")));
        // Answers are queued only for the dialogs a row expects, and allAnswersUsed() at the end
        // then shows that each one was asked for. An empty `chosen` queues a null string, which
        // stands for a cancelled chooser.
        if (!overwrite)
            t.dialogs.chooseFile(chosen.isEmpty() ? QString() : t.path(chosen));
        if (!message.isEmpty())
            t.dialogs.answerOk();

        QCOMPARE(int(SaveResult(t.ctx, host, overwrite)), outcome);
        QCOMPARE(host.calls, calls);
        if (message.isEmpty()) {
            QVERIFY(t.dialogs.messages.isEmpty());
        } else {
            QCOMPARE(t.dialogs.messages.size(), 1);
            QCOMPARE(t.dialogs.messages[0].text, message);
            QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("保存確認"));
        }
        // The one Saved row overwrites A.RLT, so the log's content can be a literal: there was no
        // log before, and now it holds that single name.
        if (outcome == int(ResultSaveOutcome::Saved)) {
            QCOMPARE(FileBytes(t.path(current)), SavedBytes());
            QCOMPARE(FileBytes(t.path("ぽとらん.ini")), QByteArray("A.RLT\r\n"));
        }
        // The seats have to be checked before the file is created, or an empty or partial result
        // would be left under the chosen name. A failed log, by contrast, leaves a complete result
        // file behind.
        if (outcome == int(ResultSaveOutcome::NotEncodable))
            QVERIFY(!QFile::exists(t.path(chosen)));
        if (outcome == int(ResultSaveOutcome::LogFailed))
            QCOMPARE(FileBytes(t.path(chosen)), SavedBytes());
        QCOMPARE(FileBytes(notes), notesBytes);
        QVERIFY(t.dialogs.allAnswersUsed());
    }

    // The partners new partners remembers are those of the seating as the
    // class gets it: the result as saved, when it is this roster's seating.
    void partnersTheClassGot_data()
    {
        QTest::addColumn<QString>("optArr");
        QTest::addColumn<QString>("current"); // "" saved under a new name, else overwritten
        QTest::addColumn<QString>("seat2");   // the name on seat 2 (B is the roster's)
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<QByteArray>("after");
        const QByteArray rules = "POTORAN-RULES,1\r\nNEW-PARTNERS,1\r\nLAST,\"A\",1,\"C\",1\r\n";
        // A and B sit on seats 1 and 2, C and D on 11 and 12, which gives the pairs A-B and C-D;
        // the old pair A-C is gone. The number after a name is the flag plus one: A has 0 and gets
        // 1, B has 1 and gets 2. The file is written anew, so a FRONT-ROWS line appears that the
        // input lacks.
        const QByteArray remembered = "POTORAN-RULES,1\r\nFRONT-ROWS,1\r\nNEW-PARTNERS,1\r\n"
                                      "LAST,\"A\",1,\"B\",2\r\nLAST,\"C\",1,\"D\",2\r\n";
        const QByteArray lastOnly = "POTORAN-RULES,1\r\nLAST,\"A\",1,\"C\",1\r\n";
        QTest::newRow("the run's result, edited and saved") << "0"
                                                            << ""
                                                            << "B" << rules << remembered;
        QTest::newRow("a reopened result overwritten") << "1"
                                                       << "A.RLT"
                                                       << "B" << rules << remembered;
        // Differs from the row above only in having no current name. OptArr 1 keeps a result saved
        // under a new name from being remembered, but not one that is overwritten.
        QTest::newRow("a number-order result") << "1"
                                               << ""
                                               << "B" << rules << rules;
        QTest::newRow("another class's result") << "0"
                                                << ""
                                                << "X" << rules << rules;
        QTest::newRow("no rule set") << "0"
                                     << ""
                                     << "B" << lastOnly << lastOnly;
    }
    void partnersTheClassGot()
    {
        QFETCH(QString, optArr);
        QFETCH(QString, current);
        QFETCH(QString, seat2);
        QFETCH(QByteArray, rules);
        QFETCH(QByteArray, after);
        TestContext t;
        AppState &st = t.state;
        FourMemberRoster(st);
        st.options.setText(Key::OptArr, optArr);
        // The rule file's name is the whole roster path with .RUL appended: 1NEN.MEM.RUL, not
        // 1NEN.RUL.
        st.RosterInUse = t.path("1NEN.MEM");
        st.CurrentResultName = current;
        QVERIFY(WriteBytes(t.path("1NEN.MEM.RUL"), rules));
        FakeHost host;
        host.seats[0] = {QStringLiteral("A"), 0};
        host.seats[1] = {seat2, 1};
        host.seats[10] = {QStringLiteral("C"), 0};
        host.seats[11] = {QStringLiteral("D"), 1};
        if (current.isEmpty())
            t.dialogs.chooseFile(t.path("B.RLT"));
        t.dialogs.answerOk();
        QCOMPARE(SaveResult(t.ctx, host, !current.isEmpty()), ResultSaveOutcome::Saved);
        QCOMPARE(FileBytes(t.path("1NEN.MEM.RUL")), after);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QVERIFY(t.dialogs.allAnswersUsed());
    }

    // Names near the folder's limit: one that fits saves again and again
    // (the temporary file's name is short); one too long is refused before
    // anything is written.
    void longNames_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::newRow("245 bytes") << 245;
        QTest::newRow("250 bytes") << 250;
        QTest::newRow("255 bytes") << 255;
        QTest::newRow("256 bytes") << 256;
    }
    void longNames()
    {
        QFETCH(int, bytes);
        TestContext t;
        FakeHost host;
        host.seats[0] = {QStringLiteral("山田"), 0};
        // The name is pure ASCII, so characters equal bytes: for 255, 251 letters and the 4 of
        // ".RLT".
        const QString name = QString(bytes - 4, QLatin1Char('a')) + QStringLiteral(".RLT");
        // Rounds two and three meet the file the first one left. One OK is queued per round, for
        // the closing message, so an extra question about overwriting would upset the count of
        // answers.
        for (int i = 0; i < 3; ++i) {
            t.dialogs.chooseFile(t.path(name));
            t.dialogs.answerOk();
            const ResultSaveOutcome outcome = SaveResult(t.ctx, host, false);
            if (bytes > 255) {
                QCOMPARE(int(outcome), int(ResultSaveOutcome::NameRefused));
                QCOMPARE(t.dialogs.messages.last().text,
                         QStringLiteral("ﾌｧｲﾙ名「") + name
                             + QStringLiteral("」は長すぎるため保存できません（このフォルダでは 255 バイトまで）。　"
                                              "別の名前を付けて下さい。　"));
                QCOMPARE(t.dialogs.messages.last().title, QStringLiteral("保存確認"));
            } else {
                QCOMPARE(int(outcome), int(ResultSaveOutcome::Saved));
                QCOMPARE(t.dialogs.messages.last().text, QStringLiteral("ぽとらん結果を保存しました。　"));
                QCOMPARE(FileBytes(t.path(name)), SavedBytes());
            }
        }
        // Hidden files are listed too, so a leftover temporary file with a leading dot would show
        // up. Three saves log the name three times but leave just the result and the log.
        const QStringList left = QDir(t.dataPath()).entryList(QDir::Files | QDir::Hidden);
        if (bytes > 255)
            QVERIFY(left.isEmpty());
        else
            QCOMPARE(left, (QStringList{name, QStringLiteral("ぽとらん.ini")}));
        QVERIFY(t.dialogs.allAnswersUsed());
    }
};

// Runs on a QCoreApplication, where no widget can be created; the host's null dialog parent fits
// that.
QTEST_GUILESS_MAIN(TestResultSave)
#include "test_resultsave.moc"
