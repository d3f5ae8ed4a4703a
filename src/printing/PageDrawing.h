#pragma once
// The printed result page: one routine that draws it onto any QPainter whose
// unit is twips with the origin at the top-left of the printable area. The
// preview canvas and the printer page both go through it.

#include "plan/SeatPlan.h"
#include "printing/PageData.h"

#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <array>

struct AppState;
class QPainter;

// Whole twips of a value, a half going to the even neighbour (283.5 → 284, 850.5 → 850).
int RoundHalfEven(double value);

// The values fixed when a preview opens or a print starts: the margins, the
// offsets that bring the window's plan to them, the font and the seats left off.
struct PageParams {
    int Xyoh = 567; // left margin, twips
    int Yyoh = 567; // top margin, twips
    int Xm = 360;   // window Left that lands on the left margin
    int Ym = 750;   // window Top that lands on the top margin
    QString OptF = QStringLiteral("ＭＳ 明朝");
    SeatPlan::BySeat<bool> leftOff{};
};

// Read at every drawing, so that a drawing after a change in the settings
// dialog follows the switches while the margins stay those of the opening.
struct PageSwitches {
    QString sexMark = QStringLiteral("1"); // OptNewPrn(1)
    QString numbers = QStringLiteral("1"); // OptNewPrn(2)
    QString heading = QStringLiteral("1"); // OptNewPrn(3)
    QString colour = QStringLiteral("1");  // OptNewPrn(4)
    QString fill = QStringLiteral("1");    // OptNewPrn(5)
    QString keta = QStringLiteral("0");    // OptKeta
    bool large = false;                    // OptRsize "2"
    bool deskShown = true;                 // OptKyo "1"
    QString variant = QStringLiteral("0"); // StInfo(4)
    QString date;                          // StatusDate
    QString time;                          // StatusTime

    bool operator==(const PageSwitches &) const = default;
};

PageParams LoadPageParams(const AppState &state);
PageSwitches ReadPageSwitches(const AppState &state);

// The seats left off by NoLine(0..6), NoRow(0..7) and NoZaseki(0..11).
SeatPlan::BySeat<bool> SeatsLeftOff(const AppState &state);

// A name broken into the lines of a seat: four, five or six characters a
// line by OptKeta ("0", "1", anything else); what does not fit is dropped.
QStringList NameLines(const QString &name, const QString &keta);

// The heading line for heading variant StInfo(4).
QString HeadingLine(const QString &variant, const std::array<QString, 4> &texts, const QString &date,
                    const QString &time);

// Draws the page. The painter's unit must be the twip, origin at the
// printable area's top-left; pens are the thinnest the device has.
void DrawPage(QPainter &painter, const PageParams &params, const PageSwitches &switches, const PageData &page);

// The preview canvas: the paper's size, and the printable width and height
// that the canvas coordinates span, all in twips.
struct CanvasGeometry {
    QSizeF paper;
    QSizeF printable;
};
CanvasGeometry CanvasFromLayout(const QPageLayout &layout);

// A scroll bar over the canvas: 0..maximum, with its page and arrow steps.
struct ScrollSteps {
    int maximum = 0;
    int large = 1;
    int small = 1;
};
ScrollSteps ScrollStepsFor(double canvasExtent, double viewportExtent);
