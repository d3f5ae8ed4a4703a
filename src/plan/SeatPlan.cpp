#include "plan/SeatPlan.h"

#include "plan/Sex.h"

namespace SeatPlan {

namespace {
// Pair anchors (the box at the anchor; its partner is 1290 to the left) and row
// tops, pair 1 / row 1 first.
constexpr std::array<int, DesksPerRow> AnchorsDeskBottom{10275, 7395, 4515, 1635};
constexpr std::array<int, DesksPerRow> AnchorsDeskTop{1635, 4515, 7395, 10275};
constexpr std::array<int, RowCount> TopsDeskBottom{6660, 5670, 4680, 3690, 2700, 1710, 720};
constexpr std::array<int, RowCount> TopsDeskTop{1220, 2210, 3200, 4190, 5180, 6170, 7160};
constexpr int DeskTopDeskBottom = 7485;
constexpr int DeskTopDeskTop = 540;

bool InSet(int seat, const std::array<int, RowCount> &starts)
{
    if (!IsSeat(seat))
        return false;
    const int start = starts[Row(seat) - 1];
    return seat >= start && seat <= start + SeatsPerRow - 1 && (seat - start) % 2 == 0;
}
} // namespace

bool DeskAtBottom(const QString &optView) { return optView == QLatin1String("0"); }

int PairAnchor(int pair, bool deskAtBottom) { return (deskAtBottom ? AnchorsDeskBottom : AnchorsDeskTop)[pair - 1]; }

int RowTop(int row, bool deskAtBottom) { return (deskAtBottom ? TopsDeskBottom : TopsDeskTop)[row - 1]; }

QRect SeatBoxRect(int seat, bool deskAtBottom)
{
    const int anchor = PairAnchor(Pair(seat), deskAtBottom);
    // Seen from the desk the odd seat is nearer position 1: on the right when the
    // desk is at the bottom, on the left when it is on top.
    const bool atAnchor = deskAtBottom ? IsOdd(seat) : !IsOdd(seat);
    const int left = atAnchor ? anchor : anchor - PartnerOffset;
    return QRect(left, RowTop(Row(seat), deskAtBottom), SeatBoxWidth, SeatBoxHeight);
}

QRect DeskLabelRect(bool deskAtBottom)
{
    return QRect(DeskLabelLeft, deskAtBottom ? DeskTopDeskBottom : DeskTopDeskTop, DeskLabelWidth, DeskLabelHeight);
}

bool PatternOn(const QString &optClm1) { return optClm1 == QLatin1String("1"); }

qint16 PatternSex(int seat, const QString &optClm2, const QString &optClm22)
{
    const QString &rowKey = (Row(seat) % 2 != 0) ? optClm2 : optClm22;
    const bool oddSeatFemale = rowKey == QLatin1String("1");
    const bool female = IsOdd(seat) ? oddSeatFemale : !oddSeatFemale;
    return female ? Sex::Female : Sex::Male;
}

bool InCheckerA(int seat) { return InSet(seat, CheckerStartsA); }
bool InCheckerB(int seat) { return InSet(seat, CheckerStartsB); }

} // namespace SeatPlan
