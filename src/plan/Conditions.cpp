/*
 * Turns the stored condition texts into kinds, and copies name and sex only for fixed seats, so
 * free and empty seats keep their defaults.
 */
#include "plan/Conditions.h"

const QString &EmptySeatMarker()
{
    static const QString marker = QStringLiteral("-");
    return marker;
}

CondKind KindOfCondition(const QString &condName)
{
    if (condName.isEmpty())
        return CondKind::Free;
    // The match is exact: "--" or "- " counts as a member's name.
    if (condName == EmptySeatMarker())
        return CondKind::Empty;
    return CondKind::Fixed;
}

SeatConditions::SeatConditions(const AppState::TextArray &condName, const AppState::IntArray &condSex)
{
    for (int s = 1; s <= SeatPlan::SeatCount; ++s) {
        SeatCondition &c = seats_[s];
        c.kind = KindOfCondition(condName[s]);
        if (c.kind == CondKind::Fixed) {
            c.member = condName[s];
            c.sex = condSex[s];
        }
    }
}
