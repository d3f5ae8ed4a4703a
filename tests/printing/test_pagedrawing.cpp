// The printed page drawn into a recording device whose unit is the twip.

#include "RecordingDevice.h"
#include "SamplePage.h"
#include "printing/PageDrawing.h"
#include "state/AppState.h"

#include <QPainter>
#include <QSet>
#include <QTest>

namespace {

// Parameters and switches are read from the state at each call and are not kept in the page. A
// test can therefore change a switch and record the same page again, as headingOnThePage does.
QList<PaintOp> Record(const AppState &state, const PageData &page)
{
    RecordingDevice dev;
    QPainter p(&dev);
    DrawPage(p, LoadPageParams(state), ReadPageSwitches(state), page);
    // The painter has to let go of the device before the device is destroyed at the end of this
    // function. After this no operation can be added to the list that is returned.
    p.end();
    return dev.engine.ops;
}

// Coordinates are twips, so 0.1 forgives rounding in the arithmetic but still tells 337.5 from
// 338. The overloads below apply the limit to each coordinate by itself: a point may be off by
// nearly 0.1 in x and in y at once.
bool Near(double a, double b) { return qAbs(a - b) < 0.1; }
bool Near(const QPointF &a, const QPointF &b) { return Near(a.x(), b.x()) && Near(a.y(), b.y()); }
bool Near(const QSizeF &a, const QSizeF &b) { return Near(a.width(), b.width()) && Near(a.height(), b.height()); }
bool Near(const QRectF &a, const QRectF &b)
{
    return Near(a.left(), b.left()) && Near(a.top(), b.top()) && Near(a.width(), b.width())
           && Near(a.height(), b.height());
}

// One line of the message CompareOps prints on failure. An invalid colour means no pen or no brush
// and is written "none", because QColor::name() would give #000000 for it and a bare outline would
// read like a black block.
QString Describe(const PaintOp &op)
{
    switch (op.kind) {
    case PaintOp::Rect:
        return QStringLiteral("rect %1,%2 %3x%4 pen %5 brush %6")
            .arg(op.rect.left())
            .arg(op.rect.top())
            .arg(op.rect.width())
            .arg(op.rect.height())
            .arg(op.pen.isValid() ? op.pen.name() : QStringLiteral("none"),
                 op.brush.isValid() ? op.brush.name() : QStringLiteral("none"));
    case PaintOp::Line:
        return QStringLiteral("line %1,%2-%3,%4 pen %5")
            .arg(op.line.x1())
            .arg(op.line.y1())
            .arg(op.line.x2())
            .arg(op.line.y2())
            .arg(op.pen.name());
    case PaintOp::Text:
        return QStringLiteral("text \"%1\" at %2,%3 %4 %5px")
            .arg(op.text)
            .arg(op.topLeft.x())
            .arg(op.topLeft.y())
            .arg(op.family)
            .arg(op.pixelSize);
    default: return QStringLiteral("other");
    }
}

QString Describe(const QList<PaintOp> &ops)
{
    QStringList out;
    for (const PaintOp &op : ops)
        out << Describe(op);
    return out.join(QLatin1Char('\n'));
}

// The operations that touch the seat whose box is at (x, y) on the page:
// everything from its first operation to its black frame.
QList<PaintOp> OpsOfSeat(const QList<PaintOp> &ops, const QRectF &box)
{
    // The list carries no seat numbers, so a seat is found by position. Collecting starts at the
    // first operation that can only belong to this box and goes on through operations that match
    // none of the three tests, such as the number and the diagonal, until a foreign rectangle
    // appears.
    QList<PaintOp> out;
    bool in = false;
    for (const PaintOp &op : ops) {
        // Matches the colour block and the coloured outline as well as the black frame, since they
        // share the box's rectangle. Colours are left for CompareOps to judge.
        const bool frame = op.kind == PaintOp::Rect && Near(op.rect, box);
        // The small square stands on the box: its bottom left corner is the box's top left corner.
        // For a box at 7602, 6477 it covers y 6287 to 6477.
        const bool mark = op.kind == PaintOp::Rect && Near(op.rect.bottomLeft(), box.topLeft())
                          && Near(op.rect.width(), 190);
        // A name line starts 50 twips inside the left edge, with its top within the box. This
        // matters for a seat without colour or square, whose first operation is its name.
        const bool nameText = op.kind == PaintOp::Text && Near(op.topLeft.x(), box.left() + 50)
                              && op.topLeft.y() >= box.top() && op.topLeft.y() < box.bottom();
        if (!in && (frame || mark || nameText))
            in = true;
        if (in) {
            // A rectangle that is neither this box nor its square belongs to the next seat or to
            // the desk. Texts and lines do not end the run, so the next seat has to open with a
            // rectangle for the cut to be exact.
            if (op.kind == PaintOp::Rect && !frame && !mark)
                break; // the next seat starts
            out << op;
        }
    }
    return out;
}

// Without a third argument the brush stays an invalid colour, which means an outline with nothing
// filled.
PaintOp RectOp(const QRectF &r, const QColor &pen, const QColor &brush = QColor())
{
    PaintOp op;
    op.kind = PaintOp::Rect;
    op.rect = r;
    op.pen = pen;
    op.brush = brush;
    return op;
}
PaintOp LineOp(const QLineF &l)
{
    PaintOp op;
    op.kind = PaintOp::Line;
    op.line = l;
    op.pen = Qt::black;
    return op;
}
PaintOp TextOp(const QString &text, double x, double y, const QString &family, int px)
{
    PaintOp op;
    op.kind = PaintOp::Text;
    op.text = text;
    op.topLeft = QPointF(x, y);
    op.family = family;
    op.pixelSize = px;
    op.pen = Qt::black;
    return op;
}

// Geometry is compared with the tolerance of Near, colours, text, family and size exactly. A line
// has a direction here: the same diagonal drawn from the other end does not match. The colour of a
// text and the pen width are not compared; linesAreTheThinnest looks at the width.
bool Same(const PaintOp &a, const PaintOp &b)
{
    if (a.kind != b.kind)
        return false;
    switch (a.kind) {
    case PaintOp::Rect: return Near(a.rect, b.rect) && a.pen == b.pen && a.brush == b.brush;
    case PaintOp::Line: return Near(a.line.p1(), b.line.p1()) && Near(a.line.p2(), b.line.p2()) && a.pen == b.pen;
    case PaintOp::Text:
        return a.text == b.text && Near(a.topLeft, b.topLeft) && a.family == b.family && a.pixelSize == b.pixelSize;
    default: return true;
    }
}

// Order counts, since the lists are compared index by index and a later operation paints over an
// earlier one. Different lengths fail before any element is read. QFAIL returns from this helper
// and not from the test that called it, so that test normally runs on although it is already
// marked as failed.
void CompareOps(const QList<PaintOp> &actual, const QList<PaintOp> &expected)
{
    bool same = actual.size() == expected.size();
    for (int i = 0; same && i < actual.size(); ++i)
        same = Same(actual[i], expected[i]);
    if (!same)
        QFAIL(qPrintable(QStringLiteral("drawn:\n%1\nexpected:\n%2").arg(Describe(actual), Describe(expected))));
}

const QString Mincho = QStringLiteral("ＭＳ 明朝");
const QString Gothic = QStringLiteral("ＭＳ ゴシック");

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot whose name ends in _data
// fills a table, and the slot it is named after then runs once for each row. As the class is
// declared in a .cpp file, its moc output has to be included at the end of the same file.
class TestPageDrawing : public QObject {
    Q_OBJECT
private slots:
    void pageParameters_data();
    void pageParameters();
    void seatsLeftOff_data();
    void seatsLeftOff();
    void allSwitchesOffGivesFramesAndNames();
    void nameLines_data();
    void nameLines();
    void seatDrawing_data();
    void seatDrawing();
    void headingLine_data();
    void headingLine();
    void headingOnThePage();
    void defaultMarginsPlaceThePlan();
    void linesAreTheThinnest();
    void canvasAndScrollSteps_data();
    void canvasAndScrollSteps();
};

void TestPageDrawing::pageParameters_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("rsize");
    QTest::addColumn<QString>("lay");
    QTest::addColumn<QString>("mincho");
    QTest::addColumn<int>("Xyoh");
    QTest::addColumn<int>("Yyoh");
    QTest::addColumn<int>("Xm");
    QTest::addColumn<int>("Ym");
    QTest::addColumn<QString>("font");
    // The expected offsets fit 56.7 twips for one unit of margin: 10 gives 567. The top margin
    // goes into Yyoh and the left one into Xyoh, so the two numbers stand in the opposite order to
    // the two texts at the start of the row.
    QTest::newRow("defaults") << "10"
                              << "10"
                              << "1"
                              << "0"
                              << "1" << 567 << 567 << 360 << 750 << Mincho;
    // 5 * 56.7 is 283.5, halfway between two integers. Banker's rounding gives 284 here and, in
    // the next row, 850 for the 850.5 of margin 15; rounding halves up would give 851 there.
    QTest::newRow("a half goes to the even 284") << "5"
                                                 << "5"
                                                 << "1"
                                                 << "0"
                                                 << "1" << 284 << 284 << 360 << 750 << Mincho;
    QTest::newRow("a half goes to the even 850") << "15"
                                                 << "3"
                                                 << "1"
                                                 << "0"
                                                 << "1" << 170 << 850 << 360 << 750 << Mincho;
    // A negative margin is accepted and moves the page content up and left. -5 gives -283.5, which
    // goes to the even -284.
    QTest::newRow("negative margin") << "-5"
                                     << "-10"
                                     << "1"
                                     << "0"
                                     << "1" << -567 << -284 << 360 << 750 << Mincho;
    QTest::newRow("zero, gothic") << "0"
                                  << "0"
                                  << "1"
                                  << "0"
                                  << "0" << 0 << 0 << 360 << 750 << Gothic;
    // Even spacing changes Xm and leaves Ym alone. The large size changes both, and the two
    // settings combine: 360 and 280 for the standard size, 500 and 370 for the large one.
    QTest::newRow("even spacing") << "10"
                                  << "10"
                                  << "1"
                                  << "1"
                                  << "1" << 567 << 567 << 280 << 750 << Mincho;
    QTest::newRow("large") << "10"
                           << "10"
                           << "2"
                           << "0"
                           << "1" << 567 << 567 << 500 << 710 << Mincho;
    QTest::newRow("large, even spacing") << "10"
                                         << "10"
                                         << "2"
                                         << "1"
                                         << "" << 567 << 567 << 370 << 710 << Mincho;
    // Unknown values fall back and are not refused: size 3 gives the offsets of size 1, and a font
    // switch other than "0" gives the Mincho face, as the empty text does in the row before. The
    // margin of 250 is not clipped: 250 * 56.7 is 14175.
    QTest::newRow("unknown size is the standard one") << "250"
                                                      << "250"
                                                      << "3"
                                                      << "0"
                                                      << "x" << 14175 << 14175 << 360 << 750 << Mincho;
}

