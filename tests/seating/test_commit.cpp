/*
 * Runs CommitConditions on seat conditions entered in an editor and checks the messages, the
 * success flag and the stored names and sex codes. Input builds each case from short roster
 * strings, placed names and empty seats. The table in cases_data feeds cases, which looks up the
 * expected messages by number through Msg. The remaining slots fill the stored conditions
 * beforehand, to show which of them a commit rewrites and which it leaves. Together they fix the
 * order of the steps: names first, then the seat pattern, then the empty seats.
 */
#include "seating/ConditionCommit.h"

#include <QTest>

namespace {

// The six messages, written out as the user sees them.
CommitMessage Msg(int n)
{
    // Numbers 1 to 5 are the errors; 6, like any other number, gives the success message.
    switch (n) {
    case 1:
        return {QStringLiteral("登録者以外の氏名か、登録者に不整合な性別を条件として設定しようとしました。\u3000"),
                QStringLiteral("設定者・性別確認"), MsgIcon::Error};
    case 2:
        return {QStringLiteral("同じ氏名を条件として設定しようとしました。\u3000"), QStringLiteral("設定者重複"),
                MsgIcon::Error};
    case 3:
        return {QStringLiteral("女性を男性の座席に設定しようとしました。\u3000"), QStringLiteral("男女座席の確認"),
                MsgIcon::Error};
    case 4:
        return {QStringLiteral("男性を女性の座席に設定しようとしました。\u3000"), QStringLiteral("男女座席の確認"),
                MsgIcon::Error};
    case 5:
        return {QStringLiteral(
                    "登録者数と空座席数の関係に矛盾があるか、\r\r指定座席に空座席を設定しようとしました。\u3000"),
                QStringLiteral("設定確認"), MsgIcon::Error};
    default:
        return {QStringLiteral("ぽとらん条件を設定しました。\u3000"), QStringLiteral("設定確認"),
                MsgIcon::Information};
    }
}

// A seat as the user left it in the editor: name, M/F tick.
struct Placed {
    // Counted from 1 to 56, and used directly as the index into the box arrays.
    int seat;
    QString name;
    // 0 is an unticked box and stands for male, 1 a ticked one for female, whereas the roster's
    // codes are 1 and 2. So 鈴木花子:2 passes with 1 and is refused with 0.
    int mf;
};

// Roster "name:sex" entries; the five members used by most cases.
QStringList Standard()
{
    return {QStringLiteral("山田太郎:1"), QStringLiteral("鈴木花子:2"), QStringLiteral("佐藤次郎:1"),
            QStringLiteral("高橋和子:2"), QStringLiteral("ABC:1")};
}

// The defaults leave the pattern check off. Names and empty ticks are set independently, so a case
// can put both on one seat to provoke the conflict.
CommitInput Input(const QStringList &roster, const QList<Placed> &placed, const QList<int> &empties,
                  const QString &clm1 = QStringLiteral("0"), const QString &clm2 = QStringLiteral("0"),
                  const QString &clm22 = QStringLiteral("0"))
{
    CommitInput in;
    in.memberCount = int(roster.size());
    for (int i = 0; i < roster.size(); ++i) {
        // Splits at the last colon: in 山田太郎:1 it is at position 4, so the name is the first four
        // characters and the code is what follows it.
        const int colon = int(roster[i].lastIndexOf(QLatin1Char(':')));
        // Members are stored from slot 1, while the roster list starts at 0.
        in.memberName[i + 1] = roster[i].left(colon);
        in.memberSex[i + 1] = qint16(roster[i].mid(colon + 1).toInt());
    }
    for (const Placed &p : placed) {
        in.boxName[p.seat] = p.name;
        in.boxMF[p.seat] = p.mf;
    }
    for (int s : empties)
        in.boxEmpty[s] = 1;
    in.optClm1 = clm1;
    in.optClm2 = clm2;
    in.optClm22 = clm22;
    return in;
}

QStringList Members(int n)
{
    // The code is i % 2 + 1, so 生徒1 gets 2 and 生徒2 gets 1.
    QStringList r;
    for (int i = 1; i <= n; ++i)
        r << QStringLiteral("生徒%1:%2").arg(i).arg(i % 2 + 1);
    return r;
}

} // namespace

