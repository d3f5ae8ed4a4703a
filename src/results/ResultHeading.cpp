/*
 * Maps the StInfo(4) text to a variant number and gives the captions, panel text, visible boxes
 * and tool tips for it. VariantOf comes first: the other heading functions take its result, 0 to
 * 4, where 4 means a hidden heading. The functions keep no state, and box numbers run 0 to 3 from
 * left to right.
 */
#include "results/ResultHeading.h"

namespace ResultHeading {

int VariantOf(const QString &stInfo4)
{
    static const QString texts[VariantCount] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                                QStringLiteral("3"), QStringLiteral("4")};
    // The comparison is exact, so "01" or " 1" matches nothing and ends as variant 4, like an
    // empty text.
    for (int i = 0; i < VariantCount; ++i)
        if (stInfo4 == texts[i])
            return i;
    return 4;
}

QString MenuCaption(int variant)
{
    switch (variant) {
    case 0: return QStringLiteral("学校　年　組　　 担任：(&C)");
    case 1: return QStringLiteral("学校　年　科　 　担任：(&K)");
    case 2: return QStringLiteral("学校　年　学科　担任：(&D)");
    case 3: return QStringLiteral("会社　　　 研修　担当：(&T)");
    default: return QStringLiteral("非表示(&U)");
    }
}

QString PanelText(int variant)
{
    // The blanks line the words up with the boxes. Counting a full-width character as two columns,
    // the last word starts at column 60 in variants 0 to 3: 31 + 4 + 4 + 2 + 13 + 6 for a school,
    // 31 + 4 + 19 + 4 + 2 for a company.
    const QString lead(31, QLatin1Char(' '));
    const QString school = lead + QStringLiteral("学校") + QString(4, QLatin1Char(' ')) + QStringLiteral("年")
                           + QString(13, QLatin1Char(' '));
    switch (variant) {
    case 0: return school + QStringLiteral("組    担任");
    case 1: return school + QStringLiteral("科 　 担任");
    case 2: return school + QStringLiteral("学科  担任");
    case 3: return lead + QStringLiteral("会社") + QString(19, QLatin1Char(' ')) + QStringLiteral("研修  担当");
    default: return QString();
    }
}

std::array<bool, 4> BoxesShown(int variant)
{
    if (variant == 3)
        return {true, false, true, true};
    if (variant == 4)
        return {false, false, false, false};
    return {true, true, true, true};
}

QString BoxToolTip(int variant, int box, const QString &text)
{
    if (!text.isEmpty())
        return QLatin1Char(' ') + text + QLatin1Char(' ');
    if (variant <= 2) {
        switch (box) {
        case 0: return QStringLiteral(" 学校 ");
        case 1: return QStringLiteral(" 年 ");
        case 2:
            return variant == 0   ? QStringLiteral(" 組 ")
                   : variant == 1 ? QStringLiteral(" 科 ")
                                  : QStringLiteral(" 学科 ");
        default: return QStringLiteral(" 担任 ");
        }
    }
    // Variant 3 has no box 1, so that one gets an empty tip. Variant 4 also comes here, but
    // BoxesShown shows none of its boxes.
    switch (box) {
    case 0: return QStringLiteral(" 会社 ");
    case 2: return QStringLiteral(" 研修 ");
    case 3: return QStringLiteral(" 担当 ");
    default: return QString();
    }
}

QString SeatToolTip(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral(" 空座席 ");
    return QLatin1Char(' ') + name + QLatin1Char(' ');
}

} // namespace ResultHeading
