#include "printing/PageDrawing.h"

#include "plan/SeatPlan.h"
#include "platform/Fonts.h"

#include "settings/KeyTable.h"
#include "settings/NumberReading.h"
#include "state/AppState.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString One = QStringLiteral("1");
const QString Zero = QStringLiteral("0");

// One millimetre in twips as the margins have always been converted.
constexpr double TwipsPerMm = 56.7;

// A point is 20 twips; sizing the font in the painter's own unit keeps the
// text the same size on every device whatever its resolution.
QFont PageFont(const QString &family, double points)
{
    QFont f = WindowsFont(family);
    // With the twip as the painter's unit, 12 points become a pixel size of 240. Qt accepts no
    // pixel size of zero or less, hence the lower bound.
    f.setPixelSize(std::max(1, int(std::lround(points * 20.0))));
    return f;
}

// Text with the top-left of its line at (x, y), the way a printer places it.
void TextAt(QPainter &p, double x, double y, const QString &text, const QString &family, double points)
{
    if (text.isEmpty())
        return;
    const QFont f = PageFont(family, points);
    p.setFont(f);
    p.setPen(QPen(Qt::black, 0));
    const QFontMetricsF fm(f);
    // drawText places the baseline, so the ascent is added to bring the top of the line to y.
    p.drawText(QPointF(x, y + fm.ascent()), text);
}

// (x1, y1)-(x2, y2) as a rectangle with a positive width and height.
QRectF Corners(double x1, double y1, double x2, double y2)
{
    return QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
}

void Outline(QPainter &p, const QRectF &r, const QColor &colour)
{
    p.setPen(QPen(colour, 0));
    // Filled leaves its colour as the painter's brush; unless it is cleared here, an outline would
    // fill the box again and hide what is in it.
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void Filled(QPainter &p, const QRectF &r, const QColor &colour)
{
    p.setPen(QPen(colour, 0));
    p.setBrush(colour);
    p.drawRect(r);
}

void DrawSeat(QPainter &p, const PageParams &params, const PageSwitches &sw, const PageSeat &seat)
{
    // A box whose left equals Xm lands on the left margin: with Xm 360 and Xyoh 567, a left of 460
    // becomes 667.
    const double x = seat.box.left() + params.Xyoh - params.Xm;
    const double y = seat.box.top() + params.Yyoh - params.Ym;
    const double W = seat.box.width();
    const double H = seat.box.height();
    const QRectF box(x, y, W, H);

    // The colour goes first, since a fill would cover the mark and the texts. Only "1" turns
    // colour on, while every fill value but "0" fills.
    if (sw.colour == One) {
        if (sw.fill != Zero)
            Filled(p, box, seat.back);
        else
            Outline(p, box, seat.back);
    }

    if (sw.sexMark == One) {
        // The square stands on the desk's top-left corner; a female seat gets
        // the diagonal from its lower-left to its upper-right corner.
        const double w = seat.flagSize.width();
        const double h = seat.flagSize.height();
        Outline(p, Corners(x, y, x + w, y - h), Qt::black);
        if (seat.female) {
            p.setPen(QPen(Qt::black, 0));
            p.drawLine(QPointF(x, y), QPointF(x + w, y - h));
        }
    }

    const QStringList lines = NameLines(seat.name, sw.keta);
    double tops[3];
    // The same keta values as in NameLines: "0" and "1" give at most two lines, so the third top
    // is never used. Other values give up to three, and the middle one moves up to make room.
    if (sw.keta == Zero || sw.keta == One) {
        tops[0] = y + 50;
        tops[1] = y + H / 2;
        tops[2] = 0;
    } else {
        tops[0] = y + 50;
        tops[1] = y + H / 2 - (sw.large ? 120 : 70);
        tops[2] = y + H / 2 + 130;
    }
    for (int i = 0; i < lines.size() && i < 3; ++i)
        TextAt(p, x + 50, tops[i], lines[i], params.OptF, seat.fontPt);

    if (sw.numbers == One) {
        TextAt(p, seat.numberLabel.left() + 160 + params.Xyoh - params.Xm,
               seat.numberLabel.top() + params.Yyoh - params.Ym, seat.number, params.OptF, seat.numberFontPt);
    }

    // The black frame is left out for colour "1" with fill "0", so that the coloured outline drawn
    // above stays visible.
    if (sw.fill == One || sw.colour == Zero)
        Outline(p, box, Qt::black);
}

void DrawDesk(QPainter &p, const PageParams &params, const PageSwitches &sw, const PageData &page)
{
    const double x = page.desk.left() + params.Xyoh - params.Xm;
    const double y = page.desk.top() + params.Yyoh - params.Ym;
    const QRectF box(x, y, page.desk.width(), page.desk.height());
    if (sw.colour == One) {
        if (sw.fill != Zero)
            Filled(p, box, page.deskBack);
        else
            Outline(p, box, page.deskBack);
    }
    Outline(p, box, Qt::black);
    TextAt(p, x + 160, y + 50, page.deskCaption, params.OptF, page.deskFontPt);
    Outline(p, box, Qt::black);
}

} // namespace

