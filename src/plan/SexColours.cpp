/*
 * Picks a name box's text and background colour from four setting texts, with a fixed pair for
 * codes that name no sex.
 */
#include "plan/SexColours.h"

#include "plan/Sex.h"
#include "settings/ColourSetting.h"
#include "settings/NumberReading.h"

namespace SeatPlan {

SexColours ColoursOfSex(qint16 sex, const std::array<QString, 4> &hcol)
{
    if (sex == Sex::Male)
        return {quint32(ReadInt(hcol[0])), quint32(ReadInt(hcol[1]))};
    if (sex == Sex::Female)
        return {quint32(ReadInt(hcol[2])), quint32(ReadInt(hcol[3]))};
    // Besides None, an unknown code such as 3 ends here.
    return {NoSexText, NoSexBack};
}

SexColours ColoursOfSex(qint16 sex, const QHash<QString, QString> &options)
{
    std::array<QString, 4> hcol;
    for (int i = 0; i < 4; ++i)
        hcol[i] = NameColourSetting(options, i);
    return ColoursOfSex(sex, hcol);
}

} // namespace SeatPlan