void TestPageDrawing::pageParameters()
{
    QFETCH(QString, top);
    QFETCH(QString, left);
    QFETCH(QString, rsize);
    QFETCH(QString, lay);
    QFETCH(QString, mincho);
    // The state gets no page defaults here; the five options set below are the ones the row
    // depends on.
    AppState state;
    state.options.setText(Key::OptNewPrnMargin(9), top);
    state.options.setText(Key::OptNewPrnMargin(10), left);
    state.options.setText(Key::OptRsize, rsize);
    state.options.setText(Key::OptLay, lay);
    state.options.setText(Key::OptNewPrn(6), mincho);
    const PageParams p = LoadPageParams(state);
    QTEST(p.Xyoh, "Xyoh");
    QTEST(p.Yyoh, "Yyoh");
    QTEST(p.Xm, "Xm");
    QTEST(p.Ym, "Ym");
    QTEST(p.OptF, "font");
}

void TestPageDrawing::seatsLeftOff_data()
{
    QTest::addColumn<QStringList>("settings"); // key=value
    QTest::addColumn<QList<int>>("off");
    QTest::newRow("nothing") << QStringList{} << QList<int>{};
    // Lines count from 0 and hold eight consecutive seats: NoLine(n) leaves off n * 8 + 1 to n * 8
    // + 8, so NoLine(6) gives 49 to 56. NoRow(n) takes one seat from each of the seven lines,
    // starting at n + 1 in steps of 8.
    QTest::newRow("NoLine(0)") << QStringList{"NoLine(0)=1"} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
    QTest::newRow("NoLine(6)") << QStringList{"NoLine(6)=1"} << QList<int>{49, 50, 51, 52, 53, 54, 55, 56};
    QTest::newRow("NoRow(0)") << QStringList{"NoRow(0)=1"} << QList<int>{1, 9, 17, 25, 33, 41, 49};
    QTest::newRow("NoRow(7)") << QStringList{"NoRow(7)=1"} << QList<int>{8, 16, 24, 32, 40, 48, 56};
    // Seat 1 is named by all three rules and is still left off just once; the rules add up and do
    // not cancel each other.
    QTest::newRow("two rules on one seat") << QStringList{"NoLine(0)=1", "NoRow(0)=1", "NoZaseki(3)=1"}
                                           << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 17, 25, 33, 41, 49};
    // NoZaseki holds a seat number, not a flag, and the index of the entry has no bearing on the
    // seat. A 0 names no seat.
    QTest::newRow("seat numbers") << QStringList{"NoZaseki(0)=56", "NoZaseki(11)=12", "NoZaseki(5)=0"}
                                  << QList<int>{12, 56};
    // Numbers outside 1 to 56 and texts that are no number have to be ignored, or they would index
    // past the array of 57. For NoLine and NoRow just "1" counts as set; "2" and "yes" do not.
    QTest::newRow("numbers that name no seat")
        << QStringList{"NoZaseki(0)=57", "NoZaseki(1)=-1", "NoZaseki(2)=abc", "NoLine(1)=2", "NoRow(1)=yes"}
        << QList<int>{};
}

