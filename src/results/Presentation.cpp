#include "results/Presentation.h"

#include "plan/SeatPlan.h"
#include "results/ResultLayout.h"
#include "rules/SeatRules.h"
#include "settings/KeyTable.h"
#include "settings/NumberReading.h"
#include "settings/Settings.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace Present {

QString RulesLine(const QString &rulesStatus)
{
    return rulesStatus == Rules::AllRulesHeldText() ? rulesStatus : QString();
}

Shown ShownOf(const ResultSeats &seats, const QString &rulesStatus, const QString &drawNumber)
{
    return Shown{.seats = seats, .rulesText = RulesLine(rulesStatus), .drawNumber = drawNumber};
}

namespace {

// Proportions of the plan, in desk widths and heights.
constexpr double MarginShare = 0.02;     // of the screen's width, left and right
constexpr double TopShare = 0.025;       // of its height, above the teacher's desk
constexpr double DeskHeightShare = 0.08; // the teacher's desk, of the screen's height
constexpr double PlanTopShare = 0.14;    // where the front row starts
constexpr double BottomShare = 0.075;    // the band of the draw number and the rules line
constexpr double AisleWidths = 0.32;     // between two pairs of desks
constexpr double PairGapWidths = 0.03;   // inside a pair; OptLay "1": PairGapWidthsLay
constexpr double PairGapWidthsLay = 0.1;
constexpr double RowGapHeights = 0.3;

// Where the teacher's desk stands across the room, 0 at the pupils' left
// and 1 at their right, from the result window's plan of the same options.
double DeskAcross(const Settings &options)
{
    const ResultLayout::Layout plan = ResultLayout::Compute(options);
    double left = plan.seatBox[0].left(), right = plan.seatBox[0].right();
    for (const QRectF &box : plan.seatBox) {
        left = std::min(left, box.left());
        right = std::max(right, box.right());
    }
    const double deskLeft = ResultLayout::DeskLeft(options.text(Key::OptKyo2), options.text(Key::KyoPosX), plan.large);
    const double across = std::clamp((deskLeft + plan.desk.width() / 2 - left) / (right - left), 0.0, 1.0);
    // With the desk at the bottom the plan is the teacher's view: the
    // teacher's right is the pupils' left.
    return plan.deskAtBottom ? 1 - across : across;
}

} // namespace

Layout Compute(const QSizeF &screen, const Settings &options)
{
    Layout l;
    l.screen = screen;
    const double w = screen.width(), h = screen.height();
    const double pairGap = options.text(Key::OptLay) == QLatin1String("1") ? PairGapWidthsLay : PairGapWidths;

    const double margin = w * MarginShare;
    const double deskW = (w - 2 * margin) / (SeatPlan::SeatsPerRow + 4 * pairGap + 3 * AisleWidths);
    const double planTop = h * PlanTopShare;
    const double planBottom = h * (1 - BottomShare);
    const double deskH = (planBottom - planTop) / (SeatPlan::RowCount + (SeatPlan::RowCount - 1) * RowGapHeights);
    const double gap = deskW * pairGap;
    const double aisle = deskW * AisleWidths;
    const double planWidth = SeatPlan::SeatsPerRow * deskW + 4 * gap + 3 * aisle;
    const double planLeft = (w - planWidth) / 2;

    for (int seat = 1; seat <= SeatPlan::SeatCount; ++seat) {
        const int pair = SeatPlan::Pair(seat) - 1;
        const int inPair = (SeatPlan::Position(seat) - 1) % 2;
        const double x = planLeft + pair * (2 * deskW + gap + aisle) + inPair * (deskW + gap);
        const double y = planTop + (SeatPlan::Row(seat) - 1) * deskH * (1 + RowGapHeights);
        l.desk[SeatPlan::ControlIndex(seat)] = QRectF(x, y, deskW, deskH);
    }

    const double teacherW = 2 * deskW + gap;
    const double teacherH = h * DeskHeightShare;
    const double centre = planLeft + teacherW / 2 + DeskAcross(options) * (planWidth - teacherW);
    l.teacherDesk = QRectF(centre - teacherW / 2, h * TopShare, teacherW, teacherH);

    const double bandTop = planBottom + h * 0.015;
    const double bandHeight = h - bandTop - h * 0.01;
    l.numberBox = QRectF(margin, bandTop, w / 2 - margin, bandHeight);
    l.rulesBox = QRectF(w / 2, bandTop, w / 2 - margin, bandHeight);
    l.captionPx = std::floor(bandHeight * 0.7);
    return l;
}

QRectF NameArea(const QRectF &desk)
{
    const double pad = std::max(2.0, desk.width() * 0.05);
    return desk.adjusted(pad, pad, -pad, -pad);
}

int FittingPixelSize(const QFont &face, const QString &text, const QSizeF &area)
{
    if (text.isEmpty() || area.width() <= 1 || area.height() <= 1)
        return 0;
    // The width grows with the size nearly in proportion: one measurement
    // gives the size, a few more make sure that it fits.
    constexpr int Reference = 100;
    QFont f = face;
    f.setPixelSize(Reference);
    const QFontMetricsF ref(f);
    const double width = std::max(1.0, ref.horizontalAdvance(text));
    int px = int(std::floor(std::min(Reference * area.width() / width, Reference * area.height() / ref.height())));
    px = std::max(px, 1);
    while (px > 1) {
        f.setPixelSize(px);
        const QFontMetricsF fm(f);
        if (fm.horizontalAdvance(text) <= area.width() && fm.height() <= area.height())
            break;
        --px;
    }
    return px;
}

std::array<int, SeatPlan::SeatCount> NamePixelSizes(const QFont &face, const ResultSeats &seats, const Layout &layout)
{
    std::array<int, SeatPlan::SeatCount> fit{};
    const QSizeF area = NameArea(layout.desk[0]).size();
    // Six full-width characters: the longest name the result window keeps on one line.
    const int sixWide = FittingPixelSize(face, QStringLiteral("国国国国国国"), area);
    int common = 0;
    for (int i = 0; i < SeatPlan::SeatCount; ++i) {
        fit[i] = FittingPixelSize(face, seats[i].name, area);
        if (fit[i] > 0)
            common = common == 0 ? std::max(fit[i], sixWide) : std::min(common, std::max(fit[i], sixWide));
    }
    std::array<int, SeatPlan::SeatCount> sizes{};
    for (int i = 0; i < SeatPlan::SeatCount; ++i)
        sizes[i] = std::min(fit[i], common);
    return sizes;
}

int ChooseScreen(int setting, int screenCount, int teacherScreen)
{
    if (screenCount <= 1)
        return 0;
    if (setting >= 1 && setting <= screenCount)
        return setting - 1;
    for (int i = 0; i < screenCount; ++i)
        if (i != teacherScreen)
            return i;
    return 0;
}

} // namespace Present
