#pragma once
// The colours a name box takes for the sex it shows (conditions editor,
// registrant list).

#include <QHash>
#include <QString>
#include <array>

namespace SeatPlan {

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
SexColours ColoursOfSex(qint16 sex, const QHash<QString, QString> &options);

} // namespace SeatPlan