void TestPageDrawing::seatsLeftOff()
{
    QFETCH(QStringList, settings);
    QFETCH(QList<int>, off);
    AppState state;
    DefaultPageOptions(state);
    // With colour and fill on, a seat's box is drawn twice, first as a block and last as a black
    // frame. Colour off leaves one rectangle of that size per seat, which makes the frame count
    // below equal the seat count.
    state.options.setText(Key::OptNewPrn(4), QStringLiteral("0"));
    for (const QString &kv : settings)
        state.options.setText(SettingKey(kv.section(QLatin1Char('='), 0, 0)), kv.section(QLatin1Char('='), 1));

    // The array has 57 entries so that the seat number is the index; entry 0 is not a seat.
    const std::array<bool, 57> leftOff = SeatsLeftOff(state);
    QList<int> got;
    for (int s = 1; s <= 56; ++s)
        if (leftOff[s])
            got << s;
    QCOMPARE(got, off);

    // On the page: every seat that is not left off has its number and its
    // frame, the others have nothing at all.
    const PageData page = SamplePage(state);
    const QList<PaintOp> ops = Record(state, page);
    QSet<QString> numbers;
    int frames = 0;
    for (const PaintOp &op : ops) {
        // A number is told from a name by its size, 220 against 280. The frames are found by size
        // too: the desk is 1245 by 345 and the small squares are 190 by 190.
        if (op.kind == PaintOp::Text && op.text != QStringLiteral("教   卓") && op.pixelSize == 220)
            numbers << op.text;
        if (op.kind == PaintOp::Rect && Near(op.rect.size(), QSizeF(1285, 675)))
            ++frames;
    }
    QSet<QString> expected;
    for (int s = 1; s <= 56; ++s)
        if (!off.contains(s))
            expected << QString::number(s);
    QCOMPARE(numbers, expected);
    // The set above would hide a number drawn twice or a seat framed twice; the count shows the
    // latter.
    QCOMPARE(frames, int(expected.size()));
}

