#include "FileBytes.h"
#include "Fixtures.h"
#include "ScriptedSource.h"
#include "TestContext.h"
#include "engine/ui/CountdownWindow.h"
#include "engine/ui/NumberDialog.h"
#include "engine/ui/RunCommand.h"
#include "record/RecordFile.h"
#include "results/ui/ResultWindow.h"
#include "seating/ui/ConditionsCommands.h"
#include "seating/ui/ConditionsEditor.h"
#include "seating/ui/RegistrantList.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

// A roster of A, B, C, D (B and D female), earlier results all over the seats,
// and the run and conditions commands enabled as the conditions editor leaves them.
void Prepare(TestContext &t)
{
    AppState &st = t.state;
    FourMemberRoster(st);
    for (int s = 1; s <= 56; ++s) {
        st.SeatName[s] = QStringLiteral("old%1").arg(s);
        st.SeatSex[s] = 2;
        st.InitSeatName[s] = QStringLiteral("init%1").arg(s);
        st.InitSeatFlag[s] = 1;
    }
    st.CondName[2] = QStringLiteral("-");
    st.CondSex[2] = 2;
    st.CondName[3] = QStringLiteral("B");
    st.CondSex[3] = 2;
    st.options.setText(Key::OptArr, QStringLiteral("0"));
    st.options.setText(Key::OptArr2, QStringLiteral("0"));
    st.options.setText(Key::OptClm1, QStringLiteral("0"));
    st.options.setText(Key::OptClm2, QStringLiteral("0"));
    st.options.setText(Key::OptClm22, QStringLiteral("0"));
    st.options.setText(Key::OptWait, QStringLiteral("0"));
    st.options.setText(Key::WaitTime, QStringLiteral("2"));
    st.options.setText(Key::OptWsize, QStringLiteral("1"));
    t.main.enabled.insert(MainCommand::Run);
    t.main.enabled.insert(MainCommand::Conditions);
    t.main.log.clear();
}

// Gives one "name/sex" text for each seat, with seat s at list index s - 1: B with sex 2 on seat 3
// becomes "B/2" at index 2, and a cleared seat becomes "/0".
QStringList Seats(const AppState &st)
{
    QStringList out;
    for (int s = 1; s <= 56; ++s)
        out << st.SeatName[s] + QLatin1Char('/') + QString::number(st.SeatSex[s]);
    return out;
}

// Same layout as Seats, but the figure after the slash is InitSeatFlag and not a sex, so the two
// lists differ even for the same seating: "C/1" there is "C/0" here.
QStringList Initial(const AppState &st)
{
    QStringList out;
    for (int s = 1; s <= 56; ++s)
        out << st.InitSeatName[s] + QLatin1Char('/') + QString::number(st.InitSeatFlag[s]);
    return out;
}

// Lists the members in their current roster order, up to MemberCount. A random run reorders the
// roster itself, so this shows whether the draw has taken place.
QStringList RosterOf(const AppState &st)
{
    QStringList out;
    for (int i = 1; i <= st.MemberCount; ++i)
        out << st.MemberName[i] + QLatin1Char('/') + QString::number(st.MemberSex[i]);
    return out;
}

// Fills a list up to the 56 entries that Seats and Initial return. It works on its own copy, so
// the shared expected lists stay short, and a list that already has 56 or more entries comes back
// unchanged.
QStringList Padded(QStringList l, const QString &fill)
{
    while (l.size() < 56)
        l << fill;
    return l;
}

// Drawn D, C, B, A; B is fixed on seat 3 and seat 2 is empty.
const QStringList DrawnSeats{"D/2", "/0", "B/2", "C/1", "A/1"};
// The flag is 1 for the members of sex 2, here D and B, and 0 for the others and for the empty
// seat.
const QStringList DrawnInitial{"D/1", "/0", "B/1", "C/0", "A/0"};

} // namespace

