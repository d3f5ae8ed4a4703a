/*
 * Checks the arithmetic that places 56 seats on a plan, eight to a row: numbering, boxes in both
 * orientations, kinds of name, two-sex patterns and colours. For a table-driven test, Qt Test
 * calls the method ending in _data first, then its partner once per table row, which fetches the
 * columns by name and type. The looping tests look for relations that hold across the whole plan.
 * The methods share no state, so their order is free.
 */
#include "seating/SeatGrid.h"
#include "settings/Settings.h"

#include <QTest>

using namespace SeatGrid;

class TestSeatGrid : public QObject {
    Q_OBJECT
private slots:
    void numbering_data()
    {
        QTest::addColumn<int>("seat");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("pair");
        QTest::addColumn<bool>("odd");
        QTest::addColumn<int>("partner");
        QTest::newRow("1") << 1 << 1 << 1 << 1 << true << 2;
        QTest::newRow("8 end of row 1") << 8 << 1 << 8 << 4 << false << 7;
        QTest::newRow("9 start of row 2") << 9 << 2 << 1 << 1 << true << 10;
        // Worked through: (30 - 1) / 8 + 1 gives row 4, the remainder 5 gives position 6,
        // positions 5 and 6 make pair 3, and an even seat's partner is the one before it.
        QTest::newRow("30") << 30 << 4 << 6 << 3 << false << 29;
        QTest::newRow("56") << 56 << 7 << 8 << 4 << false << 55;
    }
    void numbering()
    {
        QFETCH(int, seat);
        QFETCH(int, row);
        QFETCH(int, position);
        QFETCH(int, pair);
        QFETCH(bool, odd);
        QFETCH(int, partner);
        QCOMPARE(Row(seat), row);
        QCOMPARE(Position(seat), position);
        QCOMPARE(Pair(seat), pair);
        QCOMPARE(IsOdd(seat), odd);
        QCOMPARE(Partner(seat), partner);
        // Indices start at 0 and seats at 1; the next line checks that the two conversions undo
        // each other.
        QCOMPARE(ControlIndex(seat), seat - 1);
        QCOMPARE(SeatOfIndex(seat - 1), seat);
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("seat");
        QTest::addColumn<QRect>("rect");
        // Neighbouring seats are 1290 apart, with 300 more after each pair, and rows are 990
        // apart. Seat 27 is row 4, position 3: left is 10275 - 2 * 1290 - 300 = 7395 and top is
        // 6660 - 3 * 990 = 3690.
        QTest::newRow("desk bottom, seat 1 bottom right") << "0" << 1 << QRect(10275, 6660, 1285, 675);
        QTest::newRow("desk bottom, seat 2") << "0" << 2 << QRect(8985, 6660, 1285, 675);
        QTest::newRow("desk bottom, seat 8 bottom left") << "0" << 8 << QRect(345, 6660, 1285, 675);
        QTest::newRow("desk bottom, seat 9") << "0" << 9 << QRect(10275, 5670, 1285, 675);
        QTest::newRow("desk bottom, seat 56 top left") << "0" << 56 << QRect(345, 720, 1285, 675);
        QTest::newRow("desk top, seat 1 top left") << "1" << 1 << QRect(345, 1220, 1285, 675);
        QTest::newRow("desk top, seat 2") << "1" << 2 << QRect(1635, 1220, 1285, 675);
        QTest::newRow("desk top, seat 8 top right") << "1" << 8 << QRect(10275, 1220, 1285, 675);
        QTest::newRow("desk top, seat 9") << "1" << 9 << QRect(345, 2210, 1285, 675);
        QTest::newRow("desk top, seat 56 bottom right") << "1" << 56 << QRect(10275, 7160, 1285, 675);
        QTest::newRow("any other value is desk top") << "" << 1 << QRect(345, 1220, 1285, 675);
        QTest::newRow("desk bottom, seat 27") << "0" << 27 << QRect(7395, 3690, 1285, 675);
    }
    void geometry()
    {
        QFETCH(QString, view);
        QFETCH(int, seat);
        QFETCH(QRect, rect);
        QCOMPARE(SeatBoxRect(seat, view), rect);
    }
    void deskLabel()
    {
        QCOMPARE(DeskLabelRect(QStringLiteral("0")), QRect(5333, 7485, 1245, 345));
        QCOMPARE(DeskLabelRect(QStringLiteral("1")), QRect(5333, 540, 1245, 345));
    }
    void turnedThrough180()
    {
        // The two orientations are one plan turned round: boxes never overlap and
        // a seat's box in one is the mirror of its box in the other.
        for (int s = 1; s <= SeatCount; ++s) {
            const QRect a = SeatBoxRect(s, true);
            const QRect b = SeatBoxRect(s, false);
            // Mirrored left edges add up to a constant: seat 2 gives 1635 + 8985 = 10620.
            QCOMPARE(a.left() + b.left(), 345 + 10275);
            for (int t = s + 1; t <= SeatCount; ++t)
                QVERIFY2(!a.intersects(SeatBoxRect(t, true)), qPrintable(QString::number(s)));
        }
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("free") << "" << int(CondKind::Free);
        QTest::newRow("empty") << "-" << int(CondKind::Empty);
        // The hyphen must match exactly: neither width folding nor trimming takes place, so near
        // misses count as names.
        QTest::newRow("full-width hyphen is a name") << "－" << int(CondKind::Fixed);
        QTest::newRow("two hyphens is a name") << "--" << int(CondKind::Fixed);
        QTest::newRow("blank is a name") << " " << int(CondKind::Fixed);
        QTest::newRow("name") << "山田太郎" << int(CondKind::Fixed);
    }
    void kinds()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QCOMPARE(int(KindOf(name)), kind);
    }

    void pattern_data()
    {
        QTest::addColumn<QString>("clm2");
        QTest::addColumn<QString>("clm22");
        QTest::addColumn<int>("seat");
        QTest::addColumn<int>("sex");
        // The first setting picks the sex of seat 1 ("0" male, "1" female). Equal settings repeat
        // that row all the way down, giving columns; differing ones swap the sexes on every second
        // row, giving a checkerboard.
        QTest::newRow("0/1 seat 1 male") << "0"
                                         << "1" << 1 << 1;
        QTest::newRow("0/1 seat 2 female") << "0"
                                           << "1" << 2 << 2;
        QTest::newRow("0/1 seat 9 female") << "0"
                                           << "1" << 9 << 2;
        QTest::newRow("0/1 seat 10 male") << "0"
                                          << "1" << 10 << 1;
        QTest::newRow("0/0 seat 1 male") << "0"
                                         << "0" << 1 << 1;
        QTest::newRow("0/0 seat 9 male") << "0"
                                         << "0" << 9 << 1;
        QTest::newRow("1/1 seat 9 female") << "1"
                                           << "1" << 9 << 2;
        QTest::newRow("1/1 seat 56 male") << "1"
                                          << "1" << 56 << 1;
        QTest::newRow("1/0 seat 1 female") << "1"
                                           << "0" << 1 << 2;
        QTest::newRow("1/0 seat 9 male") << "1"
                                         << "0" << 9 << 1;
        // Both texts read as off, so this is the 0/0 pattern.
        QTest::newRow("other value is 0") << "2"
                                          << "x" << 9 << 1;
    }
    void pattern()
    {
        QFETCH(QString, clm2);
        QFETCH(QString, clm22);
        QFETCH(int, seat);
        QFETCH(int, sex);
        QCOMPARE(int(PatternSex(seat, clm2, clm22)), sex);
    }
    void patternOn()
    {
        QVERIFY(PatternOn(QStringLiteral("1")));
        QVERIFY(!PatternOn(QStringLiteral("0")));
        QVERIFY(!PatternOn(QStringLiteral(" 1")));
        QVERIFY(!PatternOn(QString()));
    }

    void checkerSets()
    {
        // Odd positions of odd rows and even positions of even rows, 28 seats in all.
        const QList<int> a{1,  3,  5,  7,  10, 12, 14, 16, 17, 19, 21, 23, 26, 28,
                           30, 32, 33, 35, 37, 39, 42, 44, 46, 48, 49, 51, 53, 55};
        for (int s = 1; s <= SeatCount; ++s) {
            QCOMPARE(InCheckerA(s), a.contains(s));
            QCOMPARE(InCheckerB(s), !a.contains(s));
            // The checkerboard shapes of the pattern are exactly these sets.
            QCOMPARE(PatternSex(s, QStringLiteral("0"), QStringLiteral("1")) == SexMale, InCheckerA(s));
            QCOMPARE(PatternSex(s, QStringLiteral("1"), QStringLiteral("0")) == SexMale, InCheckerB(s));
            // The column shapes.
            QCOMPARE(PatternSex(s, QStringLiteral("0"), QStringLiteral("0")) == SexMale, IsOdd(s));
            QCOMPARE(PatternSex(s, QStringLiteral("1"), QStringLiteral("1")) == SexMale, !IsOdd(s));
        }
        // The sets complement each other only within 1 to 56. Defining B as plain "not in A" would
        // let seat 57 in.
        QVERIFY(!InCheckerA(0));
        QVERIFY(!InCheckerB(57));
    }

    void colours()
    {
        const std::array<QString, 4> hcol{QStringLiteral("&H80000012&"), QStringLiteral("&H00FFFFC0&"),
                                          QStringLiteral("255"), QStringLiteral("&H0080C0FF&")};
        // Sex 1 takes the first two entries and sex 2 the last two, in hex or decimal alike ("255"
        // is 0xFF). Sex 0 ignores the array and has fixed colours.
        QCOMPARE(ColoursOfSex(1, hcol), (SexColours{0x80000012u, 0x00FFFFC0u}));
        QCOMPARE(ColoursOfSex(2, hcol), (SexColours{0x000000FFu, 0x0080C0FFu}));
        QCOMPARE(ColoursOfSex(0, hcol), (SexColours{0x00000000u, 0x00C0C0C0u}));

        Settings options;
        // Only one of the four colours is set here; the other three must come out as their
        // defaults.
        options.setText(Key::OptHCol(1), QStringLiteral("&H000000FF&"));
        QCOMPARE(ColoursOfSex(1, options), (SexColours{0x80000012u, 0x000000FFu}));
        QCOMPARE(ColoursOfSex(2, options), (SexColours{0x80000012u, 0x0080C0FFu}));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below; without it the
// Q_OBJECT members would have no definition.
QTEST_MAIN(TestSeatGrid)
#include "test_seatgrid.moc"