void TestPageDrawing::allSwitchesOffGivesFramesAndNames()
{
    AppState state;
    DefaultPageOptions(state);
    // Going by the other tests, these five are the square with its diagonal, the number, the
    // heading, the colour and the fill. Switch 6 picks the font and stays as it is.
    for (int n = 1; n <= 5; ++n)
        state.options.setText(Key::OptNewPrn(n), QStringLiteral("0"));
    QStringList names(56);
    names[0] = QStringLiteral("山田太郎");
    names[55] = QStringLiteral("佐藤花子さん");
    const PageData page = SamplePage(state, names, {56});

    QList<PaintOp> expected;
    for (int i = 0; i < 56; ++i) {
        // The seat boxes of the page are in window coordinates. With default margins they move by
        // Xyoh - Xm = 567 - 360 = 207 and Yyoh - Ym = 567 - 750 = -183.
        const QRectF box(page.seats[i].box.left() + 207, page.seats[i].box.top() - 183, 1285, 675);
        if (i == 0)
            expected << TextOp(QStringLiteral("山田太郎"), box.left() + 50, box.top() + 50, Mincho, 280);
        if (i == 55) {
            // Six characters at four a line break after the fourth. The second line starts at half
            // the box height, 675 / 2 = 337.5. Seat 56 is marked female, yet no diagonal is
            // expected, because it goes with the square.
            expected << TextOp(QStringLiteral("佐藤花子"), box.left() + 50, box.top() + 50, Mincho, 280)
                     << TextOp(QStringLiteral("さん"), box.left() + 50, box.top() + 337.5, Mincho, 280);
        }
        expected << RectOp(box, Qt::black);
    }
    // The desk keeps its black frame and caption; the heading is off.
    const QRectF desk(5318 + 207, 7485 - 183, 1245, 345);
    // The desk is drawn after the seats, and its rectangle comes twice, before and after the
    // caption, even with colour off.
    expected << RectOp(desk, Qt::black)
             << TextOp(QStringLiteral("教   卓"), desk.left() + 160, desk.top() + 50, Mincho, 280)
             << RectOp(desk, Qt::black);
    CompareOps(Record(state, page), expected);
}