// Working from the floor makes negative halves come out even too: -2.5 has floor -3 and remainder
// 0.5, and as -3 is odd the result is -2.
int RoundHalfEven(double value)
{
    const double f = std::floor(value);
    const double diff = value - f;
    double r;
    if (diff > 0.5)
        r = f + 1;
    else if (diff < 0.5)
        r = f;
    else
        r = std::fmod(f, 2.0) == 0.0 ? f : f + 1;
    // Clamped while still a double, because converting a value outside int's range is undefined in
    // C++.
    return int(std::clamp(r, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

SeatPlan::BySeat<bool> SeatsLeftOff(const AppState &state)
{
    SeatPlan::BySeat<bool> off{};
    // NoLine(i) leaves off row i + 1, NoRow(i) position i + 1 in every row.
    for (int i = 0; i < SeatPlan::RowCount; ++i) {
        if (state.opt(Key::NoLine(i)) == One) {
            for (int p = 1; p <= SeatPlan::SeatsPerRow; ++p)
                off[SeatPlan::SeatAt(i + 1, p)] = true;
        }
    }
    for (int i = 0; i < SeatPlan::SeatsPerRow; ++i) {
        if (state.opt(Key::NoRow(i)) == One) {
            for (int row = 1; row <= SeatPlan::RowCount; ++row)
                off[SeatPlan::SeatAt(row, i + 1)] = true;
        }
    }
    for (int i = 0; i <= 11; ++i) {
        // "0" means no seat; anything outside 1..56 names no seat either.
        const int s = ReadInt(state.opt(Key::NoZaseki(i)));
        if (SeatPlan::IsSeat(s))
            off[s] = true;
    }
    return off;
}

PageParams LoadPageParams(const AppState &state)
{
    PageParams p;
    p.Xyoh = RoundHalfEven(ReadNumber(state.opt(Key::OptNewPrn(10))) * TwipsPerMm);
    p.Yyoh = RoundHalfEven(ReadNumber(state.opt(Key::OptNewPrn(9))) * TwipsPerMm);
    const bool large = state.opt(Key::OptRsize) == QStringLiteral("2");
    p.Xm = large ? 500 : 360;
    if (state.opt(Key::OptLay) == One)
        p.Xm -= large ? 130 : 80;
    p.Ym = large ? 710 : 750;
    p.OptF = state.opt(Key::OptNewPrn(6)) != Zero ? QStringLiteral("ＭＳ 明朝") : QStringLiteral("ＭＳ ゴシック");
    p.leftOff = SeatsLeftOff(state);
    return p;
}

// The switches stay raw strings because the drawing tests some against "1" and some against "0";
// as plain booleans, other values would act differently.
PageSwitches ReadPageSwitches(const AppState &state)
{
    PageSwitches s;
    s.sexMark = state.opt(Key::OptNewPrn(1));
    s.numbers = state.opt(Key::OptNewPrn(2));
    s.heading = state.opt(Key::OptNewPrn(3));
    s.colour = state.opt(Key::OptNewPrn(4));
    s.fill = state.opt(Key::OptNewPrn(5));
    s.keta = state.opt(Key::OptKeta);
    s.large = state.opt(Key::OptRsize) == QStringLiteral("2");
    s.deskShown = state.opt(Key::OptKyo) == One;
    s.variant = state.opt(Key::StInfo(4));
    s.date = state.StatusDate;
    s.time = state.StatusTime;
    return s;
}

QStringList NameLines(const QString &name, const QString &keta)
{
    int perLine = 6;
    int count = 3;
    if (keta == Zero) {
        perLine = 4;
        count = 2;
    } else if (keta == One) {
        perLine = 5;
        count = 2;
    }
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        // Past the end of the name mid returns an empty string, which ends the loop. Nine
        // characters with keta "0" give two lines of four, and the ninth is dropped.
        const QString part = name.mid(i * perLine, perLine);
        if (part.isEmpty())
            break;
        lines << part;
    }
    return lines;
}

QString HeadingLine(const QString &variant, const std::array<QString, 4> &t, const QString &date, const QString &time)
{
    const QString tail = QStringLiteral("　　") + date + QStringLiteral("　　") + time;
    if (variant == QStringLiteral("0"))
        return t[0] + QStringLiteral("学校　　") + t[1] + QStringLiteral("年　　") + t[2]
               + QStringLiteral("組　　　担任 ") + t[3] + tail;
    if (variant == QStringLiteral("1"))
        return t[0] + QStringLiteral("学校　　") + t[1] + QStringLiteral("年　　") + t[2]
               + QStringLiteral("科　　　担任 ") + t[3] + tail;
    if (variant == QStringLiteral("2"))
        return t[0] + QStringLiteral("学校　　") + t[1] + QStringLiteral("年　　") + t[2]
               + QStringLiteral("学科　　担任 ") + t[3] + tail;
    if (variant == QStringLiteral("3"))
        return t[0] + QStringLiteral("会社　　") + t[2] + QStringLiteral("研修　　担当 ") + t[3] + tail;
    return date + QStringLiteral("　　") + time;
}

void DrawPage(QPainter &painter, const PageParams &pageParams, const PageSwitches &switches, const PageData &page)
{
    // Every text of the page is in the one face: its installed stand-in is
    // looked up once, not for each of the hundred-odd texts.
    PageParams params = pageParams;
    params.OptF = InstalledStandIn(pageParams.OptF);
    painter.save();
    for (int i = 0; i < SeatPlan::SeatCount; ++i) {
        if (params.leftOff[SeatPlan::SeatOfIndex(i)])
            continue;
        DrawSeat(painter, params, switches, page.seats[i]);
    }
    if (switches.deskShown)
        DrawDesk(painter, params, switches, page);
    if (switches.heading == One) {
        // The heading keeps the window's Left of its first box (no plan offset),
        // so it starts at the left margin.
        TextAt(painter, params.Xyoh + page.headingBox0.left(), page.headingBox0.top() + params.Yyoh - params.Ym,
               HeadingLine(switches.variant, page.heading, switches.date, switches.time), params.OptF,
               page.seats[0].fontPt);
    }
    painter.restore();
}

CanvasGeometry CanvasFromLayout(const QPageLayout &layout)
{
    // A point is 20 twips.
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    return {QSizeF(RoundHalfEven(full.width() * 20), RoundHalfEven(full.height() * 20)),
            QSizeF(RoundHalfEven(paint.width() * 20), RoundHalfEven(paint.height() * 20))};
}

ScrollSteps ScrollStepsFor(double canvasExtent, double viewportExtent)
{
    // A canvas smaller than the viewport has nothing to scroll; the steps stay
    // at least 1 so that the bar always has a valid page and arrow step.
    ScrollSteps s;
    // For a canvas of 16840 in a viewport of 7885 the maximum is 8955, the page step 895.5 rounded
    // to 896, and the arrow step 89.6 rounded to 90.
    s.maximum = std::max(0, RoundHalfEven(canvasExtent - viewportExtent));
    s.large = std::max(1, RoundHalfEven(s.maximum / 10.0));
    s.small = std::max(1, RoundHalfEven(s.large / 10.0));
    return s;
}