// Lets the data table carry a CommitInput as a column. The macro belongs at global scope, ahead of
// its first use in addColumn.
Q_DECLARE_METATYPE(CommitInput)

class TestCommit : public QObject {
    Q_OBJECT
private slots:
    void cases_data()
    {
        QTest::addColumn<CommitInput>("in");
        // Holds numbers for Msg, in the order the messages must appear.
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<bool>("success");

        const QString t = QStringLiteral("山田太郎");
        const QString h = QStringLiteral("鈴木花子");
        const QString j = QStringLiteral("佐藤次郎");
        QTest::newRow("empty editor") << Input(Standard(), {}, {}) << QList<int>{6} << true;
        QTest::newRow("exact names") << Input(Standard(), {{3, t, 0}, {20, h, 1}}, {}) << QList<int>{6} << true;
        // Names are matched exactly: this row and the next three show that blanks, character width
        // and letter case are not evened out.
        QTest::newRow("extra blank") << Input(Standard(), {{3, t + QStringLiteral(" "), 0}}, {}) << QList<int>{1}
                                     << false;
        QTest::newRow("ideographic blank inside")
            << Input(Standard(), {{3, QStringLiteral("山田\u3000太郎"), 0}}, {}) << QList<int>{1} << false;
        QTest::newRow("other width") << Input(Standard(), {{3, QStringLiteral("ＡＢＣ"), 0}}, {}) << QList<int>{1}
                                     << false;
        QTest::newRow("other case") << Input(Standard(), {{3, QStringLiteral("abc"), 0}}, {}) << QList<int>{1}
                                    << false;
        QTest::newRow("not a member") << Input(Standard(), {{3, QStringLiteral("田中"), 0}}, {}) << QList<int>{1}
                                      << false;
        QTest::newRow("female on unticked box") << Input(Standard(), {{3, h, 0}}, {}) << QList<int>{1} << false;
        QTest::newRow("male on ticked box") << Input(Standard(), {{3, t, 1}}, {}) << QList<int>{1} << false;
        // When two members share a name, the first one in the roster decides the sex. Here that is
        // code 1, so the ticked box fails, and the unticked one in the next row passes.
        QTest::newRow("same name twice, first is male: ticked fails")
            << Input({QStringLiteral("同名:1"), QStringLiteral("同名:2")}, {{1, QStringLiteral("同名"), 1}}, {})
            << QList<int>{1} << false;
        QTest::newRow("same name twice, first is male: unticked passes")
            << Input({QStringLiteral("同名:1"), QStringLiteral("同名:2")}, {{1, QStringLiteral("同名"), 0}}, {})
            << QList<int>{6} << true;
        QTest::newRow("same member on 5 and 30")
            << Input(Standard(), {{5, j, 0}, {30, j, 0}}, {}) << QList<int>{2} << false;
        // The first option switches the pattern on. With the other two at 0, seat 1 is for a male
        // and seat 2 for a female.
        QTest::newRow("pattern: female on seat 1")
            << Input(Standard(), {{1, h, 1}}, {}, "1", "0", "0") << QList<int>{3} << false;
        QTest::newRow("pattern: male on seat 2")
            << Input(Standard(), {{2, t, 0}}, {}, "1", "0", "0") << QList<int>{4} << false;
        // Seat 9 is governed by the third option: at 1 it takes a female, so the male here is
        // refused and the female in the next row passes.
        QTest::newRow("pattern: male on seat 9 with OptClm22 1")
            << Input(Standard(), {{9, t, 0}}, {}, "1", "0", "1") << QList<int>{4} << false;
        QTest::newRow("pattern: female on seat 9 with OptClm22 1")
            << Input(Standard(), {{9, h, 1}}, {}, "1", "0", "1") << QList<int>{6} << true;
        // Setting the second option to 1 turns seats 1 and 2 round.
        QTest::newRow("pattern: OptClm2 1 male on seat 1")
            << Input(Standard(), {{1, t, 0}}, {}, "1", "1", "0") << QList<int>{4} << false;
        QTest::newRow("pattern: OptClm2 1 female on seat 2")
            << Input(Standard(), {{2, h, 1}}, {}, "1", "1", "0") << QList<int>{3} << false;
        QTest::newRow("pattern: off ignores seats")
            << Input(Standard(), {{1, h, 1}, {2, t, 0}}, {}, "0", "0", "0") << QList<int>{6} << true;
        // Both seats break the pattern, but only message 3 is expected: seat 17, in an odd row, is
        // judged before seat 9, in an even one, and the first breach ends the check.
        QTest::newRow("pattern: odd rows checked first")
            << Input(Standard(), {{9, t, 0}, {17, h, 1}}, {}, "1", "0", "1") << QList<int>{3} << false;
        QTest::newRow("pattern: other value counts as 0")
            << Input(Standard(), {{1, h, 1}}, {}, "1", "2", "2") << QList<int>{3} << false;
        QTest::newRow("pattern: a ticked empty box on seat 1 is not judged")
            << Input(Standard(), {{2, h, 1}}, {1}, "1", "0", "0") << QList<int>{6} << true;
        QTest::newRow("named seat also ticked empty") << Input(Standard(), {{7, t, 0}}, {7}) << QList<int>{5} << false;
        // There are 56 seats. 50 members and 7 empty seats need 57, one too many; 6 empty seats
        // make exactly 56 and pass, and 56 members leave no room for even one.
        QTest::newRow("50 members, 7 empty")
            << Input(Members(50), {}, {1, 2, 3, 4, 5, 6, 7}) << QList<int>{5} << false;
        QTest::newRow("50 members, 6 empty") << Input(Members(50), {}, {1, 2, 3, 4, 5, 6}) << QList<int>{6} << true;
        QTest::newRow("56 members, 1 empty") << Input(Members(56), {}, {56}) << QList<int>{5} << false;
        // A refused name does not skip the pattern check, so both messages come, the name's first.
        QTest::newRow("wrong name, then pattern breach")
            << Input(Standard(), {{3, QStringLiteral("田中"), 0}, {2, t, 0}}, {}, "1", "0", "0") << QList<int>{1, 4}
            << false;
        // Seat 3 is left out of the empty seats so that the second message comes from the count
        // alone: 50 + 7 = 57.
        QTest::newRow("wrong name, then too many empty seats")
            << Input(Members(50), {{3, QStringLiteral("田中"), 0}}, {1, 2, 4, 5, 6, 7, 8}) << QList<int>{1, 5}
            << false;
        QTest::newRow("duplicate, then named seat ticked empty")
            << Input(Standard(), {{5, j, 0}, {30, j, 0}}, {5}) << QList<int>{2, 5} << false;
    }
    void cases()
    {
        QFETCH(CommitInput, in);
        QFETCH(QList<int>, messages);
        QFETCH(bool, success);
        const CommitResult r = CommitConditions(in);
        QList<CommitMessage> expected;
        for (int n : messages)
            expected << Msg(n);
        // A mismatch ends the slot here, so the loop below cannot index past a shorter list.
        QCOMPARE(r.messages.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(r.messages[i].text, expected[i].text);
            QCOMPARE(r.messages[i].title, expected[i].title);
            QCOMPARE(int(r.messages[i].icon), int(expected[i].icon));
        }
        QCOMPARE(r.success, success);
    }