void TestPageDrawing::nameLines_data()
{
    QTest::addColumn<QString>("keta");
    QTest::addColumn<QString>("rsize");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<double>>("tops"); // from the seat box's top
    // At four or five characters a line a name gets two lines, and what does not fit is dropped
    // without a sign: the ninth character here, the eleventh two rows below.
    QTest::newRow("nine characters, four a line")
        << "0"
        << "1"
        << "一二三四五六七八九" << QStringList{"一二三四", "五六七八"} << QList<double>{50, 337.5};
    QTest::newRow("four characters make one line") << "0"
                                                   << "1"
                                                   << "一二三四" << QStringList{"一二三四"} << QList<double>{50};
    QTest::newRow("eleven characters, five a line")
        << "1"
        << "1"
        << "一二三四五六七八九十壱" << QStringList{"一二三四五", "六七八九十"} << QList<double>{50, 337.5};
    // Six a line allows three lines, 18 characters, so the nineteenth is lost. The lines stand
    // closer together than with two lines, at 267.5 and 467.5.
    QTest::newRow("nineteen characters, six a line")
        << "2"
        << "1"
        << "一二三四五六七八九十壱弐参四五六七八九" << QStringList{"一二三四五六", "七八九十壱弐", "参四五六七八"}
        << QList<double>{50, 267.5, 467.5};
    QTest::newRow("six a line on the large window")
        << "2"
        << "2"
        << "一二三四五六七" << QStringList{"一二三四五六", "七"} << QList<double>{50, 292.5};
    // The second line stands at 267.5 although there is no third: the spacing follows from the
    // setting, not from the number of lines in use.
    QTest::newRow("unknown keta is six a line") << "9"
                                                << "1"
                                                << "ABCDEFG" << QStringList{"ABCDEF", "G"} << QList<double>{50, 267.5};
    QTest::newRow("empty name prints nothing") << "0"
                                               << "1"
                                               << "" << QStringList{} << QList<double>{};
}

