#pragma once
// The one fixed classroom plan of 56 seats: how seats are numbered and placed,
// what a seat condition is, and which sex the boy/girl pattern gives a seat.
// Every window that shows seats (conditions, run, result, printing) uses these.

#include <QRect>
#include <QString>
#include <array>

class Settings;

namespace SeatGrid {

constexpr int SeatCount = 56;
constexpr int RowCount = 7;
constexpr int SeatsPerRow = 8;

// Sex codes. A M/F tick box shows code - 1: unticked male, ticked female.
constexpr qint16 SexNone = 0;
constexpr qint16 SexMale = 1;
constexpr qint16 SexFemale = 2;

// Row 1..7; row 1 is the front row next to the teacher's desk.
constexpr int Row(int seat) { return (seat - 1) / SeatsPerRow + 1; }
// Position 1..8 within the row.
constexpr int Position(int seat) { return (seat - 1) % SeatsPerRow + 1; }
// Joined desks 1..4 within the row: positions 1-2, 3-4, 5-6, 7-8.
constexpr int Pair(int seat) { return (Position(seat) - 1) / 2 + 1; }
// The odd-numbered seat of a pair is the one nearer position 1.
constexpr bool IsOdd(int seat) { return seat % 2 != 0; }
// The other seat of the same pair of desks.
constexpr int Partner(int seat) { return IsOdd(seat) ? seat + 1 : seat - 1; }
constexpr bool IsSeat(int seat) { return seat >= 1 && seat <= SeatCount; }

// Controls for seat s carry index s - 1.
constexpr int ControlIndex(int seat) { return seat - 1; }
constexpr int SeatOfIndex(int index) { return index + 1; }

// OptView "0" draws the teacher's desk at the bottom with seat 1 bottom right;
// any other value turns the plan through 180 degrees (desk on top, seat 1 top left).
bool DeskAtBottom(const QString &optView);

// Plan geometry at the standard plan size, in twips.
constexpr int SeatBoxWidth = 1285;
constexpr int SeatBoxHeight = 675;
constexpr int PartnerOffset = 1290; // the partner box sits at anchor - 1290
constexpr int DeskLabelLeft = 5333;
constexpr int DeskLabelWidth = 1245;
constexpr int DeskLabelHeight = 345;

// Anchor left of pair 1..4 and top of row 1..7 in an orientation.
int PairAnchor(int pair, bool deskAtBottom);
int RowTop(int row, bool deskAtBottom);

// The seat box of seat s, in twips.
QRect SeatBoxRect(int seat, bool deskAtBottom);
inline QRect SeatBoxRect(int seat, const QString &optView) { return SeatBoxRect(seat, DeskAtBottom(optView)); }

// The teacher's desk label ("教   卓"), in twips.
QRect DeskLabelRect(bool deskAtBottom);
inline QRect DeskLabelRect(const QString &optView) { return DeskLabelRect(DeskAtBottom(optView)); }

// What CondName(s) says about a seat.
enum class CondKind { Free, Empty, Fixed };
// "" free, exactly "-" empty, any other text fixed for the member of exactly that name.
CondKind KindOf(const QString &condName);
inline const QString &EmptyMarker()
{
    static const QString marker = QStringLiteral("-");
    return marker;
}

// OptClm1 "1" turns the boy/girl pattern on; anything else is off.
bool PatternOn(const QString &optClm1);
// Sex the pattern gives seat s. OptClm2 is the sex of the odd-numbered seats of
// rows 1, 3, 5, 7 and OptClm22 that of rows 2, 4, 6 ("1" female, anything else
// male); even-numbered seats take the other sex, so every pair holds one of each.
qint16 PatternSex(int seat, const QString &optClm2, const QString &optClm22);

// Checkerboard sets: A holds the male seats of OptClm2 "0" / OptClm22 "1",
// B those of "1" / "0"; B is the complement of A.
constexpr std::array<int, RowCount> CheckerStartsA{1, 10, 17, 26, 33, 42, 49};
constexpr std::array<int, RowCount> CheckerStartsB{2, 9, 18, 25, 34, 41, 50};
bool InCheckerA(int seat);
bool InCheckerB(int seat);

// Text and background colour (0x00BBGGRR; 0x800000nn names a system colour).
struct SexColours {
    quint32 text = 0;
    quint32 back = 0;
    bool operator==(const SexColours &) const = default;
};
// Colours of a box with no sex shown: black on light grey.
constexpr quint32 NoSexText = 0x00000000;
constexpr quint32 NoSexBack = 0x00C0C0C0;
// hcol holds the texts of OptHCol(0..3): male text, male back, female text, female back.
SexColours ColoursOfSex(qint16 sex, const std::array<QString, 4> &hcol);
// The same from the in-memory options; an empty or missing key takes its default.
SexColours ColoursOfSex(qint16 sex, const Settings &options);

} // namespace SeatGrid
