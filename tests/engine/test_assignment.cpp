#include "ScriptedSource.h"
#include "engine/SeatAssignment.h"
#include "plan/SeatPlan.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTimeZone>
#include <map>

namespace {

struct M {
    QString name;
    int sex;
};

Roster MakeRoster(const QList<M> &members)
{
    Roster r;
    r.count = qint16(members.size());
    for (int i = 0; i < members.size(); ++i) {
        r.name[i + 1] = members[i].name;
        r.sex[i + 1] = qint16(members[i].sex);
    }
    return r;
}

// Members "m1" .. "mN", alternating male and female.
Roster Numbered(int n)
{
    QList<M> ms;
    for (int i = 1; i <= n; ++i)
        ms << M{QStringLiteral("m%1").arg(i), i % 2 ? 1 : 2};
    return MakeRoster(ms);
}

// Seats 1..56 as "name/sex"; a vacant seat is "/0".
QStringList SeatsOf(const Seating &s)
{
    QStringList out;
    for (int i = 1; i <= 56; ++i)
        out << s.name[i] + QLatin1Char('/') + QString::number(s.sex[i]);
    return out;
}

QStringList Expect(const std::map<int, M> &seats)
{
    QStringList out;
    for (int i = 1; i <= 56; ++i) {
        const auto it = seats.find(i);
        out << (it == seats.end() ? QStringLiteral("/0")
                                  : it->second.name + QLatin1Char('/') + QString::number(it->second.sex));
    }
    return out;
}

QStringList RosterOrder(const Roster &r)
{
    QStringList out;
    for (int i = 1; i <= r.count; ++i)
        out << r.name[i];
    return out;
}

AssignOptions RandomMode(const QString &clm1 = QStringLiteral("0"), const QString &clm2 = QStringLiteral("0"),
                         const QString &clm22 = QStringLiteral("0"))
{
    AssignOptions o;
    o.arr = QStringLiteral("0");
    o.clm1 = clm1;
    o.clm2 = clm2;
    o.clm22 = clm22;
    return o;
}

QList<int> Ascending(int n)
{
    QList<int> keys;
    for (int i = 1; i <= n; ++i)
        keys << i;
    return keys;
}

// Counts of who sat where over many runs, with Pearson's statistic against
// every cell being equally likely.
class SeatTable {
public:
    SeatTable(int members, int seats) : seats_(seats), counts_(members * seats, 0) {}
    void add(int member, int seat)
    {
        ++counts_[member * seats_ + seat];
        ++total_;
    }
    double whole() const
    {
        double x = 0;
        const double e = double(total_) / counts_.size();
        for (qint64 c : counts_)
            x += (c - e) * (c - e) / e;
        return x;
    }
    // The statistic of one seat's column alone.
    double column(int seat) const
    {
        const int members = int(counts_.size()) / seats_;
        const double e = double(total_) / seats_ / members;
        double x = 0;
        for (int m = 0; m < members; ++m) {
            const qint64 c = counts_[m * seats_ + seat];
            x += (c - e) * (c - e) / e;
        }
        return x;
    }

private:
    int seats_;
    QList<qint64> counts_;
    qint64 total_ = 0;
};

} // namespace

