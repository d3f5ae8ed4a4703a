#pragma once
// Where the result window puts its seats, seat numbers, flags, desk and
// heading boxes, in twips of the window's client area. It follows OptRsize
// ("2" the large window), OptView ("0" desk at the bottom, anything else the
// plan turned by 180 degrees), OptLay ("1" a gap inside every pair of desks)
// and OptKeta (characters per line, hence the font size).

#include "plan/SeatPlan.h"

#include <QHash>
#include <QRectF>
#include <QString>
#include <array>
#include <optional>

namespace ResultLayout {

struct Layout {
    bool large = false;
    bool deskAtBottom = true;
    double windowWidth = 12000;
    double windowHeight = 9000;
    double panel1Width = 9670;
    SeatPlan::ByIndex<QRectF> seatBox; // Text1(i)
    SeatPlan::ByIndex<QRectF> check;   // Check1(i)
    SeatPlan::ByIndex<QRectF> number;  // Label1(i)
    double seatFontPt = 14;
    double numberFontPt = 11;
    QRectF desk; // Label4, Left from deskLeft
    double deskFontPt = 14;
    bool deskVisible = true;
    double headingTop = 8055;

    bool operator==(const Layout &) const = default;
};

// options: the in-memory option texts; xpExtra: the system is "Windows XP".
Layout Compute(const QHash<QString, QString> &options, bool xpExtra = false);

// The desk's Left for OptKyo2 "0" right, "1" centre, "2" left, any other
// value the free position KyoPosX.
double DeskLeft(const QString &optKyo2, const QString &kyoPosX, bool large);

// The range the desk may be dragged in.
double DeskMinLeft(bool large);
double DeskMaxLeft(bool large);
// A drag by dx twips from Left: the new Left, or nothing when it would leave
// the range (the move is ignored, not clamped).
std::optional<double> DeskDragged(double left, double dx, bool large);

// The heading boxes Text2(0..3): Left and width; the Top is the layout's.
struct HeadingBox {
    double left;
    double width;
    int maxLength;
    Qt::Alignment align;
};
const std::array<HeadingBox, 4> &HeadingBoxes();
constexpr double HeadingHeight = 330;

} // namespace ResultLayout
