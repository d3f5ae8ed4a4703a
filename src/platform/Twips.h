#pragma once
// Window geometry is given in twips; 15 twips are one device-independent pixel.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace Twips {
constexpr double PerPixel = 15.0;
inline int ToPx(double twips) { return int(std::lround(twips / PerPixel)); }
inline double FromPx(double px) { return px * PerPixel; }
inline QPoint Point(double left, double top) { return QPoint(ToPx(left), ToPx(top)); }
inline QSize Size(double w, double h) { return QSize(ToPx(w), ToPx(h)); }
inline QRect Rect(double left, double top, double w, double h)
{
    return QRect(ToPx(left), ToPx(top), ToPx(w), ToPx(h));
}
} // namespace Twips
