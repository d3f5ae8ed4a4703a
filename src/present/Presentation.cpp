#include "present/Presentation.h"

#include "results/ResultLayout.h"
#include "rules/SeatRules.h"
#include "seating/SeatGrid.h"
#include "settings/KeyTable.h"
#include "settings/NumberReading.h"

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

bool Ticked(const QHash<QString, QString> &options, const QString &key)
{
    return options.value(key) == QLatin1String("1");
}

QString TickText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

Options ReadOptions(const QHash<QString, QString> &options)
{
    Options o;
    o.afterRun = Ticked(options, Key::OptHappyo);
    o.reveal = Ticked(options, Key::OptHappyoJun);
    o.randomOrder = Ticked(options, Key::OptHappyoRnd);
    // A missing pace is the default start-up gives it.
    const QString pace = options.value(Key::HappyoTime);
    o.paceTenths = std::clamp(ReadInt(pace.isEmpty() ? DefaultOf(Key::HappyoTime) : pace), MinPaceTenths,
                              MaxPaceTenths);
    o.screen = std::max(0, ReadInt(options.value(Key::HappyoScreen)));
    return o;
}

void SaveOptions(const QHash<QString, QString> &options, const Options &o,
                 const std::function<void(const QString &, const QString &)> &write)
{
    const Options now = ReadOptions(options);
    if (o.afterRun != now.afterRun)
        write(Key::OptHappyo, TickText(o.afterRun));
    if (o.reveal != now.reveal)
        write(Key::OptHappyoJun, TickText(o.reveal));
    if (o.randomOrder != now.randomOrder)
        write(Key::OptHappyoRnd, TickText(o.randomOrder));
    const int pace = std::clamp(o.paceTenths, MinPaceTenths, MaxPaceTenths);
    if (pace != now.paceTenths)
        write(Key::HappyoTime, QString::number(pace));
    const int screen = std::max(0, o.screen);
    if (screen != now.screen)
        write(Key::HappyoScreen, QString::number(screen));
}

int PaceMs(const Options &o) { return std::clamp(o.paceTenths, MinPaceTenths, MaxPaceTenths) * 100; }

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
double DeskAcross(const QHash<QString, QString> &options)
{
    const ResultLayout::Layout plan = ResultLayout::Compute(options);
    double left = plan.seatBox[0].left(), right = plan.seatBox[0].right();
    for (const QRectF &box : plan.seatBox) {
        left = std::min(left, box.left());
        right = std::max(right, box.right());
    }
    const double deskLeft = ResultLayout::DeskLeft(options.value(Key::OptKyo2), options.value(Key::KyoPosX),
                                                   plan.large);
    const double across = std::clamp((deskLeft + plan.desk.width() / 2 - left) / (right - left), 0.0, 1.0);
    // With the desk at the bottom the plan is the teacher's view: the
    // teacher's right is the pupils' left.
    return plan.deskAtBottom ? 1 - across : across;
}

} // namespace

Layout Compute(const QSizeF &screen, const QHash<QString, QString> &options)
{
    Layout l;
    l.screen = screen;
    const double w = screen.width(), h = screen.height();
    const double pairGap = options.value(Key::OptLay) == QLatin1String("1") ? PairGapWidthsLay : PairGapWidths;

    const double margin = w * MarginShare;
    const double deskW = (w - 2 * margin) / (SeatGrid::SeatsPerRow + 4 * pairGap + 3 * AisleWidths);
    const double planTop = h * PlanTopShare;
    const double planBottom = h * (1 - BottomShare);
    const double deskH = (planBottom - planTop) / (SeatGrid::RowCount + (SeatGrid::RowCount - 1) * RowGapHeights);
    const double gap = deskW * pairGap;
    const double aisle = deskW * AisleWidths;
    const double planWidth = SeatGrid::SeatsPerRow * deskW + 4 * gap + 3 * aisle;
    const double planLeft = (w - planWidth) / 2;

    for (int seat = 1; seat <= SeatGrid::SeatCount; ++seat) {
        const int pair = SeatGrid::Pair(seat) - 1;
        const int inPair = (SeatGrid::Position(seat) - 1) % 2;
        const double x = planLeft + pair * (2 * deskW + gap + aisle) + inPair * (deskW + gap);
        const double y = planTop + (SeatGrid::Row(seat) - 1) * deskH * (1 + RowGapHeights);
        l.desk[SeatGrid::ControlIndex(seat)] = QRectF(x, y, deskW, deskH);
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

std::array<int, 56> NamePixelSizes(const QFont &face, const ResultSeats &seats, const Layout &layout)
{
    std::array<int, 56> fit{};
    const QSizeF area = NameArea(layout.desk[0]).size();
    // Six full-width characters: the longest name the result window keeps on one line.
    const int sixWide = FittingPixelSize(face, QStringLiteral("国国国国国国"), area);
    int common = 0;
    for (int i = 0; i < 56; ++i) {
        fit[i] = FittingPixelSize(face, seats[i].name, area);
        if (fit[i] > 0)
            common = common == 0 ? std::max(fit[i], sixWide) : std::min(common, std::max(fit[i], sixWide));
    }
    std::array<int, 56> sizes{};
    for (int i = 0; i < 56; ++i)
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