class TestRun : public QObject {
    Q_OBJECT
private slots:
    void randomRun()
    {
        TestContext t;
        Prepare(t);
        ScriptedSource src = ScriptedSource::ForKeys({40, 30, 20, 10});
        QStringList shown;
        t.ctx.modalHook = [&](QWidget &w) {
            shown << w.objectName();
            // The result window reads the finished seating and its initial copy.
            QCOMPARE(Seats(t.state), Padded(DrawnSeats, "/0"));
            QCOMPARE(Initial(t.state), Padded(DrawnInitial, "/0"));
            w.close();
        };
        SeatChangeRun(t.ctx, src);

        QCOMPARE(Seats(t.state), Padded(DrawnSeats, "/0"));
        QCOMPARE(Initial(t.state), Padded(DrawnInitial, "/0"));
        QCOMPARE(RosterOf(t.state), (QStringList{"D/2", "C/1", "B/2", "A/1"}));
        QVERIFY(src.seeded);
        // Seeded with the run's draw number, six digits, which the result
        // window shows.
        QCOMPARE(t.state.DrawNumber.size(), 6);
        QCOMPARE(src.seedValue, t.state.DrawNumber.toULongLong());
        QCOMPARE(src.used, 4);
        QCOMPARE(t.main.statusHistory.value(0), QStringLiteral("ぽとらん実行中！"));
        QVERIFY(!t.main.commandEnabled(MainCommand::Run));
        QVERIFY(!t.main.commandEnabled(MainCommand::Conditions));
        QVERIFY(t.main.commandEnabled(MainCommand::LastResult));
        QCOMPARE(t.main.log.mid(0, 3), (QStringList{"2:0", "3:0", "4:1"}));
        QCOMPARE(int(t.state.CheckFailed), 0);
        QVERIFY(!shown.contains(QStringLiteral("WAIT")));
        QVERIFY(t.dialogs.messages.isEmpty());
        QVERIFY(t.dialogs.unexpected.isEmpty());
    }

    // The countdown comes first; nothing has been drawn while it runs.
    void countdownBeforeDrawing()
    {
        TestContext t;
        Prepare(t);
        t.state.options.setText(Key::OptWait, QStringLiteral("1"));
        ScriptedSource src = ScriptedSource::ForKeys({40, 30, 20, 10});
        QStringList shown;
        int ticks = 0;
        t.ctx.modalHook = [&](QWidget &w) {
            shown << w.objectName();
            if (w.objectName() != QLatin1String("WAIT")) {
                w.close();
                return;
            }
            QCOMPARE(t.main.status, QStringLiteral("ぽとらん実行中！"));
            QCOMPARE(Initial(t.state), Padded({}, "/0"));
            QCOMPARE(t.state.SeatName[1], QStringLiteral("old1"));
            QCOMPARE(RosterOf(t.state), (QStringList{"A/1", "B/2", "C/1", "D/2"}));
            QVERIFY(!src.seeded);
            QCOMPARE(src.used, 0);
            QCOMPARE(w.size(), QSize(800, 600));
            auto &countdown = static_cast<CountdownWindow &>(w);
            QVERIFY(countdown.timer()->isActive());
            while (w.isVisible() && ticks < 20) {
                countdown.tick();
                ++ticks;
            }
        };
        SeatChangeRun(t.ctx, src);
        QCOMPARE(shown.value(0), QStringLiteral("WAIT"));
        QCOMPARE(ticks, 3); // WaitTime 2: two pictures, closed on the third tick
        QCOMPARE(Seats(t.state), Padded(DrawnSeats, "/0"));
        QVERIFY(t.main.commandEnabled(MainCommand::LastResult));
    }