    void successWritesConditions()
    {
        CommitInput in = Input(Standard(), {{3, QStringLiteral("山田太郎"), 0}, {20, QStringLiteral("鈴木花子"), 1}},
                               {12, 40});
        // What an earlier commit left is rewritten from the boxes.
        in.condName[5] = QStringLiteral("佐藤次郎");
        // Three kinds of leftover: a name with its code on seat 5, an empty marker on seat 12,
        // which is ticked empty again, and a code without a name on seat 30.
        in.condSex[5] = 1;
        in.condName[12] = QStringLiteral("-");
        in.condSex[30] = 2;
        const CommitResult r = CommitConditions(in);
        QVERIFY(r.success);
        for (int s = 1; s <= 56; ++s) {
            // Only the two named seats and the two empty ones, marked "-", may hold anything; the
            // old name on seat 5 must be gone.
            const QString expected = s == 3                 ? QStringLiteral("山田太郎")
                                     : s == 20              ? QStringLiteral("鈴木花子")
                                     : (s == 12 || s == 40) ? QStringLiteral("-")
                                                            : QString();
            QCOMPARE(r.condName[s], expected);
        }
        // The stored codes are the roster's 1 and 2, not the box's 0 and 1.
        QCOMPARE(r.condSex[3], qint16(1));
        QCOMPARE(r.condSex[20], qint16(2));
        // A seat whose name is gone keeps its old sex code; the run never reads it.
        QCOMPARE(r.condSex[5], qint16(1));
        QCOMPARE(r.condSex[30], qint16(2));
    }

