/*
 * Checks the numbering, drawn geometry, seat conditions, sex codes, seating patterns and colours
 * of a classroom plan of 56 seats, 7 rows of 8. Each relation between seats is tested twice:
 * against tables of literal seat numbers, and against the rectangles that SeatBoxRect gives, so
 * the arithmetic on numbers and the drawing cannot drift apart. Seat numbers run from 1 to 56, and
 * 0 stands for no seat. The plan has two views, the teacher's desk at the bottom or on top, and
 * the seat relations must hold in both. The tests share no fields, so they do not depend on the
 * order in which they run.
 */
#include "plan/Conditions.h"
#include "plan/Roster.h"
#include "plan/SeatPlan.h"
#include "plan/Sex.h"
#include "plan/SexColours.h"

#include <QTest>
#include <algorithm>
#include <climits>
#include <cstdlib>

using namespace SeatPlan;

namespace {

// Seat boxes that touch on the drawn plan: the two of a desk (5 twips
// apart), two desks across an aisle (a gap of 305), one box directly in
// front of another (same left, one row of 990 apart).
enum class Touch { None, Desk, Aisle, FrontBack };
// Classifies two boxes from their drawn rectangles alone, without asking the relation functions,
// which makes it an independent yardstick for relationsOnThePlan. A box compared with itself gives
// None: the gap comes out as minus one box width and the tops are 0 apart, not 990.
Touch TouchOf(int a, int b, bool deskAtBottom)
{
    const QRect ra = SeatBoxRect(a, deskAtBottom);
    const QRect rb = SeatBoxRect(b, deskAtBottom);
    if (ra.top() == rb.top()) {
        // Taking the larger left edge minus the right edge of the other box makes the result the
        // same for (a, b) and (b, a). With the desk at the bottom, seats 1 and 2 give 10275 -
        // (8985 + 1285) = 5, one desk; seats 2 and 3 give 8985 - (7395 + 1285) = 305, an aisle.
        const int gap = std::max(ra.left(), rb.left()) - (std::min(ra.left(), rb.left()) + SeatBoxWidth);
        if (gap == 5)
            return Touch::Desk;
        if (gap == 305)
            return Touch::Aisle;
    }
    // The distance must be exactly one row. Seats 1 and 17 share a left edge but lie 1980 apart,
    // so they do not touch.
    if (ra.left() == rb.left() && std::abs(ra.top() - rb.top()) == 990)
        return Touch::FrontBack;
    return Touch::None;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot whose name ends in _data only fills
// the table for the slot of the same name. A helper placed among these slots would therefore be
// run as a test too. A failed QCOMPARE or QVERIFY leaves the current function at once, so the
// remaining turns of a loop are not checked after the first failure.
class TestSeatPlan : public QObject {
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
        // Seat 30 traced: (30 - 1) / 8 = 3 full rows come before it, so it is in row 4; 30 - 24 =
        // 6 is its position; positions 5 and 6 form pair 3; being even, its partner is the seat
        // before it, 29.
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
        // Control indexes count from 0 while seats count from 1. The two conversions must stay
        // inverse to each other, or a box would show another seat's data.
        QCOMPARE(ControlIndex(seat), seat - 1);
        QCOMPARE(SeatOfIndex(seat - 1), seat);
    }

    // Every relation of a seat, and the seats drawn beside it in each view:
    // OptView "0" puts seat 1 bottom right, any other value top left.
    void seatTable_data()
    {
        QTest::addColumn<int>("seat");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("partner");
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("inFront");
        QTest::addColumn<int>("behind");
        // The two lists of a row hold the same four seats with left and right swapped and up and
        // down swapped, because one view is the other turned by half a circle.
        QTest::addColumn<QList<int>>("bottomView"); // left, right, up, down with the desk at the bottom
        QTest::addColumn<QList<int>>("topView");    // the same with the desk on top
        QTest::newRow("1: front row, at the wall")
            << 1 << 1 << 1 << 2 << 0 << 0 << 9 << QList<int>{2, 0, 9, 0} << QList<int>{0, 2, 0, 9};
        QTest::newRow("2: at the first aisle")
            << 2 << 1 << 2 << 1 << 3 << 0 << 10 << QList<int>{3, 1, 10, 0} << QList<int>{1, 3, 0, 10};
        QTest::newRow("3: across the first aisle")
            << 3 << 1 << 3 << 4 << 2 << 0 << 11 << QList<int>{4, 2, 11, 0} << QList<int>{2, 4, 0, 11};
        QTest::newRow("6: at the third aisle")
            << 6 << 1 << 6 << 5 << 7 << 0 << 14 << QList<int>{7, 5, 14, 0} << QList<int>{5, 7, 0, 14};
        QTest::newRow("8: front row, the other wall")
            << 8 << 1 << 8 << 7 << 0 << 0 << 16 << QList<int>{0, 7, 16, 0} << QList<int>{7, 0, 0, 16};
        QTest::newRow("9: row 2, at the wall")
            << 9 << 2 << 1 << 10 << 0 << 1 << 17 << QList<int>{10, 0, 17, 1} << QList<int>{0, 10, 1, 17};
        // Row 3 holds seats 17 to 24, so seat 19 is at position 3, the first seat of the second
        // desk: partner 20, seat 18 across the aisle, and 19 - 8 = 11 and 19 + 8 = 27 in front and
        // behind.
        QTest::newRow("19: row 3, position 3")
            << 19 << 3 << 3 << 20 << 18 << 11 << 27 << QList<int>{20, 18, 27, 11} << QList<int>{18, 20, 11, 27};
        QTest::newRow("29: row 4, position 5")
            << 29 << 4 << 5 << 30 << 28 << 21 << 37 << QList<int>{30, 28, 37, 21} << QList<int>{28, 30, 21, 37};
        QTest::newRow("30: row 4, position 6")
            << 30 << 4 << 6 << 29 << 31 << 22 << 38 << QList<int>{31, 29, 38, 22} << QList<int>{29, 31, 22, 38};
        QTest::newRow("49: back row, at the wall")
            << 49 << 7 << 1 << 50 << 0 << 41 << 0 << QList<int>{50, 0, 0, 41} << QList<int>{0, 50, 41, 0};
        QTest::newRow("52: back row, at an aisle")
            << 52 << 7 << 4 << 51 << 53 << 44 << 0 << QList<int>{53, 51, 0, 44} << QList<int>{51, 53, 44, 0};
        QTest::newRow("56: back row, the other wall")
            << 56 << 7 << 8 << 55 << 0 << 48 << 0 << QList<int>{0, 55, 0, 48} << QList<int>{55, 0, 48, 0};
    }
    void seatTable()
    {
        QFETCH(int, seat);
        QFETCH(int, row);
        QFETCH(int, position);
        QFETCH(int, partner);
        QFETCH(int, across);
        QFETCH(int, inFront);
        QFETCH(int, behind);
        QFETCH(QList<int>, bottomView);
        QFETCH(QList<int>, topView);
        QCOMPARE(Row(seat), row);
        QCOMPARE(Position(seat), position);
        // SeatAt must undo Row and Position: row 4, position 6 gives 3 * 8 + 6 = 30 again.
        QCOMPARE(SeatAt(row, position), seat);
        QCOMPARE(Partner(seat), partner);
        // Partnership must be mutual: applying Partner twice leads back to the seat.
        QCOMPARE(Partner(partner), seat);
        QCOMPARE(AcrossAisle(seat), across);
        QCOMPARE(InFront(seat), inFront);
        QCOMPARE(Behind(seat), behind);
        QVERIFY(AreDeskPartners(seat, partner));
        QVERIFY(AreNeighbours(seat, partner));
        QVERIFY(!AreNeighbours(seat, seat));
        // For a seat at the wall, across is 0, so this also requires that no seat counts as a
        // neighbour of the number 0.
        QCOMPARE(AreNeighbours(seat, across), across != 0);
        // The order here must match the order of the lists in the table: left, right, up, down.
        const Side sides[] = {Side::Left, Side::Right, Side::Up, Side::Down};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(ScreenNeighbour(seat, sides[i], DeskAtBottom(QStringLiteral("0"))), bottomView[i]);
            QCOMPARE(ScreenNeighbour(seat, sides[i], DeskAtBottom(QStringLiteral("1"))), topView[i]);
        }
    }
    // The seat named beside a seat on the screen is the box drawn there: the
    // nearest box in that direction on the same line, in both views.
    void screenNeighboursAreTheDrawnBoxes()
    {
        for (const bool bottom : {true, false}) {
            for (int s = 1; s <= SeatCount; ++s) {
                const QRect box = SeatBoxRect(s, bottom);
                // Stays 0 where no box lies in that direction, which is also what ScreenNeighbour
                // has to return at the edge of the plan.
                int nearest[4] = {0, 0, 0, 0}; // left, right, up, down
                int distance[4] = {INT_MAX, INT_MAX, INT_MAX, INT_MAX};
                for (int t = 1; t <= SeatCount; ++t) {
                    const QRect other = SeatBoxRect(t, bottom);
                    const int dx = other.left() - box.left();
                    const int dy = other.top() - box.top();
                    // Gives the index into nearest: 0 left, 1 right, 2 up, 3 down. Screen y grows
                    // downwards, so a negative dy is up. The box itself and boxes that share
                    // neither row nor column give -1 and are skipped.
                    const int side = dy == 0 ? (dx < 0 ? 0 : dx > 0 ? 1 : -1) : dx == 0 ? (dy < 0 ? 2 : 3) : -1;
                    // One of dx and dy is 0 whenever side is not -1, so the absolute sum is the
                    // plain distance along the line.
                    if (side >= 0 && std::abs(dx + dy) < distance[side]) {
                        distance[side] = std::abs(dx + dy);
                        nearest[side] = t;
                    }
                }
                const Side sides[] = {Side::Left, Side::Right, Side::Up, Side::Down};
                for (int i = 0; i < 4; ++i)
                    QCOMPARE(ScreenNeighbour(s, sides[i], bottom), nearest[i]);
            }
        }
        // Numbers just outside 1 to 56 must give 0 rather than a seat computed from them.
        QCOMPARE(ScreenNeighbour(0, Side::Left, true), 0);
        QCOMPARE(ScreenNeighbour(57, Side::Up, false), 0);
    }