    // Number order keeps the roster order, draws nothing and ignores conditions.
    void numberOrderRun()
    {
        TestContext t;
        Prepare(t);
        t.state.options.setText(Key::OptArr, QStringLiteral("1"));
        t.state.options.setText(Key::OptArr2, QStringLiteral("1"));
        t.state.CondName[3] = QStringLiteral("nobody"); // would refuse a random run
        ScriptedSource src;
        t.ctx.modalHook = [](QWidget &w) { w.close(); };
        SeatChangeRun(t.ctx, src);
        QCOMPARE(Seats(t.state), Padded({"/0", "/0", "/0", "/0", "D/2", "C/1", "B/2", "A/1"}, "/0"));
        QCOMPARE(Initial(t.state), Padded({"/0", "/0", "/0", "/0", "D/1", "C/0", "B/1", "A/0"}, "/0"));
        QCOMPARE(RosterOf(t.state), (QStringList{"A/1", "B/2", "C/1", "D/2"}));
        QVERIFY(!src.seeded);
        QCOMPARE(src.used, 0);
        QVERIFY(!t.main.commandEnabled(MainCommand::Run));
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    // Conditions that no longer fit the roster: a clear message, and nothing
    // changes, not even the countdown starts.
    void refusedRun_data()
    {
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("message");
        QTest::newRow("renamed member")
            << 10 << "E" << 1
            << QStringLiteral(
                   "座席 10 に設定した「E」は名簿に登録されていません。　ぽとらん条件を設定し直して下さい。　");
        QTest::newRow("sex changed")
            << 3 << "B" << 1
            << QStringLiteral(
                   "座席 3 に設定した「B」の性別が名簿と異なります。　ぽとらん条件を設定し直して下さい。　");
        QTest::newRow("fixed twice")
            << 30 << "B" << 2
            << QStringLiteral("「B」が座席 3 と座席 30 に設定されています。　ぽとらん条件を設定し直して下さい。　");
    }
    void refusedRun()
    {
        QFETCH(int, seat);
        QFETCH(QString, name);
        QFETCH(int, sex);
        QFETCH(QString, message);
        TestContext t;
        Prepare(t);
        t.state.options.setText(Key::OptWait, QStringLiteral("1"));
        t.state.CondName[seat] = name;
        t.state.CondSex[seat] = qint16(sex);
        const QStringList seatsBefore = Seats(t.state);
        const QStringList initialBefore = Initial(t.state);
        ScriptedSource src = ScriptedSource::ForKeys({40, 30, 20, 10});
        QStringList shown;
        t.ctx.modalHook = [&](QWidget &w) {
            shown << w.objectName();
            w.close();
        };
        t.dialogs.answerOk();
        SeatChangeRun(t.ctx, src);

        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, message);
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("ぽとらん条件の確認"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Error);
        QCOMPARE(t.dialogs.messages[0].buttons, MsgButtons::Ok);
        QVERIFY(shown.isEmpty());
        QCOMPARE(Seats(t.state), seatsBefore);
        QCOMPARE(Initial(t.state), initialBefore);
        QCOMPARE(RosterOf(t.state), (QStringList{"A/1", "B/2", "C/1", "D/2"}));
        QCOMPARE(src.used, 0);
        QVERIFY(t.main.statusHistory.isEmpty());
        QVERIFY(t.main.log.isEmpty());
        QVERIFY(t.main.commandEnabled(MainCommand::Run));
        QCOMPARE(int(t.state.CheckFailed), 1);
    }

    // The real source, seeded from the clock, seats every member once.
    void realSource()
    {
        TestContext t;
        Prepare(t);
        t.ctx.modalHook = [](QWidget &w) { w.close(); };
        // Without a second argument the run uses its own random source, so only what holds for
        // every draw can be checked: the two conditions, and each member seated exactly once.
        // Sorting the names takes the drawn order out of the comparison.
        SeatChangeRun(t.ctx);
        QCOMPARE(t.state.SeatName[3], QStringLiteral("B"));
        QCOMPARE(t.state.SeatName[2], QString());
        QStringList seated;
        for (int s = 1; s <= 56; ++s)
            if (!t.state.SeatName[s].isEmpty())
                seated << t.state.SeatName[s];
        seated.sort();
        QCOMPARE(seated, (QStringList{"A", "B", "C", "D"}));
    }

    // The conditions editor and its list may stay open while the run is made;
    // the list then follows the drawn order, and a member dropped from it keeps
    // its own sex.
    void openRegistrantListFollowsTheDrawnOrder()
    {
        TestContext t;
        Prepare(t);
        ShowConditionsEditor(t.ctx);
        ConditionsEditor *editor = nullptr;
        // The editor is looked up among the top-level windows. Only a visible one counts, so that
        // a closed editor is not picked up by mistake.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *e = qobject_cast<ConditionsEditor *>(w); e && e->isVisible())
                editor = e;
        QVERIFY(editor);
        RegistrantList *list = editor->registrantList();
        QVERIFY(list);
        QCOMPARE(list->cell(0)->text(), QStringLiteral("A"));

        ScriptedSource src = ScriptedSource::ForKeys({40, 30, 20, 10});
        t.ctx.modalHook = [](QWidget &w) { w.close(); };
        SeatChangeRun(t.ctx, src);
        QCOMPARE(RosterOf(t.state), (QStringList{"D/2", "C/1", "B/2", "A/1"}));

        QStringList shown;
        // Cells count from 0, so cell j shows member j + 1, and a ticked box stands for sex 2.
        for (int j = 0; j < 4; ++j)
            shown << list->cell(j)->text() + QLatin1Char('/') + (list->tick(j)->isChecked() ? "F" : "M");
        QCOMPARE(shown, (QStringList{"D/F", "C/M", "B/F", "A/M"}));

        // Drag cell 1 (C, male) onto seat 10's box.
        QLabel *c = list->cell(1);
        QPlainTextEdit *box = editor->nameBox(9);
        QTest::mousePress(c, Qt::LeftButton, {}, c->rect().center());
        QTest::mouseMove(box, box->rect().center());
        QTest::mouseRelease(box, Qt::LeftButton, {}, box->rect().center());
        QCOMPARE(box->toPlainText(), QStringLiteral("C"));
        QVERIFY(!editor->sexTick(9)->isChecked());
        editor->close();
    }