void TestPageDrawing::nameLines()
{
    QFETCH(QString, keta);
    QFETCH(QString, rsize);
    QFETCH(QString, name);
    QFETCH(QStringList, lines);
    QFETCH(QList<double>, tops);
    QCOMPARE(NameLines(name, keta), lines);

    AppState state;
    DefaultPageOptions(state);
    state.options.setText(Key::OptKeta, keta);
    state.options.setText(Key::OptRsize, rsize);
    // Without this the seat's number would be among the texts collected below and the comparison
    // would fail.
    state.options.setText(Key::OptNewPrn(2), QStringLiteral("0"));
    QStringList names(56);
    names[9] = name;
    const PageData page = SamplePage(state, names);
    const PageParams params = LoadPageParams(state);
    // The offset is taken from the parameters and not written as 207 and -183, because Xm and Ym
    // change with the window size of the row.
    const QRectF box = page.seats[9].box.translated(params.Xyoh - params.Xm, params.Yyoh - params.Ym);
    QList<PaintOp> texts;
    for (const PaintOp &op : OpsOfSeat(Record(state, page), box))
        if (op.kind == PaintOp::Text)
            texts << op;
    QList<PaintOp> expected;
    // A point is 20 twips and the device's pixel is one twip, so a font of 14 pt is recorded as
    // 280 pixels.
    for (int i = 0; i < lines.size(); ++i)
        expected << TextOp(lines[i], box.left() + 50, box.top() + tops[i], Mincho,
                           int(std::lround(page.seats[9].fontPt * 20)));
    CompareOps(texts, expected);
}

void TestPageDrawing::seatDrawing_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("female");
    QTest::addColumn<QString>(
        "expect"); // F filled, O outline in colour, S square, D diagonal, N name, # number, B black frame
    // The letters stand in drawing order. The block has to come first, or it would cover the
    // square's lower edge and the name; the black frame comes last, over the block's own coloured
    // outline.
    QTest::newRow("empty seat, colour and fill: grey block") << "1"
                                                             << "1"
                                                             << "" << false << "F S # B";
    QTest::newRow("male, colour and fill") << "1"
                                           << "1"
                                           << "山田" << false << "F S N # B";
    QTest::newRow("female, colour and fill") << "1"
                                             << "1"
                                             << "花子" << true << "F S D N # B";
    // With fill "0" the seat colour moves to the outline and takes the place of the black frame,
    // so the box is still drawn once.
    QTest::newRow("colour without fill: frame in colour only") << "1"
                                                               << "0"
                                                               << "山田" << false << "O S N #";
    // With colour "0" the fill setting has no effect: there is no block even though fill is "1".
    QTest::newRow("no colour: black frame") << "0"
                                            << "1"
                                            << "花子" << true << "S D N # B";
    QTest::newRow("no colour, no fill") << "0"
                                        << "0"
                                        << "" << false << "S # B";
    // The block depends on fill being other than "0", the black frame on fill being exactly "1".
    // An empty setting therefore gives the first without the second.
    QTest::newRow("fill neither 0 nor 1: filled, no black frame") << "1"
                                                                  << ""
                                                                  << "山田" << false << "F S N #";
    // Here the box is not drawn at all: the coloured outline wants colour "1" and the black frame
    // of an uncoloured seat wants "0".
    QTest::newRow("colour neither 0 nor 1: no colour, no black frame") << ""
                                                                       << "0"
                                                                       << "山田" << false << "S N #";
}

void TestPageDrawing::seatDrawing()
{
    QFETCH(QString, colour);
    QFETCH(QString, fill);
    QFETCH(QString, name);
    QFETCH(bool, female);
    QFETCH(QString, expect);
    AppState state;
    DefaultPageOptions(state);
    state.options.setText(Key::OptNewPrn(4), colour);
    state.options.setText(Key::OptNewPrn(5), fill);
    QStringList names(56);
    names[2] = name;
    const PageData page = SamplePage(state, names, female ? QList<int>{3} : QList<int>{});
    // Seat 3: window Left 7395, Top 6660; its number label at 7790, 6420.
    const QRectF box(7395 + 207, 6660 - 183, 1285, 675);
    // An empty name wins over the sex: grey is chosen before female is looked at.
    const QColor back = name.isEmpty() ? QColor(0xC0, 0xC0, 0xC0)
                        : female       ? QColor(0xFF, 0xC0, 0x80)
                                       : QColor(0xC0, 0xFF, 0xFF);
    QList<PaintOp> expected;
    for (const QString &step : expect.split(QLatin1Char(' '))) {
        if (step == QLatin1String("F"))
            expected << RectOp(box, back, back);
        else if (step == QLatin1String("O"))
            expected << RectOp(box, back);
        else if (step == QLatin1String("S"))
            expected << RectOp(QRectF(box.left(), box.top() - 190, 190, 190), Qt::black);
        else if (step == QLatin1String("D"))
            expected << LineOp(QLineF(box.left(), box.top(), box.left() + 190, box.top() - 190));
        else if (step == QLatin1String("N"))
            expected << TextOp(name, box.left() + 50, box.top() + 50, Mincho, 280);
        else if (step == QLatin1String("#"))
            expected << TextOp(QStringLiteral("3"), 7790 + 160 + 207, 6420 - 183, Mincho, 220);
        else if (step == QLatin1String("B"))
            expected << RectOp(box, Qt::black);
    }
    CompareOps(OpsOfSeat(Record(state, page), box), expected);
}