    // On the plan as drawn, in both views: desk partners are the two boxes
    // of one desk, neighbours are exactly the boxes that touch a box (its desk
    // partner, the box across the aisle, the boxes in front and behind), and
    // the front rows are the rows nearest the teacher's desk.
    void relationsOnThePlan_data()
    {
        QTest::addColumn<QString>("optView");
        QTest::newRow("OptView 0: desk at the bottom") << "0";
        QTest::newRow("OptView 1: desk on top") << "1";
    }
    void relationsOnThePlan()
    {
        QFETCH(QString, optView);
        const bool bottom = DeskAtBottom(optView);
        // Runs over ordered pairs, so each relation is tested in both directions, and over a == b,
        // where a seat must be neither partner nor neighbour of itself.
        for (int a = 1; a <= 56; ++a) {
            for (int b = 1; b <= 56; ++b) {
                const Touch t = TouchOf(a, b, bottom);
                QCOMPARE(AreDeskPartners(a, b), t == Touch::Desk);
                // An equality, not a one-way check: it fails both for a missing neighbour and for
                // one too many, such as seats 8 and 9, whose numbers are adjacent but which lie at
                // opposite walls.
                QCOMPARE(AreNeighbours(a, b), t != Touch::None);
                if (t == Touch::Aisle)
                    QCOMPARE(AcrossAisle(a), b);
            }
            // The box in front is the one nearer the teacher's desk.
            const int f = InFront(a);
            // Seats 1 to 8 have nobody in front and are left out; box 0 does not exist.
            if (f != 0) {
                // With the desk at the bottom its middle is at y 7657. Seat 9 has its middle at
                // 6007, a distance of 1650, and seat 1, in front of it, at 6997, a distance of
                // 660.
                const int desk = DeskLabelRect(bottom).center().y();
                QVERIFY(std::abs(SeatBoxRect(f, bottom).center().y() - desk)
                        < std::abs(SeatBoxRect(a, bottom).center().y() - desk));
            }
        }
        // Rows by their distance from the teacher's desk.
        const int desk = DeskLabelRect(bottom).center().y();
        QList<int> byDistance;
        for (int row = 1; row <= 7; ++row)
            byDistance << row;
        // Sorting by distance gives rows 1 to 7 in both views, although RowTop falls with the row
        // number in one view and rises in the other.
        std::sort(byDistance.begin(), byDistance.end(), [&](int r1, int r2) {
            return std::abs(RowTop(r1, bottom) - desk) < std::abs(RowTop(r2, bottom) - desk);
        });
        // A seat is in the first n rows when its row is among the n nearest the desk. With rows =
        // 2, seat 16 in row 2 counts and seat 17 in row 3 does not.
        for (int rows = 1; rows <= 3; ++rows)
            for (int s = 1; s <= 56; ++s)
                QCOMPARE(InFrontRows(s, rows), byDistance.indexOf(Row(s)) < rows);
    }