    // The roster's rules hold in the seating shown, and this run's desk
    // partners are written into the rules file for the next run.
    void runMeetsTheRulesAndRemembersThePartners()
    {
        TestContext t;
        Prepare(t);
        // The rules file belongs to the roster in use: its name is the roster's path with ".RUL"
        // added, so RosterInUse must be set before the run.
        t.state.RosterInUse = t.path(QStringLiteral("1NEN.MEM"));
        const QString rulesFile = t.path(QStringLiteral("1NEN.MEM.RUL"));
        QVERIFY(WriteBytes(rulesFile, "POTORAN-RULES,1\r\nAPART,DESK,\"B\",2,\"C\",1\r\n"));
        // Drawn D, C, B, A puts C on seat 4, beside B (fixed on 3). The two
        // further draws place D, C, A afresh on the seats they hold, 1, 4, 5:
        // 0.0 and 0.0 turn [1 4 5] into [4 5 1].
        ScriptedSource src({39.5 / 999, 29.5 / 999, 19.5 / 999, 9.5 / 999, 0.0, 0.0});
        const QStringList seated{"A/1", "/0", "B/2", "D/2", "C/1"};
        t.ctx.modalHook = [&](QWidget &w) {
            QCOMPARE(Seats(t.state), Padded(seated, "/0"));
            w.close();
        };
        SeatChangeRun(t.ctx, src);
        // Together these two checks say that the run took exactly the six values, no more and no
        // fewer.
        QVERIFY(!src.exhausted);
        QCOMPARE(src.left(), 0);
        QCOMPARE(Seats(t.state), Padded(seated, "/0"));
        QCOMPARE(Initial(t.state), Padded({"A/0", "/0", "B/1", "D/1", "C/0"}, "/0"));
        QCOMPARE(t.state.RulesStatus, QStringLiteral("ルール：すべて満たしています"));
        // The run writes the file anew, adding the two settings lines that the input lacked. Only
        // B on seat 3 and D on seat 4 share a desk; A on 1 and C on 5 sit beside empty seats, so
        // there is a single LAST line.
        QCOMPARE(FileBytes(rulesFile), QByteArray("POTORAN-RULES,1\r\nFRONT-ROWS,1\r\nNEW-PARTNERS,0\r\n"
                                                  "APART,DESK,\"B\",2,\"C\",1\r\nLAST,\"B\",2,\"D\",2\r\n"));
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    // A roster without rules gets no rules file from a run; number order
    // neither reads nor writes one.
    void runWithoutRules()
    {
        TestContext t;
        Prepare(t);
        t.state.RosterInUse = t.path(QStringLiteral("1NEN.MEM"));
        t.state.RulesStatus = QStringLiteral("ルール：すべて満たしています");
        ScriptedSource src = ScriptedSource::ForKeys({40, 30, 20, 10});
        t.ctx.modalHook = [](QWidget &w) { w.close(); };
        SeatChangeRun(t.ctx, src);
        QCOMPARE(Seats(t.state), Padded(DrawnSeats, "/0"));
        QVERIFY(!QFile::exists(t.path(QStringLiteral("1NEN.MEM.RUL"))));
        QCOMPARE(t.state.RulesStatus, QString());

        const QByteArray rules = "POTORAN-RULES,1\r\nAPART,DESK,\"D\",2,\"C\",1\r\n";
        QVERIFY(WriteBytes(t.path(QStringLiteral("1NEN.MEM.RUL")), rules));
        t.state.options.setText(Key::OptArr, QStringLiteral("1"));
        ScriptedSource none;
        SeatChangeRun(t.ctx, none);
        QCOMPARE(none.used, 0);
        QCOMPARE(FileBytes(t.path(QStringLiteral("1NEN.MEM.RUL"))), rules);
        QCOMPARE(t.state.RulesStatus, QString());
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    // A rules file that cannot be read is named; Cancel leaves everything as
    // it was, OK runs without rules and leaves the file alone.
    void unreadableRulesFile()
    {
        TestContext t;
        Prepare(t);
        t.state.options.setText(Key::OptWait, QStringLiteral("1"));
        t.state.RosterInUse = t.path(QStringLiteral("1NEN.MEM"));
        const QByteArray garbage = "POTORAN-RULES,1\r\nFRONT,B,2\r\n";
        QVERIFY(WriteBytes(t.path(QStringLiteral("1NEN.MEM.RUL")), garbage));
        const QStringList seatsBefore = Seats(t.state);
        const QStringList initialBefore = Initial(t.state);
        QStringList shown;
        t.ctx.modalHook = [&](QWidget &w) {
            shown << w.objectName();
            if (w.objectName() == QLatin1String("WAIT"))
                w.hide();
            else
                w.close();
        };
        ScriptedSource src = ScriptedSource::ForKeys({40, 30, 20, 10});
        t.dialogs.answerCancel();
        SeatChangeRun(t.ctx, src);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text,
                 QStringLiteral(
                     "席替えルールのﾌｧｲﾙ「1NEN.MEM.RUL」を読み込めません（2 行目が席替えルールとして読み取れません）。"
                     "　ルールなしで席替えを続けますか？　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("席替えルールの確認"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Question);
        QCOMPARE(t.dialogs.messages[0].buttons, MsgButtons::OkCancel);
        QVERIFY(shown.isEmpty());
        QCOMPARE(src.used, 0);
        QCOMPARE(Seats(t.state), seatsBefore);
        QCOMPARE(Initial(t.state), initialBefore);
        QVERIFY(t.main.statusHistory.isEmpty());
        QVERIFY(t.main.commandEnabled(MainCommand::Run));

        t.dialogs.answerOk();
        SeatChangeRun(t.ctx, src);
        QCOMPARE(t.dialogs.messages.size(), 2);
        QCOMPARE(shown, (QStringList{"WAIT", "RESULT"}));
        QCOMPARE(Seats(t.state), Padded(DrawnSeats, "/0"));
        QCOMPARE(FileBytes(t.path(QStringLiteral("1NEN.MEM.RUL"))), garbage);
        QCOMPARE(t.state.RulesStatus, QString());
    }

    // The class's number: asked for after the checks, a typo named and
    // typed again, shown during the countdown and in the result window, and
    // the seating is the one the number draws for this roster.
    void numberPickedByTheClass()
    {
        TestContext t;
        Prepare(t);
        t.state.options.setText(Key::OptWait, QStringLiteral("1"));
        QStringList shown;
        QString countdownNumber;
        QString panelNumber;
        t.ctx.modalHook = [&](QWidget &w) {
            shown << w.objectName();
            if (auto *ask = qobject_cast<NumberDialog *>(&w)) {
                QCOMPARE(ask->windowTitle(), QStringLiteral("番号を決めて実行"));
                QCOMPARE(t.main.status, QString()); // nothing has started yet
                ask->entryBox()->setText(QStringLiteral("4a2"));
                ask->okButton()->click();
                QCOMPARE(ask->result(), int(QDialog::Rejected)); // still asking
                ask->entryBox()->setText(QStringLiteral("４２"));
                ask->okButton()->click();
                return;
            }
            if (auto *countdown = qobject_cast<CountdownWindow *>(&w)) {
                countdownNumber = countdown->numberLabel()->isVisibleTo(countdown) ? countdown->numberLabel()->text()
                                                                                   : QString();
                for (int i = 0; i < 20 && w.isVisible(); ++i)
                    countdown->tick();
                w.close();
                return;
            }
            if (auto *result = qobject_cast<ResultWindow *>(&w))
                panelNumber = result->numberPanel()->text();
            w.close();
        };
        const Roster before = RosterView::Of(t.state).copy();
        t.dialogs.answerOk();
        NumberedSeatChangeRun(t.ctx);

        QCOMPARE(shown, (QStringList{"BANGOU", "WAIT", "RESULT"}));
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("番号は 0 から 999999 までの数字で入力して下さい。　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("番号入力確認"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Information);
        QCOMPARE(countdownNumber, QStringLiteral("番号：000042"));
        QCOMPARE(panelNumber, QStringLiteral("000042"));
        QCOMPARE(t.state.DrawNumber, QStringLiteral("000042"));
        SeededSource real;
        const AssignResult expected = AssignSeatsNumbered(before, SeatConditions::Of(t.state),
                                                          AssignOptions::FromState(t.state), {}, 42, real);
        QCOMPARE(t.state.SeatName, expected.seating.name);
        QVERIFY(!t.main.commandEnabled(MainCommand::Run));
    }

    // The same number after the roster order changed (the first run leaves
    // the roster in its drawn order; then it is typed in reverse): the same
    // seating every time.
    void sameNumberAfterTheRosterOrderChanged()
    {
        TestContext t;
        Prepare(t);
        t.ctx.modalHook = [&](QWidget &w) {
            if (auto *ask = qobject_cast<NumberDialog *>(&w)) {
                ask->entryBox()->setText(QStringLiteral("731"));
                ask->okButton()->click();
                return;
            }
            w.close();
        };
        NumberedSeatChangeRun(t.ctx);
        const AppState::TextArray first = t.state.SeatName;
        const QStringList drawnOrder = RosterOf(t.state);
        QVERIFY(drawnOrder != (QStringList{"A/1", "B/2", "C/1", "D/2"}));
        NumberedSeatChangeRun(t.ctx);
        QCOMPARE(t.state.SeatName, first);
        std::reverse(t.state.MemberName.begin() + 1, t.state.MemberName.begin() + 5);
        std::reverse(t.state.MemberSex.begin() + 1, t.state.MemberSex.begin() + 5);
        NumberedSeatChangeRun(t.ctx);
        QCOMPARE(t.state.SeatName, first);
        QCOMPARE(t.state.DrawNumber, QStringLiteral("000731"));
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    // Cancelled, the run does not happen; in number order, where nothing is
    // drawn, the command says so and does not ask.
    void numberNotGiven()
    {
        TestContext t;
        Prepare(t);
        t.state.options.setText(Key::OptWait, QStringLiteral("1"));
        const QStringList seatsBefore = Seats(t.state);
        QStringList shown;
        t.ctx.modalHook = [&](QWidget &w) {
            shown << w.objectName();
            w.close();
        };
        NumberedSeatChangeRun(t.ctx);
        QCOMPARE(shown, QStringList{"BANGOU"});
        QCOMPARE(Seats(t.state), seatsBefore);
        QCOMPARE(RosterOf(t.state), (QStringList{"A/1", "B/2", "C/1", "D/2"}));
        QVERIFY(t.main.statusHistory.isEmpty());
        QVERIFY(t.main.commandEnabled(MainCommand::Run));

        t.state.options.setText(Key::OptArr, QStringLiteral("1"));
        t.dialogs.answerOk();
        NumberedSeatChangeRun(t.ctx);
        QCOMPARE(shown, QStringList{"BANGOU"});
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text,
                 QStringLiteral("「番号順」の席替えでは番号を使いません。　ぽとらん 実行(G) で実行して下さい。　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("番号を決めて実行"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Information);
        QCOMPARE(Seats(t.state), seatsBefore);
    }

    // Rules that cannot all be met: the message names the rules and the
    // members, and nothing changes, not even the countdown starts.
    // Two members fixed side by side by the teacher: new partners leaves
    // them out, so the runs after the first are not refused.
    void fixedDeskMatesRunAgain()
    {
        TestContext t;
        Prepare(t);
        t.state.CondName[2] = QStringLiteral("A");
        t.state.CondSex[2] = 1;
        t.state.CondName[1] = QStringLiteral("B");
        t.state.CondSex[1] = 2;
        t.state.CondName[3].clear();
        t.state.CondSex[3] = 0;
        t.state.CondName[4] = QStringLiteral("-"); // C and D on seats 3 and 5
        t.state.RosterInUse = t.path(QStringLiteral("1NEN.MEM"));
        const QString rulesFile = t.path(QStringLiteral("1NEN.MEM.RUL"));
        QVERIFY(WriteBytes(rulesFile, "POTORAN-RULES,1\r\nNEW-PARTNERS,1\r\n"));
        int shown = 0;
        t.ctx.modalHook = [&](QWidget &w) {
            ++shown;
            w.close();
        };
        SeededSource src;
        for (int run = 1; run <= 3; ++run) {
            t.main.enabled.insert(MainCommand::Run);
            SeatChangeRun(t.ctx, src);
            QVERIFY(t.dialogs.messages.isEmpty());
            QCOMPARE(shown, run);
            QCOMPARE(t.state.SeatName[1], QStringLiteral("B"));
            QCOMPARE(t.state.SeatName[2], QStringLiteral("A"));
            QCOMPARE(t.state.RulesStatus, QStringLiteral("ルール：すべて満たしています"));
        }
        QCOMPARE(FileBytes(rulesFile), QByteArray("POTORAN-RULES,1\r\nFRONT-ROWS,1\r\nNEW-PARTNERS,1\r\n"
                                                  "LAST,\"B\",2,\"A\",1\r\n"));
    }

    // The rules of the record read the roster's record: the check before the
    // countdown and the run see its last seating. Nobody keeps a seat of it
    // (B, fixed on seat 3, excepted); with the only other seatings taken
    // away the rule is refused with the member named; a record that cannot
    // be read is named and the rule then does nothing when the teacher
    // answers OK.
    void runKeepsTheRulesOfTheRecord()
    {
        TestContext t;
        Prepare(t);
        t.state.RosterInUse = t.path(QStringLiteral("1NEN.MEM"));
        const QString rulesFile = t.path(QStringLiteral("1NEN.MEM.RUL"));
        QVERIFY(WriteBytes(rulesFile, "POTORAN-RULES,1\r\nNOT-SAME-SEAT,1\r\n"));
        Record::Seating last;
        last.when = QStringLiteral("2027/01/01 08:00");
        last.file = QStringLiteral("a.RLT");
        const QStringList names{"A", "", "B", "C", "D"};
        for (int s = 1; s <= 5; ++s) {
            last.seats[size_t(s - 1)].name = names[s - 1];
            last.seats[size_t(s - 1)].flag = names[s - 1] == "B" || names[s - 1] == "D" ? 1 : 0;
        }
        last.origin = Record::Mark(last.seats);
        QVERIFY(Record::WriteRecord(t.state.RosterInUse, {last}).ok);
        t.ctx.modalHook = [](QWidget &w) { w.close(); };
        SeededSource src;
        for (int run = 0; run < 5; ++run) {
            t.main.enabled.insert(MainCommand::Run);
            SeatChangeRun(t.ctx, src);
            QVERIFY(t.dialogs.messages.isEmpty());
            QCOMPARE(t.state.SeatName[3], QStringLiteral("B"));
            QVERIFY(t.state.SeatName[1] != QLatin1String("A"));
            QVERIFY(t.state.SeatName[4] != QLatin1String("C"));
            QVERIFY(t.state.SeatName[5] != QLatin1String("D"));
            QCOMPARE(t.state.RulesStatus, QStringLiteral("ルール：すべて満たしています"));
        }

        // A and C fixed where they sat: D keeps seat 5.
        t.state.CondName[1] = QStringLiteral("A");
        t.state.CondSex[1] = 1;
        t.state.CondName[4] = QStringLiteral("C");
        t.state.CondSex[4] = 1;
        const QStringList before = Seats(t.state);
        t.main.enabled.insert(MainCommand::Run);
        t.dialogs.answerOk();
        SeatChangeRun(t.ctx, src);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text,
                 QStringLiteral(
                     "席替えルールをすべて満たす座席の組み合わせがありません。　次のルールは同時には満たせません。　"
                     "\n・「D」：前回と同じ座席 5 にしない\n座席の指定か席替えルールを見直して下さい。　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("席替えルールの確認"));
        QCOMPARE(Seats(t.state), before);

        // A record that cannot be read.
        QVERIFY(WriteBytes(t.path(QStringLiteral("1NEN.MEM.REC")), "POTORAN-RECORD,1\r\nSEATING,x\r\n"));
        t.dialogs.messages.clear();
        t.dialogs.answerCancel();
        SeatChangeRun(t.ctx, src);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text,
                 QStringLiteral(
                     "席替えの記録のﾌｧｲﾙ「1NEN.MEM.REC」を読み込めません（2 行目が席替えの記録として読み取れ"
                     "ません）。　席替えの記録を使うルールなしで席替えを続けますか？　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("席替えルールの確認"));
        QCOMPARE(t.dialogs.messages[0].buttons, MsgButtons::OkCancel);
        QCOMPARE(Seats(t.state), before);
        t.dialogs.answerOk();
        SeatChangeRun(t.ctx, src);
        QCOMPARE(t.dialogs.messages.size(), 2);
        QCOMPARE(t.state.SeatName[5], QStringLiteral("D"));
        QCOMPARE(t.state.RulesStatus, QStringLiteral("ルール：すべて満たしています"));
    }

    void rulesThatCannotBeMet()
    {
        TestContext t;
        Prepare(t);
        t.state.options.setText(Key::OptWait, QStringLiteral("1"));
        t.state.RosterInUse = t.path(QStringLiteral("1NEN.MEM"));
        // B is fixed on seat 3 and the members take seats 1, 4 and 5: one of
        // them sits on seat 4, B's desk partner.
        const QByteArray rules = "POTORAN-RULES,1\r\nAPART,DESK,\"B\",2,\"A\",1\r\nAPART,DESK,\"B\",2,\"C\",1\r\n"
                                 "APART,DESK,\"D\",2,\"B\",2\r\n";
        QVERIFY(WriteBytes(t.path(QStringLiteral("1NEN.MEM.RUL")), rules));
        const QStringList seatsBefore = Seats(t.state);
        const QStringList initialBefore = Initial(t.state);
        QStringList shown;
        t.ctx.modalHook = [&](QWidget &w) {
            shown << w.objectName();
            w.close();
        };
        ScriptedSource src = ScriptedSource::ForKeys({40, 30, 20, 10});
        t.dialogs.answerOk();
        SeatChangeRun(t.ctx, src);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text,
                 QStringLiteral(
                     "席替えルールをすべて満たす座席の組み合わせがありません。　次のルールは同時には満たせません。　"
                     "\n・「B」と「A」：隣の席にしない\n・「B」と「C」：隣の席にしない\n・「D」と「B」：隣の席にしない"
                     "\n座席の指定か席替えルールを見直して下さい。　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("席替えルールの確認"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Error);
        QCOMPARE(t.dialogs.messages[0].buttons, MsgButtons::Ok);
        QVERIFY(shown.isEmpty());
        QCOMPARE(src.used, 0);
        QCOMPARE(Seats(t.state), seatsBefore);
        QCOMPARE(Initial(t.state), initialBefore);
        QCOMPARE(RosterOf(t.state), (QStringList{"A/1", "B/2", "C/1", "D/2"}));
        QCOMPARE(FileBytes(t.path(QStringLiteral("1NEN.MEM.RUL"))), rules);
        QVERIFY(t.main.statusHistory.isEmpty());
        QCOMPARE(int(t.state.CheckFailed), 1);
    }

    // A result reopened from the log before the run is not the new seating's
    // file: the result window of the run offers no overwrite of it, and that
    // file keeps its bytes.
    void runForgetsTheReopenedResultFile()
    {
        TestContext t;
        Prepare(t);
        t.state.CurrentResultName = QStringLiteral("2007年1学期.RLT");
        ScriptedSource src = ScriptedSource::ForKeys({40, 30, 20, 10});
        // Starts as true so that the test also fails if the hook never reaches the menu entry, for
        // instance because no result window opened.
        bool overwriteOffered = true;
        t.ctx.modalHook = [&](QWidget &w) {
            QCOMPARE(w.objectName(), QStringLiteral("RESULT"));
            auto *overwrite = w.findChild<QAction *>(QStringLiteral("mnuFileOverWrite"));
            QVERIFY(overwrite);
            overwriteOffered = overwrite->isEnabled();
            w.close();
        };
        SeatChangeRun(t.ctx, src);
        QVERIFY(!overwriteOffered);
        QCOMPARE(t.state.CurrentResultName, QString());
    }
};

QTEST_MAIN(TestRun)
#include "test_run.moc"