void TestPageDrawing::headingLine_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("line");
    // Variants 0 to 2 differ in the word after the third text. The longer word in variant 2 is
    // followed by one space less, which keeps the teacher's name in the same column.
    QTest::newRow("0") << "0"
                       << "第一中学校　　2年　　3組　　　担任 鈴木一郎　　2007/01/05　　午前 09:05";
    QTest::newRow("1") << "1"
                       << "第一中学校　　2年　　3科　　　担任 鈴木一郎　　2007/01/05　　午前 09:05";
    QTest::newRow("2") << "2"
                       << "第一中学校　　2年　　3学科　　担任 鈴木一郎　　2007/01/05　　午前 09:05";
    // The company form leaves out the second text, the "2" of the sample, and has its own words
    // after the first and third.
    QTest::newRow("3") << "3"
                       << "第一中会社　　3研修　　担当 鈴木一郎　　2007/01/05　　午前 09:05";
    QTest::newRow("4") << "4"
                       << "2007/01/05　　午前 09:05";
    // An unknown variant is treated like 4: date and time stand alone and the four texts are
    // ignored.
    QTest::newRow("other") << "7"
                           << "2007/01/05　　午前 09:05";
}

void TestPageDrawing::headingLine()
{
    QFETCH(QString, variant);
    QFETCH(QString, line);
    const std::array<QString, 4> texts{QStringLiteral("第一中"), QStringLiteral("2"), QStringLiteral("3"),
                                       QStringLiteral("鈴木一郎")};
    QCOMPARE(HeadingLine(variant, texts, QStringLiteral("2007/01/05"), QStringLiteral("午前 09:05")), line);
}

