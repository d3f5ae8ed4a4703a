#include "seating/ConditionCommit.h"

#include "seating/SeatGrid.h"
#include "settings/KeyTable.h"

namespace {

const QString TitleMember = QStringLiteral("設定者・性別確認");
const QString TitleDuplicate = QStringLiteral("設定者重複");
const QString TitlePattern = QStringLiteral("男女座席の確認");
const QString TitleCheck = QStringLiteral("設定確認");

CommitMessage NotAMember()
{
    return {QStringLiteral("登録者以外の氏名か、登録者に不整合な性別を条件として設定しようとしました。　"),
            TitleMember, MsgIcon::Error};
}
CommitMessage Duplicate()
{
    return {QStringLiteral("同じ氏名を条件として設定しようとしました。　"), TitleDuplicate, MsgIcon::Error};
}
CommitMessage FemaleOnMaleSeat()
{
    return {QStringLiteral("女性を男性の座席に設定しようとしました。　"), TitlePattern, MsgIcon::Error};
}
CommitMessage MaleOnFemaleSeat()
{
    return {QStringLiteral("男性を女性の座席に設定しようとしました。　"), TitlePattern, MsgIcon::Error};
}
CommitMessage NoRoom()
{
    return {QStringLiteral("登録者数と空座席数の関係に矛盾があるか、\r\r指定座席に空座席を設定しようとしました。　"),
            TitleCheck, MsgIcon::Error};
}
CommitMessage Done() { return {QStringLiteral("ぽとらん条件を設定しました。　"), TitleCheck, MsgIcon::Information}; }

// The first fixed seat of a desk pair that breaks the pattern, as its message.
// The pattern is judged on what the boxes show, not on CondName.
bool PatternMessage(const CommitInput &in, CommitMessage &message)
{
    const int rowOrder[SeatGrid::RowCount] = {1, 3, 5, 7, 2, 4, 6};
    for (int row : rowOrder) {
        const QString &value = (row % 2 != 0) ? in.optClm2 : in.optClm22;
        const bool oddSeatsFemale = value == QLatin1String("1");
        for (int pair = 0; pair < 4; ++pair) {
            const int o = 8 * (row - 1) + 2 * pair + 1;
            const bool oddNamed = !in.boxName[o].isEmpty();
            const bool evenNamed = !in.boxName[o + 1].isEmpty();
            if (!oddSeatsFemale) {
                if (oddNamed && in.boxMF[o] == 1) {
                    message = FemaleOnMaleSeat();
                    return true;
                }
                if (evenNamed && in.boxMF[o + 1] == 0) {
                    message = MaleOnFemaleSeat();
                    return true;
                }
            } else {
                if (oddNamed && in.boxMF[o] == 0) {
                    message = MaleOnFemaleSeat();
                    return true;
                }
                if (evenNamed && in.boxMF[o + 1] == 1) {
                    message = FemaleOnMaleSeat();
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace

CommitResult CommitConditions(const CommitInput &in)
{
    CommitResult r;
    r.condName = in.condName;
    r.condSex = in.condSex;
    bool failed = false;

    // Names and sexes: every name must be a member's, exactly, with that member's sex.
    for (int s = 1; s <= SeatGrid::SeatCount && !failed; ++s) {
        const QString &name = in.boxName[s];
        if (name.isEmpty()) {
            r.condName[s] = QString();
            continue;
        }
        int member = 0;
        for (int m = 1; m <= SeatGrid::SeatCount; ++m) {
            if (in.memberName[m] == name) {
                member = m;
                break;
            }
        }
        if (member == 0 || in.boxMF[s] + 1 != in.memberSex[member]) {
            failed = true;
            r.messages << NotAMember();
            break;
        }
        r.condName[s] = name;
        r.condSex[s] = qint16(in.boxMF[s] + 1);
    }

    // Nobody may be fixed on two seats.
    if (!failed) {
        for (int s = 1; s <= SeatGrid::SeatCount - 1 && !failed; ++s) {
            if (r.condName[s].isEmpty())
                continue;
            for (int t = s + 1; t <= SeatGrid::SeatCount; ++t) {
                if (r.condName[s] == r.condName[t]) {
                    failed = true;
                    r.messages << Duplicate();
                    break;
                }
            }
        }
    }

    // The boy/girl pattern is checked whatever went before and ends the commit
    // at its first breach: the user must fix the plan before anything else.
    if (SeatGrid::PatternOn(in.optClm1)) {
        CommitMessage message;
        if (PatternMessage(in, message)) {
            r.messages << message;
            r.success = false;
            return r;
        }
    }

    // Empty seats. A seat that names a member and is also ticked empty is a
    // conflict; an empty-seat marker left over from an earlier commit is not,
    // it is simply written again.
    bool conflict = false;
    int empties = 0;
    for (int s = 1; s <= SeatGrid::SeatCount; ++s) {
        if (in.boxEmpty[s] != 1)
            continue;
        if (SeatGrid::KindOf(r.condName[s]) == SeatGrid::CondKind::Fixed) {
            conflict = true;
        } else {
            r.condName[s] = SeatGrid::EmptyMarker();
            ++empties;
        }
    }
    if (conflict || empties > SeatGrid::SeatCount - in.memberCount) {
        failed = true;
        r.messages << NoRoom();
    }

    if (failed)
        return r;
    r.messages << Done();
    r.success = true;
    return r;
}

void FillCommitInput(CommitInput &in, const AppState &state)
{
    in.memberCount = state.MemberCount;
    in.memberName = state.MemberName;
    in.memberSex = state.MemberSex;
    in.optClm1 = state.options.text(Key::OptClm1);
    in.optClm2 = state.options.text(Key::OptClm2);
    in.optClm22 = state.options.text(Key::OptClm22);
    in.condName = state.CondName;
    in.condSex = state.CondSex;
}