    void emptyEditorLeavesEveryNameEmpty()
    {
        CommitInput in = Input(Standard(), {}, {});
        in.condName[9] = QStringLiteral("山田太郎");
        const CommitResult r = CommitConditions(in);
        QVERIFY(r.success);
        // Runs from 0 to 57, one slot beyond the seats at either end, to show that those stay
        // empty too.
        for (int s = 0; s <= 57; ++s)
            QVERIFY(r.condName[s].isEmpty());
    }

    void failedNameKeepsLaterSeats()
    {
        // The seats from the failing one on keep what they held; empty seats are still written.
        CommitInput in = Input(Standard(),
                               {{3, QStringLiteral("山田太郎"), 0},
                                {10, QStringLiteral("田中"), 0},
                                {20, QStringLiteral("鈴木花子"), 1}},
                               {40});
        // Old values on seats 10 and 20 make it visible whether they were overwritten. 鈴木花子 on
        // seat 20 would be valid, but comes after the failure at seat 10 and so is not taken over.
        in.condName[10] = QStringLiteral("佐藤次郎");
        in.condSex[10] = 1;
        in.condName[20] = QStringLiteral("高橋和子");
        in.condSex[20] = 2;
        const CommitResult r = CommitConditions(in);
        QVERIFY(!r.success);
        QCOMPARE(r.condName[3], QStringLiteral("山田太郎"));
        QCOMPARE(r.condName[10], QStringLiteral("佐藤次郎"));
        QCOMPARE(r.condName[20], QStringLiteral("高橋和子"));
        QCOMPARE(r.condName[40], QStringLiteral("-"));
    }

    void staleEmptyMarkerIsNoConflict()
    {
        // A marker left by an earlier failed commit on a seat that is still
        // ticked empty must not be taken for a named seat.
        CommitInput in = Input(Standard(), {{3, QStringLiteral("田中"), 0}}, {30});
        // The failure at seat 3 stops the names from being rewritten, so this old marker is still
        // there when the empty seats are checked.
        in.condName[30] = QStringLiteral("-");
        const CommitResult r = CommitConditions(in);
        // One message only: taking "-" for a name would have added message 5.
        QCOMPARE(r.messages.size(), 1);
        QCOMPARE(r.messages[0].title, QStringLiteral("設定者・性別確認"));
        QCOMPARE(r.condName[30], QStringLiteral("-"));
    }

    void patternBreachEndsCommitAtOnce()
    {
        // The pattern step stops before the empty seats are written.
        CommitInput in = Input(Standard(), {{3, QStringLiteral("山田太郎"), 0}, {1, QStringLiteral("鈴木花子"), 1}},
                               {40}, "1", "0", "0");
        const CommitResult r = CommitConditions(in);
        QVERIFY(!r.success);
        QCOMPARE(r.messages.size(), 1);
        // The names were stored before the pattern was judged, so they remain even though the
        // commit failed.
        QCOMPARE(r.condName[1], QStringLiteral("鈴木花子"));
        QCOMPARE(r.condName[3], QStringLiteral("山田太郎"));
        // Unlike after a refused name, where seat 40 still got its marker, nothing is written
        // here.
        QCOMPARE(r.condName[40], QString());
    }
};

QTEST_MAIN(TestCommit)
#include "test_commit.moc"