void TestPageDrawing::headingOnThePage()
{
    AppState state;
    DefaultPageOptions(state);
    state.options.setText(Key::StInfoVariant(), QStringLiteral("4"));
    state.options.setText(Key::OptNewPrn(6), QStringLiteral("0"));
    // This brings the seat font to 11 pt, 220 in the recording instead of the 280 of the other
    // tests, so a heading that kept a size of its own would be noticed.
    state.options.setText(Key::OptKeta, QStringLiteral("1"));
    PageData page = SamplePage(state);
    page.heading = {QStringLiteral("第一中"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("鈴木")};
    const QList<PaintOp> ops = Record(state, page);
    // Last on the page: only the date and time for variant 4, at the left
    // margin, level with the heading boxes, in seat box 0's font size (11 pt).
    CompareOps(ops.mid(ops.size() - 1),
               {TextOp(QStringLiteral("2007/01/05　　午前 09:05"), 567, 8055 + 567 - 750, Gothic, 220)});

    state.options.setText(Key::OptNewPrn(3), QStringLiteral("0"));
    const QList<PaintOp> without = Record(state, page);
    QCOMPARE(without.size(), ops.size() - 1);
}

void TestPageDrawing::defaultMarginsPlaceThePlan()
{
    AppState state;
    DefaultPageOptions(state);
    // With square, number and colour off and no names, a seat gives exactly one operation, its
    // frame. That is why ops[0] is seat 1 and ops[55] is seat 56 below.
    state.options.setText(Key::OptNewPrn(1), QStringLiteral("0"));
    state.options.setText(Key::OptNewPrn(2), QStringLiteral("0"));
    state.options.setText(Key::OptNewPrn(4), QStringLiteral("0"));
    const QList<PaintOp> ops = Record(state, SamplePage(state));
    // The start values lie far beyond the page. If no frame were recorded they would stay and the
    // comparisons would fail.
    double minX = 1e9, minY = 1e9;
    for (const PaintOp &op : ops) {
        if (op.kind == PaintOp::Rect && Near(op.rect.size(), QSizeF(1285, 675))) {
            minX = qMin(minX, op.rect.left());
            minY = qMin(minY, op.rect.top());
        }
    }
    QCOMPARE(minX, 552.0);
    QCOMPARE(minY, 537.0);
    // Seat 56 is the back row's leftmost desk; seat 1 the front row's rightmost.
    QVERIFY(Near(ops[55].rect, QRectF(552, 537, 1285, 675)));
    QVERIFY(Near(ops[0].rect, QRectF(10482, 6477, 1285, 675)));
}

void TestPageDrawing::linesAreTheThinnest()
{
    AppState state;
    DefaultPageOptions(state);
    QStringList names(56);
    // A named female seat brings the diagonal into the drawing, so that a line is tested and not
    // rectangles alone.
    names[0] = QStringLiteral("花子");
    const QList<PaintOp> ops = Record(state, SamplePage(state, names, {1}));
    for (const PaintOp &op : ops) {
        if (op.kind == PaintOp::Rect || op.kind == PaintOp::Line)
            QCOMPARE(op.penWidth, 0.0); // cosmetic: one device pixel
        QVERIFY2(op.kind != PaintOp::Other, "only rectangles, lines and texts");
    }
}

void TestPageDrawing::canvasAndScrollSteps_data()
{
    QTest::addColumn<QPageLayout>("layout");
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<QSizeF>("printable");
    QTest::addColumn<QList<int>>("vertical"); // maximum, large, small
    QTest::addColumn<QList<int>>("horizontal");
    const QMarginsF tenPoints(10, 10, 10, 10);
    // Paper is given in points of 20 twips: 595 by 842 becomes 11900 by 16840, and margins of 10
    // points on both sides take 400 off. The maximum is paper minus viewport, 16840 - 7885 = 8955.
    // The large step is a tenth of it and the small one a hundredth, with halves going to the even
    // number: 895.5 gives 896, 42.5 gives 42.
    QTest::newRow("A4 portrait") << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, tenPoints)
                                 << QSizeF(11900, 16840) << QSizeF(11500, 16440) << QList<int>{8955, 896, 90}
                                 << QList<int>{425, 42, 4};
    QTest::newRow("A4 landscape, no margins")
        << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()) << QSizeF(16840, 11900)
        << QSizeF(16840, 11900) << QList<int>{4015, 402, 40} << QList<int>{5365, 536, 54};
    // The range stops at 0 and does not go negative when the paper fits the viewport. The steps
    // stay at 1 at least.
    QTest::newRow("A6 is smaller than the viewport")
        << QPageLayout(QPageSize(QPageSize::A6), QPageLayout::Landscape, QMarginsF()) << QSizeF(8400, 5940)
        << QSizeF(8400, 5940) << QList<int>{0, 1, 1} << QList<int>{0, 1, 1};
}

void TestPageDrawing::canvasAndScrollSteps()
{
    QFETCH(QPageLayout, layout);
    QFETCH(QList<int>, vertical);
    QFETCH(QList<int>, horizontal);
    const CanvasGeometry c = CanvasFromLayout(layout);
    QTEST(c.paper, "paper");
    QTEST(c.printable, "printable");
    // The scroll range comes from the whole paper, not from the smaller printable area. 7885 and
    // 11475 are the height and width of the viewport in twips.
    const ScrollSteps v = ScrollStepsFor(c.paper.height(), 7885);
    const ScrollSteps h = ScrollStepsFor(c.paper.width(), 11475);
    QCOMPARE((QList<int>{v.maximum, v.large, v.small}), vertical);
    QCOMPARE((QList<int>{h.maximum, h.large, h.small}), horizontal);
}

QTEST_MAIN(TestPageDrawing)
#include "test_pagedrawing.moc"