    // Rectangles are left, top, width, height in twips. The expected numbers are written out
    // rather than computed, so a change to any spacing constant shows up here.
    void geometry_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("seat");
        QTest::addColumn<QRect>("rect");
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
        // Row 4, position 3: the top is 6660 - 3 * 990 = 3690. The left edge is 10275 - 1290 -
        // 1590 = 7395, one step within a desk and one across an aisle.
        QTest::newRow("desk bottom, seat 27") << "0" << 27 << QRect(7395, 3690, 1285, 675);
    }
    void geometry()
    {
        QFETCH(QString, view);
        QFETCH(int, seat);
        QFETCH(QRect, rect);
        // Passes the view's text itself, where other tests pass the bool from DeskAtBottom; both
        // forms of the call have to agree on the layout.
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
            // The sum of the two left edges is the same for every seat: 10275 + 345 for seat 1,
            // 8985 + 1635 for seat 2, both 10620.
            QCOMPARE(a.left() + b.left(), 345 + 10275);
            // Starting at s + 1 compares each pair once and keeps a box from being tested against
            // itself, which would always intersect.
            for (int t = s + 1; t <= SeatCount; ++t)
                QVERIFY2(!a.intersects(SeatBoxRect(t, true)), qPrintable(QString::number(s)));
        }
    }

    // The match is exact: a single ASCII hyphen marks a seat kept empty, while a blank, a doubled
    // hyphen or a full-width hyphen is taken as a pupil's name. Trimming or normalising the text
    // before the test would break these rows.
    void kinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("free") << "" << int(CondKind::Free);
        QTest::newRow("empty") << "-" << int(CondKind::Empty);
        QTest::newRow("full-width hyphen is a name") << "－" << int(CondKind::Fixed);
        QTest::newRow("two hyphens is a name") << "--" << int(CondKind::Fixed);
        QTest::newRow("blank is a name") << " " << int(CondKind::Fixed);
        QTest::newRow("name") << "山田太郎" << int(CondKind::Fixed);
    }
    void kinds()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QCOMPARE(int(KindOfCondition(name)), kind);
    }

    // A seat's condition is read once from its CondName text and CondSex code.
    void seatConditions()
    {
        AppState st;
        st.CondName[1] = QString();
        st.CondSex[1] = 2; // a stale code on a free seat says nothing
        st.CondName[2] = QStringLiteral("-");
        st.CondName[3] = QStringLiteral("山田太郎");
        st.CondSex[3] = 1;
        st.CondName[4] = QStringLiteral("－");
        st.CondSex[4] = 2;
        // The last seat is set as well, so an array or loop that stops one short is noticed.
        st.CondName[56] = QStringLiteral("-");
        const SeatConditions c = SeatConditions::Of(st);
        QCOMPARE(c[1], (SeatCondition{CondKind::Free, QString(), 0}));
        QCOMPARE(c[2], (SeatCondition{CondKind::Empty, QString(), 0}));
        QCOMPARE(c[3], (SeatCondition{CondKind::Fixed, QStringLiteral("山田太郎"), 1}));
        // The full-width hyphen is a fixed name here too and keeps its sex code, unlike the plain
        // hyphen of seat 2.
        QCOMPARE(c[4], (SeatCondition{CondKind::Fixed, QStringLiteral("－"), 2}));
        QVERIFY(c.isEmpty(56) && !c.isFree(56) && !c.isFixed(56));
        int free = 0;
        for (int s = 1; s <= SeatCount; ++s)
            free += c.isFree(s) ? 1 : 0;
        // Seats 2, 3, 4 and 56 carry a condition, so 56 - 4 = 52 remain free. Seat 1 is among them
        // in spite of its sex code.
        QCOMPARE(free, 52);

        // The same reading must result from a stored Conditions object as from the program's
        // state.
        Conditions stored;
        stored.name[7] = QStringLiteral("佐藤花子");
        stored.sex[7] = 2;
        const SeatConditions fromStored(stored);
        QCOMPARE(fromStored[7], (SeatCondition{CondKind::Fixed, QStringLiteral("佐藤花子"), 2}));
        QVERIFY(SeatConditions().isFree(1) && SeatConditions().isFree(56));
    }
    // The draw reads the roster in the state itself, not a copy of it.
    void rosterViewReadsInPlace()
    {
        AppState st;
        st.MemberCount = 2;
        st.MemberName[1] = QStringLiteral("山田太郎");
        st.MemberSex[1] = 1;
        const RosterView view = RosterView::Of(st);
        QCOMPARE(view.count, 2);
        // Compares addresses, not contents: the view refers to the arrays in the state, so the
        // state has to outlive the view. Use copy() where the roster must be kept on its own.
        QCOMPARE(&view.name, &st.MemberName);
        QCOMPARE(&view.sex, &st.MemberSex);
        const Roster copy = view.copy();
        QCOMPARE(copy.count, 2);
        QCOMPARE(copy.name[1], QStringLiteral("山田太郎"));
        QCOMPARE(copy.sex[1], 1);
    }

    // The sex codes as the files hold them, and the female flag of a tick box.
    void sexCodes_data()
    {
        // FlagOf turns a code into code - 1, except that 0 stays 0. Codes outside 0 to 2 are not
        // clamped: 3 becomes 2 and -1 becomes -2, so a caller that needs a real sex must ask
        // IsKnown first.
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("flag");
        QTest::newRow("0 nobody") << 0 << false << 0;
        QTest::newRow("1 male") << 1 << true << 0;
        QTest::newRow("2 female") << 2 << true << 1;
        QTest::newRow("3 read from a file: no sex, flag as before") << 3 << false << 2;
        QTest::newRow("-1 read from a file") << -1 << false << -2;
    }
    void sexCodes()
    {
        QFETCH(int, code);
        QFETCH(bool, known);
        QFETCH(int, flag);
        QCOMPARE(Sex::IsKnown(qint16(code)), known);
        QCOMPARE(int(Sex::FlagOf(qint16(code))), flag);
        // The way back from flag to code is only defined for 1 and 2. Code 0 shares flag 0 with
        // male, so OfFlag could not return it.
        if (known) {
            QCOMPARE(int(Sex::OfFlag(flag)), code);
            // The two known codes add up to 3, so the other sex of 1 is 2 and of 2 is 1.
            QCOMPARE(int(Sex::Other(qint16(code))), 3 - code);
        }
    }
    void sexCodeDigits()
    {
        // The digits the roster, result and rules files hold.
        QCOMPARE(int(Sex::None), 0);
        QCOMPARE(int(Sex::Male), 1);
        QCOMPARE(int(Sex::Female), 2);
    }

    // The first value rules the odd rows and the second the even rows: "1" puts a girl on the odd
    // seats of the row, otherwise a boy sits there, and the even seats get the other sex. Equal
    // values give columns, different ones a checkerboard. For 0/1, seat 10 is an even seat in row
    // 2, where the odd seats are female, so it is male.
    void pattern_data()
    {
        QTest::addColumn<QString>("clm2");
        QTest::addColumn<QString>("clm22");
        QTest::addColumn<int>("seat");
        QTest::addColumn<int>("sex");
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
        // Seat 9 is in row 2, so the second value decides: "x" is not "1" and counts as "0", which
        // makes the odd seat male.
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
        // The text is compared as it stands, without trimming, so a leading blank turns the
        // pattern off.
        QVERIFY(!PatternOn(QStringLiteral(" 1")));
        QVERIFY(!PatternOn(QString()));
    }

    void checkerSets()
    {
        // Odd positions in odd rows and even positions in even rows: 1, 3, 5, 7, then 10, 12, 14,
        // 16, and so on, 28 of the 56 seats.
        const QList<int> a{1,  3,  5,  7,  10, 12, 14, 16, 17, 19, 21, 23, 26, 28,
                           30, 32, 33, 35, 37, 39, 42, 44, 46, 48, 49, 51, 53, 55};
        for (int s = 1; s <= SeatCount; ++s) {
            QCOMPARE(InCheckerA(s), a.contains(s));
            // Within 1 to 56 the second set is the exact complement of the first, so each seat is
            // in one of the two.
            QCOMPARE(InCheckerB(s), !a.contains(s));
            // The checkerboard shapes of the pattern are exactly these sets.
            QCOMPARE(PatternSex(s, QStringLiteral("0"), QStringLiteral("1")) == Sex::Male, InCheckerA(s));
            QCOMPARE(PatternSex(s, QStringLiteral("1"), QStringLiteral("0")) == Sex::Male, InCheckerB(s));
            // The column shapes.
            QCOMPARE(PatternSex(s, QStringLiteral("0"), QStringLiteral("0")) == Sex::Male, IsOdd(s));
            QCOMPARE(PatternSex(s, QStringLiteral("1"), QStringLiteral("1")) == Sex::Male, !IsOdd(s));
        }
        // Outside the plan the complement rule ends: an implementation of B as plain "not A" would
        // wrongly accept 57.
        QVERIFY(!InCheckerA(0));
        QVERIFY(!InCheckerB(57));
    }

    void colours()
    {
        // Four texts, two for each sex: elements 0 and 1 belong to code 1, elements 2 and 3 to
        // code 2. A colour may be written as &H hex or as a decimal number, so "255" reads as
        // 0x000000FF.
        const std::array<QString, 4> hcol{QStringLiteral("&H80000012&"), QStringLiteral("&H00FFFFC0&"),
                                          QStringLiteral("255"), QStringLiteral("&H0080C0FF&")};
        QCOMPARE(ColoursOfSex(1, hcol), (SexColours{0x80000012u, 0x00FFFFC0u}));
        QCOMPARE(ColoursOfSex(2, hcol), (SexColours{0x000000FFu, 0x0080C0FFu}));
        // Code 0 takes a fixed pair and nothing from the four texts.
        QCOMPARE(ColoursOfSex(0, hcol), (SexColours{0x00000000u, 0x00C0C0C0u}));

        // Only one key is set; the colours without a key must come from built-in defaults, one by
        // one. For code 1 the second colour is the one stored and the first is a default.
        QHash<QString, QString> options;
        options.insert(QStringLiteral("OptHCol(1)"), QStringLiteral("&H000000FF&"));
        QCOMPARE(ColoursOfSex(1, options), (SexColours{0x80000012u, 0x000000FFu}));
        QCOMPARE(ColoursOfSex(2, options), (SexColours{0x80000012u, 0x0080C0FFu}));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it;
// without that include its meta-object code would be missing at link time.
QTEST_MAIN(TestSeatPlan)
#include "test_seatplan.moc"