class TestAssignment : public QObject {
    Q_OBJECT
private slots:
    void numberOrderSequences_data()
    {
        QTest::addColumn<QString>("optArr2");
        QTest::addColumn<QList<int>>("seats");
        QTest::newRow("0 rows from seat 1's end")
            << QStringLiteral("0")
            << QList<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                          20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                          39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56};
        QTest::newRow("1 rows from the other end")
            << QStringLiteral("1")
            << QList<int>{8,  7,  6,  5,  4,  3,  2,  1,  16, 15, 14, 13, 12, 11, 10, 9,  24, 23, 22,
                          21, 20, 19, 18, 17, 32, 31, 30, 29, 28, 27, 26, 25, 40, 39, 38, 37, 36, 35,
                          34, 33, 48, 47, 46, 45, 44, 43, 42, 41, 56, 55, 54, 53, 52, 51, 50, 49};
        QTest::newRow("2 columns from seat 1's")
            << QStringLiteral("2")
            << QList<int>{1,  9,  17, 25, 33, 41, 49, 2,  10, 18, 26, 34, 42, 50, 3,  11, 19, 27, 35,
                          43, 51, 4,  12, 20, 28, 36, 44, 52, 5,  13, 21, 29, 37, 45, 53, 6,  14, 22,
                          30, 38, 46, 54, 7,  15, 23, 31, 39, 47, 55, 8,  16, 24, 32, 40, 48, 56};
        const QList<int> fromEight{8,  16, 24, 32, 40, 48, 56, 7,  15, 23, 31, 39, 47, 55, 6,  14, 22, 30, 38,
                                   46, 54, 5,  13, 21, 29, 37, 45, 53, 4,  12, 20, 28, 36, 44, 52, 3,  11, 19,
                                   27, 35, 43, 51, 2,  10, 18, 26, 34, 42, 50, 1,  9,  17, 25, 33, 41, 49};
        QTest::newRow("3 columns from seat 8's") << QStringLiteral("3") << fromEight;
        QTest::newRow("empty text") << QString() << fromEight;
        QTest::newRow(" 0 with a blank") << QStringLiteral(" 0") << fromEight;
    }
    void numberOrderSequences()
    {
        QFETCH(QString, optArr2);
        QFETCH(QList<int>, seats);
        const std::array<int, 57> seq = NumberOrderSequence(optArr2);
        QCOMPARE(QList<int>(seq.begin() + 1, seq.end()), seats);

        // A full roster lands on exactly that sequence.
        AssignOptions o;
        o.arr = QStringLiteral("1");
        o.arr2 = optArr2;
        ScriptedSource src;
        const AssignResult r = AssignSeats(Numbered(56), Conditions(), o, src);
        QVERIFY(r.ok);
        for (int t = 1; t <= 56; ++t)
            QCOMPARE(r.seating.name[seats[t - 1]], QStringLiteral("m%1").arg(t));
    }

    // Number order ignores fixed and empty seats and draws nothing.
    void numberOrderTenMembers()
    {
        Conditions c;
        c.name[1] = QStringLiteral("-");
        c.name[8] = QStringLiteral("m3");
        c.sex[8] = 1;
        c.name[20] = QStringLiteral("nobody");
        AssignOptions o;
        o.arr = QStringLiteral("1");
        o.arr2 = QStringLiteral("1");
        o.clm1 = QStringLiteral("1");
        ScriptedSource src;
        const Roster roster = Numbered(10);
        const AssignResult r = AssignSeats(roster, c, o, src);
        QVERIFY(r.ok);
        QCOMPARE(src.used, 0);
        QCOMPARE(SeatsOf(r.seating), Expect({{8, {"m1", 1}},
                                             {7, {"m2", 2}},
                                             {6, {"m3", 1}},
                                             {5, {"m4", 2}},
                                             {4, {"m5", 1}},
                                             {3, {"m6", 2}},
                                             {2, {"m7", 1}},
                                             {1, {"m8", 2}},
                                             {16, {"m9", 1}},
                                             {15, {"m10", 2}}}));
        QCOMPARE(RosterOrder(r.roster), RosterOrder(roster));
    }

    void keys_data()
    {
        QTest::addColumn<double>("u");
        QTest::addColumn<int>("key");
        QTest::newRow("0") << 0.0 << 1;
        QTest::newRow("just below 1/999") << 0.001 << 1;
        QTest::newRow("half") << 0.5 << 500;
        QTest::newRow("0.9995") << 0.9995 << 999;
        QTest::newRow("largest double below 1") << std::nextafter(1.0, 0.0) << 999;
        QTest::newRow("1 from a faulty source") << 1.0 << 999;
        QTest::newRow("negative") << -0.25 << 1;
        QTest::newRow("NaN") << std::nan("") << 1;
    }
    void keys()
    {
        QFETCH(double, u);
        QFETCH(int, key);
        QCOMPARE(int(KeyOf(u)), key);
    }

    // The exchange sort never exchanges equal keys directly, so members with
    // equal keys come out of it in roster order (unless a third entry moved one
    // of them); each run of equal keys is then shuffled by further draws, one
    // fewer than its members, runs in key order, the last place drawn first.
    void equalKeys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<double>>("tieDraws");
        QTest::addColumn<QStringList>("drawn");
        QTest::newRow("two equal, the tie draw keeps them")
            << QList<int>{7, 7} << QList<double>{0.75} << QStringList{"A", "B"};
        QTest::newRow("two equal, the tie draw turns them")
            << QList<int>{7, 7} << QList<double>{0.25} << QStringList{"B", "A"};
        QTest::newRow("equal then larger") << QList<int>{5, 5, 9} << QList<double>{0.1} << QStringList{"B", "A", "C"};
        QTest::newRow("a smaller third jumps the first")
            << QList<int>{5, 5, 3} << QList<double>{0.9} << QStringList{"C", "B", "A"};
        QTest::newRow("the later equal pair")
            << QList<int>{2, 9, 9, 1} << QList<double>{0.0} << QStringList{"D", "A", "B", "C"};
        QTest::newRow("two runs, lower keys first")
            << QList<int>{8, 3, 8, 3} << QList<double>{0.2, 0.7} << QStringList{"D", "B", "C", "A"};
        QTest::newRow("descending, no tie, no further draw")
            << QList<int>{4, 3, 2, 1} << QList<double>{} << QStringList{"D", "C", "B", "A"};
        // A B C D: place 4 <-> place 1 (0.1 * 4) gives D B C A, place 3 stays
        // (0.9 * 3), place 2 <-> place 1 (0.3 * 2) gives B D C A.
        QTest::newRow("all equal") << QList<int>{500, 500, 500, 500} << QList<double>{0.1, 0.9, 0.3}
                                   << QStringList{"B", "D", "C", "A"};
    }
    void equalKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QList<double>, tieDraws);
        QFETCH(QStringList, drawn);
        QList<M> ms;
        for (int i = 0; i < keys.size(); ++i)
            ms << M{QString(QChar('A' + i)), 1};
        QList<double> draws;
        for (int k : keys)
            draws << (k - 0.5) / 999.0;
        ScriptedSource src(draws + tieDraws);
        const AssignResult r = AssignSeats(MakeRoster(ms), Conditions(), RandomMode(), src);
        QVERIFY(r.ok);
        QCOMPARE(src.used, int(keys.size() + tieDraws.size()));
        QVERIFY(!src.exhausted);
        QCOMPARE(RosterOrder(r.roster), drawn);
        for (int i = 0; i < drawn.size(); ++i)
            QCOMPARE(r.seating.name[i + 1], drawn[i]);
    }

    // Who gets each seat is a fair draw: with no conditions every member's seat
    // is uniform over the 56 seats. The old tie rule (equal keys in roster
    // order) favours members early in the roster for the first seat of the
    // drawn order and late ones for the last; that shows in who gets seats 1
    // and 56 well within the runs here, and the mended draw shows no trace of it.
    void fairDrawNoConditions()
    {
        constexpr int Runs = 300000;
        const Roster roster = Numbered(56);
        QHash<QString, int> number;
        for (int m = 1; m <= 56; ++m)
            number.insert(roster.name[m], m - 1);
        SeatTable mended(56, 56), old(56, 56);
        SeededSource source;
        source.seed(20070105);
        for (int run = 0; run < Runs; ++run) {
            const AssignResult r = AssignSeats(roster, Conditions(), RandomMode(), source);
            for (int s = 1; s <= 56; ++s)
                mended.add(number.value(r.seating.name[s]), s - 1);
        }
        source.seed(20070105);
        for (int run = 0; run < Runs; ++run) {
            // The draw as it was: keys and the exchange sort, ties left as they fall.
            Roster drawn = roster;
            KeyArray keys = DrawKeys(56, source);
            SortByKey(drawn, keys);
            for (int s = 1; s <= 56; ++s)
                old.add(number.value(drawn.name[s]), s - 1);
        }
        // Upper 1-in-10^5 points of the statistics for a uniform draw: the
        // whole member x seat table (about 56/55 of chi-square with 55^2
        // degrees of freedom) and the columns of seats 1 and 56 (chi-square,
        // 2 x 55 degrees).
        const double wholeBound = 3430;
        const double endsBound = 185;
        const double mendedEnds = mended.column(0) + mended.column(55);
        const double oldEnds = old.column(0) + old.column(55);
        QVERIFY2(mended.whole() < wholeBound, qPrintable(QString::number(mended.whole())));
        QVERIFY2(mendedEnds < endsBound, qPrintable(QString::number(mendedEnds)));
        QVERIFY2(oldEnds > endsBound, qPrintable(QString::number(oldEnds)));
    }

    // With the boy/girl pattern on, each member's seat is uniform over the
    // seats of his or her sex: a 28 x 28 table for each sex.
    void fairDrawWithThePattern_data()
    {
        QTest::addColumn<QString>("clm2");
        QTest::addColumn<QString>("clm22");
        QTest::newRow("columns") << "0"
                                 << "0";
        QTest::newRow("checkerboard") << "0"
                                      << "1";
    }
    void fairDrawWithThePattern()
    {
        QFETCH(QString, clm2);
        QFETCH(QString, clm22);
        constexpr int Runs = 100000;
        const Roster roster = Numbered(56); // alternating: 28 boys, 28 girls
        QHash<QString, int> number;
        for (int m = 1; m <= 56; ++m)
            number.insert(roster.name[m], (m - 1) / 2); // place among the members of the same sex
        QList<int> seatsOf[3];
        for (int s = 1; s <= 56; ++s)
            seatsOf[SeatPlan::PatternSex(s, clm2, clm22)] << s;
        SeatTable boys(28, 28), girls(28, 28);
        SeededSource source;
        source.seed(5090);
        for (int run = 0; run < Runs; ++run) {
            const AssignResult r = AssignSeats(roster, Conditions(), RandomMode("1", clm2, clm22), source);
            for (int sex = 1; sex <= 2; ++sex) {
                for (int k = 0; k < 28; ++k) {
                    const int s = seatsOf[sex][k];
                    QCOMPARE(r.seating.sex[s], qint16(sex));
                    (sex == 1 ? boys : girls).add(number.value(r.seating.name[s]), k);
                }
            }
        }
        // About 28/27 of chi-square with 2 x 27^2 degrees of freedom; the
        // upper 1-in-10^5 point.
        const double bound = 1763;
        QVERIFY2(boys.whole() + girls.whole() < bound, qPrintable(QString::number(boys.whole() + girls.whole())));
    }

    void thirtyMembersNoConditions()
    {
        QList<int> keys;
        for (int i = 30; i >= 1; --i)
            keys << i; // drawn order is the roster reversed
        ScriptedSource src = ScriptedSource::ForKeys(keys);
        const AssignResult r = AssignSeats(Numbered(30), Conditions(), RandomMode(), src);
        QVERIFY(r.ok);
        QCOMPARE(src.used, 30);
        std::map<int, M> want;
        for (int s = 1; s <= 30; ++s)
            want[s] = M{QStringLiteral("m%1").arg(31 - s), (31 - s) % 2 ? 1 : 2};
        QCOMPARE(SeatsOf(r.seating), Expect(want));
        QCOMPARE(r.placementRounds, 56);
        QCOMPARE(r.seatCursor, 56);
    }

    void thirtyMembersOneFixedOnSeat40()
    {
        Conditions c;
        c.name[40] = QStringLiteral("m7");
        c.sex[40] = 1;
        ScriptedSource src = ScriptedSource::ForKeys(Ascending(30));
        const AssignResult r = AssignSeats(Numbered(30), c, RandomMode(), src);
        QVERIFY(r.ok);
        std::map<int, M> want;
        want[40] = M{"m7", 1};
        int seat = 1;
        for (int m = 1; m <= 30; ++m) {
            if (m != 7) {
                want[seat] = M{QStringLiteral("m%1").arg(m), m % 2 ? 1 : 2};
                ++seat;
            }
        }
        QCOMPARE(seat, 30);
        QCOMPARE(SeatsOf(r.seating), Expect(want));
        QCOMPARE(r.placementRounds, 57);
        QCOMPARE(r.seatCursor, 56);
    }

    void emptySeatAndFixedSeat()
    {
        Conditions c;
        c.name[2] = QStringLiteral("-");
        c.sex[2] = 2; // left over from an earlier condition; an empty seat is still 0
        c.name[3] = QStringLiteral("B");
        c.sex[3] = 2;
        ScriptedSource src = ScriptedSource::ForKeys({1, 2, 3, 4});
        const Roster roster = MakeRoster({{"A", 1}, {"B", 2}, {"C", 1}, {"D", 2}});
        const AssignResult r = AssignSeats(roster, c, RandomMode(), src);
        QVERIFY(r.ok);
        QCOMPARE(SeatsOf(r.seating), Expect({{1, {"A", 1}}, {3, {"B", 2}}, {4, {"C", 1}}, {5, {"D", 2}}}));
        QCOMPARE(r.placementRounds, 57);
        QCOMPARE(r.seatCursor, 56);
    }

    void pattern_data()
    {
        QTest::addColumn<QString>("clm1");
        QTest::addColumn<QString>("clm2");
        QTest::addColumn<QString>("clm22");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("sexes");
        QTest::addColumn<QStringList>("expected"); // seats 1.. as "name/sex"; the rest vacant

        QTest::newRow("F M1 M2: stage 1 passes on")
            << "1"
            << "0"
            << "0" << QStringList{"F", "M1", "M2"} << QList<int>{2, 1, 1} << QStringList{"M2/1", "F/2", "M1/1"};
        QTest::newRow("F1 F2 M1: stage 2 moves F1 to a vacancy")
            << "1"
            << "0"
            << "0" << QStringList{"F1", "F2", "M1"} << QList<int>{2, 2, 1}
            << QStringList{"M1/1", "F2/2", "/0", "F1/2"};
        QTest::newRow("odd seats female")
            << "1"
            << "1"
            << "1" << QStringList{"M1", "F1"} << QList<int>{1, 2} << QStringList{"F1/2", "M1/1"};
        QTest::newRow("checkerboard: row 2 starts with a female seat")
            << "1"
            << "0"
            << "1" << QStringList{"M1", "F1", "M2", "F2", "M3", "F3", "M4", "F4", "M5", "F5"}
            << QList<int>{1, 2, 1, 2, 1, 2, 1, 2, 1, 2}
            << QStringList{"M1/1", "F1/2", "M2/1", "F2/2", "M3/1", "F3/2", "M4/1", "F4/2", "F5/2", "M5/1"};
        // Seat 1 a female seat, seat 9 a male one (checker set B male, A
        // female): each woman drawn onto a man's seat hands it down the row,
        // so row 1 ends up reversed in pairs.
        QTest::newRow("checkerboard: seat 1 female, row 2 male first")
            << "1"
            << "1"
            << "0" << QStringList{"M1", "F1", "M2", "F2", "M3", "F3", "M4", "F4", "M5", "F5"}
            << QList<int>{1, 2, 1, 2, 1, 2, 1, 2, 1, 2}
            << QStringList{"F5/2", "M5/1", "F4/2", "M4/1", "F3/2", "M3/1", "F2/2", "M2/1", "M1/1", "F1/2"};
        // Five women, four men: stage 1 leaves F2 on the male seat 9, and
        // stage 2 trades her with the vacant female seat 10.
        QTest::newRow("checkerboard: seat 1 female, a woman too many")
            << "1"
            << "1"
            << "0" << QStringList{"F1", "F2", "F3", "F4", "F5", "M1", "M2", "M3", "M4"}
            << QList<int>{2, 2, 2, 2, 2, 1, 1, 1, 1}
            << QStringList{"F1/2", "M4/1", "F3/2", "M3/1", "F5/2", "M2/1", "F4/2", "M1/1", "/0", "F2/2"};
        QTest::newRow("columns leave that row alone")
            << "1"
            << "0"
            << "0" << QStringList{"M1", "F1", "M2", "F2", "M3", "F3", "M4", "F4", "M5", "F5"}
            << QList<int>{1, 2, 1, 2, 1, 2, 1, 2, 1, 2}
            << QStringList{"M1/1", "F1/2", "M2/1", "F2/2", "M3/1", "F3/2", "M4/1", "F4/2", "M5/1", "F5/2"};
        QTest::newRow("OptClm2 2 runs no pattern step")
            << "1"
            << "2"
            << "0" << QStringList{"F", "M1", "M2"} << QList<int>{2, 1, 1} << QStringList{"F/2", "M1/1", "M2/1"};
        QTest::newRow("OptClm22 blank runs no pattern step")
            << "1"
            << "0"
            << "" << QStringList{"F", "M1", "M2"} << QList<int>{2, 1, 1} << QStringList{"F/2", "M1/1", "M2/1"};
        QTest::newRow("pattern off") << "0"
                                     << "0"
                                     << "0" << QStringList{"F", "M1", "M2"} << QList<int>{2, 1, 1}
                                     << QStringList{"F/2", "M1/1", "M2/1"};
        // Sex 0 counts as a vacancy in stage 2: Z trades places along the odd
        // seats, then the even set's scan from seat 2 picks it up again.
        QTest::newRow("a member with sex 0 moves like a vacancy")
            << "1"
            << "0"
            << "0" << QStringList{"Z", "M1"} << QList<int>{0, 1} << QStringList{"/0", "Z/0", "M1/1"};
    }
    void pattern()
    {
        QFETCH(QString, clm1);
        QFETCH(QString, clm2);
        QFETCH(QString, clm22);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, sexes);
        QFETCH(QStringList, expected);
        QList<M> ms;
        for (int i = 0; i < names.size(); ++i)
            ms << M{names[i], sexes[i]};
        ScriptedSource src = ScriptedSource::ForKeys(Ascending(int(names.size())));
        const AssignResult r = AssignSeats(MakeRoster(ms), Conditions(), RandomMode(clm1, clm2, clm22), src);
        QVERIFY(r.ok);
        QStringList want = expected;
        while (want.size() < 56)
            want << QStringLiteral("/0");
        QCOMPARE(SeatsOf(r.seating), want);
    }

    // Fixed and empty seats never move in either stage.
    void patternLeavesConditionsAlone()
    {
        Conditions c;
        c.name[1] = QStringLiteral("F1"); // a female fixed on a male seat stays there
        c.sex[1] = 2;
        c.name[3] = QStringLiteral("-");
        ScriptedSource src = ScriptedSource::ForKeys({1, 2, 3, 4});
        const Roster roster = MakeRoster({{"F1", 2}, {"F2", 2}, {"M1", 1}, {"M2", 1}});
        const AssignResult r = AssignSeats(roster, c, RandomMode("1"), src);
        QVERIFY(r.ok);
        // Placement: 1 F1 (fixed), 2 F2, 3 empty, 4 M1, 5 M2. Stage 1 finds no
        // female for M1's seat 4; stage 2 moves M1 to the next vacancy of the
        // other parity, seat 7, jumping the fixed and the empty seat.
        QCOMPARE(SeatsOf(r.seating), Expect({{1, {"F1", 2}}, {2, {"F2", 2}}, {5, {"M2", 1}}, {7, {"M1", 1}}}));
    }

    // Every free seat is taken before the fixed member comes up in the drawn
    // order: his skip falls in the last round, after seat 56, and touches nothing.
    void fixedMemberDrawnLast()
    {
        Conditions c;
        c.name[1] = QStringLiteral("C");
        c.sex[1] = 1;
        for (int s = 4; s <= 56; ++s)
            c.name[s] = QStringLiteral("-");
        ScriptedSource src = ScriptedSource::ForKeys({1, 2, 3});
        const AssignResult r = AssignSeats(MakeRoster({{"A", 2}, {"B", 1}, {"C", 1}}), c, RandomMode(), src);
        QVERIFY(r.ok);
        QCOMPARE(SeatsOf(r.seating), Expect({{1, {"C", 1}}, {2, {"A", 2}}, {3, {"B", 1}}}));
        QCOMPARE(r.placementRounds, 57);
        QCOMPARE(r.seatCursor, 56);
        QCOMPARE(r.seating.name[57], QString());
    }

    void noMembers()
    {
        Conditions c;
        c.name[5] = QStringLiteral("-");
        ScriptedSource src;
        const AssignResult r = AssignSeats(Roster(), c, RandomMode("1"), src);
        QVERIFY(r.ok);
        QCOMPARE(src.used, 0);
        QCOMPARE(SeatsOf(r.seating), Expect({}));
        QCOMPARE(r.placementRounds, 56);
        QCOMPARE(r.seatCursor, 56);
    }

    // The empty-seat marker is not a name: a member called "-" is seated like
    // anybody else instead of being skipped as if fixed on the empty seat.
    void memberCalledHyphen()
    {
        Conditions c;
        c.name[1] = QStringLiteral("-");
        ScriptedSource src = ScriptedSource::ForKeys({1, 2});
        const AssignResult r = AssignSeats(MakeRoster({{"-", 1}, {"B", 2}}), c, RandomMode(), src);
        QVERIFY(r.ok);
        QCOMPARE(SeatsOf(r.seating), Expect({{2, {"-", 1}}, {3, {"B", 2}}}));
        QCOMPARE(r.seatCursor, 56);
    }

    void conditionsOutOfStep_data()
    {
        QTest::addColumn<QStringList>("roster");     // "name/sex"
        QTest::addColumn<QStringList>("conditions"); // "seat/name/sex"
        QTest::addColumn<QString>("message");
        const QString again = QStringLiteral("ぽとらん条件を設定し直して下さい。　");
        QTest::newRow("fixed name no member has")
            << QStringList{"山田/1", "佐藤/2"} << QStringList{"4/田中/1"}
            << QStringLiteral("座席 4 に設定した「田中」は名簿に登録されていません。　") + again;
        QTest::newRow("differs only by a blank")
            << QStringList{"山田/1"} << QStringList{"1/山田 /1"}
            << QStringLiteral("座席 1 に設定した「山田 」は名簿に登録されていません。　") + again;
        QTest::newRow("fixed name two members share")
            << QStringList{"山田/1", "佐藤/2", "山田/1"} << QStringList{"9/山田/1"}
            << QStringLiteral("座席 9 に設定した「山田」は名簿に複数登録されています。　名簿の氏名を区別してから、")
                   + again;
        QTest::newRow("sex changed in the roster")
            << QStringList{"山田/1", "佐藤/2"} << QStringList{"2/佐藤/1"}
            << QStringLiteral("座席 2 に設定した「佐藤」の性別が名簿と異なります。　") + again;
        QTest::newRow("one name on two seats")
            << QStringList{"山田/1", "佐藤/2"} << QStringList{"5/山田/1", "30/山田/1"}
            << QStringLiteral("「山田」が座席 5 と座席 30 に設定されています。　") + again;
        QStringList manyEmpty;
        for (int s = 1; s <= 7; ++s)
            manyEmpty << QStringLiteral("%1/-/0").arg(s);
        QStringList fifty;
        for (int i = 1; i <= 50; ++i)
            fifty << QStringLiteral("m%1/1").arg(i);
        QTest::newRow("members outgrew the seats")
            << fifty << manyEmpty
            << QStringLiteral("登録者 50 名に対して空座席が 7 席あり、座席が足りません。　") + again;
    }
    void conditionsOutOfStep()
    {
        QFETCH(QStringList, roster);
        QFETCH(QStringList, conditions);
        QFETCH(QString, message);
        QList<M> ms;
        for (const QString &m : roster)
            ms << M{m.section('/', 0, 0), m.section('/', 1, 1).toInt()};
        Conditions c;
        for (const QString &e : conditions) {
            const int s = e.section('/', 0, 0).toInt();
            c.name[s] = e.section('/', 1, 1);
            c.sex[s] = qint16(e.section('/', 2, 2).toInt());
        }
        ScriptedSource src = ScriptedSource::ForKeys(Ascending(int(ms.size())));
        const AssignResult r = AssignSeats(MakeRoster(ms), c, RandomMode(), src);
        QVERIFY(!r.ok);
        QCOMPARE(src.used, 0);
        QCOMPARE(ConditionProblemMessage(r.problem), message);
        QCOMPARE(ConditionProblemTitle(), QStringLiteral("ぽとらん条件の確認"));

        // Number order does not look at the conditions and goes ahead.
        AssignOptions numberOrder;
        numberOrder.arr = QStringLiteral("1");
        QVERIFY(AssignSeats(MakeRoster(ms), c, numberOrder, src).ok);
    }

    void fullRosterAfterSixEmptySeatsIsAccepted()
    {
        Conditions c;
        for (int s = 51; s <= 56; ++s)
            c.name[s] = QStringLiteral("-");
        ScriptedSource src = ScriptedSource::ForKeys(Ascending(50));
        const AssignResult r = AssignSeats(Numbered(50), c, RandomMode(), src);
        QVERIFY(r.ok);
        for (int s = 1; s <= 50; ++s)
            QCOMPARE(r.seating.name[s], QStringLiteral("m%1").arg(s));
    }

    // Over many random rosters and condition sets, consistent or not: either the
    // run is refused for a reason that really holds, or every member is seated
    // exactly once, fixed and empty seats hold, and nothing outside 1..56 is touched.
    void property()
    {
        QRandomGenerator gen(20070105);
        int accepted = 0;
        for (int iter = 0; iter < 4000; ++iter) {
            const int n = int(gen.bounded(57));
            QList<M> ms;
            for (int i = 1; i <= n; ++i) {
                QString name = QStringLiteral("m%1").arg(i);
                const quint32 odd = gen.bounded(100);
                if (odd == 0)
                    name = QStringLiteral("-");
                else if (odd == 1 && i > 1)
                    name = ms[int(gen.bounded(i - 1))].name; // a repeated name
                ms << M{name, int(gen.bounded(100) < 3 ? 0 : 1 + gen.bounded(2))};
            }
            const Roster roster = MakeRoster(ms);
            const bool consistent = gen.bounded(2) == 0;
            Conditions c;
            QList<int> seats;
            for (int s = 1; s <= 56; ++s)
                seats << s;
            std::shuffle(seats.begin(), seats.end(), gen);
            int next = 0;
            if (consistent) {
                // What a successful commit leaves: distinct members fixed with their
                // sex, and no more empty seats than the roster leaves over.
                QSet<QString> seen;
                QList<int> fixable;
                QHash<QString, int> counts;
                for (const M &m : ms)
                    ++counts[m.name];
                for (int i = 0; i < ms.size(); ++i)
                    if (counts[ms[i].name] == 1 && ms[i].name != QLatin1String("-") && ms[i].sex != 0)
                        fixable << i;
                const int fixed = fixable.isEmpty() ? 0 : int(gen.bounded(int(fixable.size()) + 1));
                for (int k = 0; k < fixed; ++k) {
                    const M &m = ms[fixable[k]];
                    c.name[seats[next]] = m.name;
                    c.sex[seats[next]] = qint16(m.sex);
                    ++next;
                }
                const int empties = int(gen.bounded(56 - n + 1));
                for (int k = 0; k < empties; ++k)
                    c.name[seats[next++]] = QStringLiteral("-");
            } else {
                const int marks = int(gen.bounded(57));
                for (int k = 0; k < marks; ++k) {
                    const int s = seats[next++];
                    const quint32 what = gen.bounded(4);
                    if (what == 0)
                        c.name[s] = QStringLiteral("-");
                    else if (what == 1 && n > 0)
                        c.name[s] = ms[int(gen.bounded(n))].name;
                    else if (what == 2)
                        c.name[s] = QStringLiteral("x%1").arg(gen.bounded(60));
                    c.sex[s] = qint16(gen.bounded(3));
                }
            }
            static const QStringList values{"0", "1", "2", ""};
            AssignOptions o = RandomMode(values[int(gen.bounded(2))], values[int(gen.bounded(4))],
                                         values[int(gen.bounded(4))]);
            QList<double> draws;
            for (int i = 0; i < n; ++i)
                draws << (gen.bounded(4) == 0 ? 0.5 : gen.generateDouble()); // equal keys too
            // Each run of k equal keys takes k - 1 further draws.
            QSet<int> distinctKeys;
            for (double u : draws)
                distinctKeys.insert(KeyOf(u));
            const int tieDraws = n - int(distinctKeys.size());
            for (int i = 0; i < n; ++i)
                draws << gen.generateDouble();
            ScriptedSource src(draws);

            const AssignResult r = AssignSeats(roster, c, o, src);
            const ConditionProblem p = CheckConditionsAgainstRoster(roster, c);
            QCOMPARE(r.ok, !p);
            if (consistent)
                QVERIFY2(r.ok,
                         qPrintable(QStringLiteral("iteration %1: %2").arg(iter).arg(ConditionProblemMessage(p))));
            if (!r.ok) {
                QCOMPARE(src.used, 0);
                continue;
            }
            ++accepted;
            QVERIFY(!src.exhausted);
            QCOMPARE(src.used, n + tieDraws);
            QCOMPARE(r.seatCursor, 56);

            // The drawn roster is a reordering of the roster.
            QStringList before, after;
            for (int i = 1; i <= n; ++i) {
                before << roster.name[i] + QLatin1Char('/') + QString::number(roster.sex[i]);
                after << r.roster.name[i] + QLatin1Char('/') + QString::number(r.roster.sex[i]);
            }
            QStringList seated;
            int fixedSeats = 0;
            for (int s = 1; s <= 56; ++s) {
                const QString &cond = c.name[s];
                if (cond == QLatin1String("-")) {
                    QCOMPARE(r.seating.name[s], QString());
                    QCOMPARE(r.seating.sex[s], qint16(0));
                } else if (!cond.isEmpty()) {
                    ++fixedSeats;
                    QCOMPARE(r.seating.name[s], cond);
                    QCOMPARE(r.seating.sex[s], c.sex[s]);
                }
                if (r.seating.name[s].isEmpty())
                    QCOMPARE(r.seating.sex[s], qint16(0));
                else
                    seated << r.seating.name[s] + QLatin1Char('/') + QString::number(r.seating.sex[s]);
            }
            QCOMPARE(r.placementRounds, 56 + fixedSeats);
            before.sort();
            after.sort();
            seated.sort();
            QCOMPARE(after, before);
            QCOMPARE(seated, before);
            QCOMPARE(r.seating.name[0], QString());
            QCOMPARE(r.seating.name[57], QString());
            QCOMPARE(r.seating.sex[0], qint16(0));
            QCOMPARE(r.seating.sex[57], qint16(0));
        }
        QVERIFY(accepted > 1000);
    }

    // With no rule set, a run with the roster's rules draws exactly as one
    // without: the same draws, the same seating. Remembered partners without
    // the new-partners tick are no rule.
    void noRulesDrawAsBefore()
    {
        Rules::SeatRules lastOnly;
        lastOnly.lastPartners = {{{"m1", 1}, {"m2", 2}}};
        lastOnly.frontRows = 3;
        for (const QString &clm1 : {QStringLiteral("0"), QStringLiteral("1")}) {
            for (quint64 seed : {1u, 2u, 3u}) {
                SeededSource a, b;
                a.seed(seed);
                b.seed(seed);
                const AssignResult plain = AssignSeats(Numbered(40), Conditions(), RandomMode(clm1), a);
                const AssignResult ruled = AssignSeats(Numbered(40), Conditions(), RandomMode(clm1), b, lastOnly);
                QCOMPARE(SeatsOf(ruled.seating), SeatsOf(plain.seating));
                QVERIFY(!ruled.rulesSet);
                QCOMPARE(a.next(), b.next());
            }
        }
    }

    // The rules hold in the seating the run shows; number order ignores them;
    // rules that cannot be met refuse the run, and the check before the run
    // says so with the same words.
    // One verdict: the check before the countdown and the run answer the
    // same for the same roster, conditions and rules, whatever the roster
    // order and the seed; rules that can be met are met, however few
    // seatings meet them, and a refusal names the same rules each time.
    void oneVerdict_data()
    {
        QTest::addColumn<int>("members");
        QTest::addColumn<bool>("pattern");
        QTest::addColumn<int>(
            "apart"); // the first members kept from being neighbours, pairwise (every other with the pattern on)
        QTest::addColumn<int>("front"); // the first members for the front row
        QTest::addColumn<bool>("ring"); // the members after them kept from their neighbours in a ring
        QTest::addColumn<bool>("meetable");
        // The rules of the record besides: member i sat on seat i last time;
        // not the same seat, not the back three rows again, new partners
        // over two seatings.
        QTest::addColumn<bool>("record");
        QTest::newRow("28 not neighbours") << 56 << false << 28 << 0 << false << true << false;
        QTest::newRow("29 not neighbours") << 56 << false << 29 << 0 << false << false << false;
        QTest::newRow("28 boys not neighbours, the pattern on") << 56 << true << 28 << 0 << false << false << false;
        QTest::newRow("8 boys not neighbours, the pattern on") << 56 << true << 8 << 0 << false << true << false;
        QTest::newRow("a front row of eight and a ring behind") << 16 << false << 0 << 8 << true << true << false;
        QTest::newRow("one kept from three in a row of four") << 4 << false << 0 << 0 << true << false << false;
        // One colour of the checkerboard for the 28 leaves 16 seats in rows
        // 1 to 4 for the 24 from the back rows.
        QTest::newRow("28 not neighbours and the record") << 56 << false << 28 << 0 << false << false << true;
        QTest::newRow("8 boys not neighbours, the pattern on, and the record")
            << 56 << true << 8 << 0 << false << true << true;
        QTest::newRow("a front row of eight, a ring behind, and the record")
            << 16 << false << 0 << 8 << true << true << true;
    }
    void oneVerdict()
    {
        QFETCH(int, members);
        QFETCH(bool, pattern);
        QFETCH(int, apart);
        QFETCH(int, front);
        QFETCH(bool, ring);
        QFETCH(bool, meetable);
        QFETCH(bool, record);
        const Roster roster = Numbered(members);
        auto m = [&](int i) { return Rules::Member{roster.name[i], roster.sex[i]}; };
        Rules::SeatRules rules;
        if (record) {
            Rules::PastSeating last;
            for (int i = 1; i <= members; ++i) {
                last.name[i] = roster.name[i];
                last.sex[i] = roster.sex[i];
            }
            rules.past = {last};
            rules.notSameSeat = true;
            rules.notBackAgain = true;
            rules.backRows = 3;
            rules.newPartners = true;
            rules.partnerRuns = 2;
        }
        const int step = pattern ? 2 : 1;
        for (int i = 0; i < apart; ++i)
            for (int j = i + 1; j < apart; ++j)
                rules.apart.append({m(1 + step * i), m(1 + step * j), Rules::Apart::Neighbours});
        for (int i = 1; i <= front; ++i)
            rules.front.append(m(i));
        if (ring && members == 4) {
            for (int i = 2; i <= 4; ++i)
                rules.apart.append({m(1), m(i), Rules::Apart::Neighbours});
        } else if (ring) {
            for (int i = front + 1; i <= members; ++i)
                rules.apart.append({m(i), m(i == members ? front + 1 : i + 1), Rules::Apart::Neighbours});
        }
        const AssignOptions options = RandomMode(pattern ? "1" : "0");
        const QList<Rules::Member> labels = Rules::MembersOf(members, roster.name, roster.sex);
        QRandomGenerator gen(quint32(members + apart));
        QString first;
        for (int order = 0; order < 4; ++order) {
            Roster shuffled = roster;
            for (int k = members; k > 1; --k) {
                const int r = 1 + int(gen.bounded(k));
                std::swap(shuffled.name[k], shuffled.name[r]);
                std::swap(shuffled.sex[k], shuffled.sex[r]);
            }
            const Rules::RulesProblem check = CheckRulesForRun(shuffled, Conditions(), options, rules);
            QCOMPARE(!check, meetable);
            SeededSource source;
            source.seed(quint64(order) * 7919 + 1);
            const AssignResult run = AssignSeats(shuffled, Conditions(), options, source, rules);
            QCOMPARE(run.ok, meetable);
            if (meetable) {
                QVERIFY(Rules::BrokenRules(rules, run.seating.name, run.seating.sex).isEmpty());
                continue;
            }
            const QString message = Rules::RulesProblemMessage(check, labels);
            QCOMPARE(Rules::RulesProblemMessage(run.rulesProblem, labels), message);
            if (order == 0)
                first = message;
            QCOMPARE(message, first);
        }
    }

    void rulesInTheDraw()
    {
        Rules::SeatRules rules;
        rules.apart = {{{"m1", 1}, {"m2", 2}, Rules::Apart::Neighbours}};
        rules.front = {{"m30", 2}};
        SeededSource source;
        source.seed(4);
        for (int run = 0; run < 200; ++run) {
            const AssignResult r = AssignSeats(Numbered(30), Conditions(), RandomMode("1"), source, rules);
            QVERIFY(r.ok);
            QVERIFY(r.rulesSet);
            QVERIFY(Rules::BrokenRules(rules, r.seating.name, r.seating.sex).isEmpty());
        }
        AssignOptions numberOrder;
        numberOrder.arr = QStringLiteral("1");
        const AssignResult byNumber = AssignSeats(Numbered(30), Conditions(), numberOrder, source, rules);
        QVERIFY(byNumber.ok);
        QVERIFY(!byNumber.rulesSet);
        QCOMPARE(byNumber.seating.name[2], QStringLiteral("m2"));
        QVERIFY(!CheckRulesForRun(Numbered(30), Conditions(), numberOrder, rules));

        // Five girls for the front row: with the pattern on it has four girls' seats.
        for (int m = 2; m <= 10; m += 2)
            rules.front.append({QStringLiteral("m%1").arg(m), 2});
        const AssignResult refused = AssignSeats(Numbered(30), Conditions(), RandomMode("1"), source, rules);
        QVERIFY(!refused.ok);
        const QString message = QStringLiteral(
            "前から 1 列目までに座る女子が 6 人（「m30」「m2」「m4」「m6」「m8」「m10」）いますが、"
            "そこに座れる女子の席は 4 席です。　前の席の人を減らすか、列の数を増やして下さい。　");
        const QList<Rules::Member> roster = Rules::MembersOf(30, Numbered(30).name, Numbered(30).sex);
        QCOMPARE(Rules::RulesProblemMessage(refused.rulesProblem, roster), message);
        QCOMPARE(Rules::RulesProblemMessage(CheckRulesForRun(Numbered(30), Conditions(), RandomMode("1"), rules),
                                            roster),
                 message);
        // Without the pattern the front row has eight seats for them.
        QVERIFY(!CheckRulesForRun(Numbered(30), Conditions(), RandomMode("0"), rules));
    }

    // Which seats the draw leaves to boys and which to girls depends on the
    // roster and the conditions, never on the drawn order: the check before a
    // run relies on it.
    void layoutDoesNotDependOnTheDrawnOrder()
    {
        QRandomGenerator gen(3200);
        for (int iter = 0; iter < 400; ++iter) {
            const int n = int(gen.bounded(57));
            QList<M> ms;
            for (int i = 1; i <= n; ++i)
                ms << M{QStringLiteral("m%1").arg(i), int(1 + gen.bounded(2))};
            const Roster roster = MakeRoster(ms);
            Conditions c;
            for (int k = int(gen.bounded(57 - n)); k > 0; --k)
                c.name[1 + gen.bounded(56)] = QStringLiteral("-");
            if (n > 0) {
                const int m = 1 + int(gen.bounded(n));
                const int s = 1 + int(gen.bounded(56));
                if (c.name[s].isEmpty()) {
                    c.name[s] = roster.name[m];
                    c.sex[s] = roster.sex[m];
                }
            }
            if (CheckConditionsAgainstRoster(roster, c))
                continue;
            const AssignOptions o = RandomMode("1", gen.bounded(2) ? "1" : "0", gen.bounded(2) ? "1" : "0");
            SeededSource source;
            source.seed(iter);
            QString first;
            for (int run = 0; run < 30; ++run) {
                const AssignResult r = AssignSeats(roster, c, o, source);
                QString layout;
                for (int s = 1; s <= 56; ++s)
                    layout += QString::number(r.seating.sex[s]);
                if (run == 0)
                    first = layout;
                QCOMPARE(layout, first);
            }
        }
    }

    // The placement loop on its own never leaves the plan, even when handed
    // conditions the run would refuse.
    void placementStaysOnThePlan()
    {
        Conditions c;
        c.name[10] = QStringLiteral("nobody"); // F = 1 but nobody is skipped
        Seating seating;
        PlacementTrace t = PlaceMembers(Numbered(5), c, seating);
        QCOMPARE(t.seatCursor, 56);
        QCOMPARE(t.rounds, 57); // the last round finds nobody to skip and ends
        QCOMPARE(seating.name[57], QString());
    }

    void clockSeedAndRealSource()
    {
        const QDateTime t(QDate(2007, 1, 5), QTime(9, 5), Qt::UTC);
        QCOMPARE(ClockSeed(t), quint64(1167987900000));
        SeededSource a, b;
        a.seed(42);
        b.seed(42);
        for (int i = 0; i < 1000; ++i) {
            const double u = a.next();
            QCOMPARE(u, b.next());
            QVERIFY(u >= 0 && u < 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestAssignment)
#include "test_assignment.moc"
