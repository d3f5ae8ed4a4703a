#include "seating/ConditionCommit.h"

#include "plan/Conditions.h"
#include "plan/SeatPlan.h"
#include "plan/Sex.h"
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
    const int rowOrder[SeatPlan::RowCount] = {1, 3, 5, 7, 2, 4, 6};
    for (int row : rowOrder) {
        for (int position = 1; position <= SeatPlan::SeatsPerRow; ++position) {
            const int s = SeatPlan::SeatAt(row, position);
            if (in.boxName[s].isEmpty())
                continue;
            const qint16 ticked = Sex::OfFlag(in.boxMF[s]);
            if (ticked != SeatPlan::PatternSex(s, in.optClm2, in.optClm22)) {
                message = ticked == Sex::Female ? FemaleOnMaleSeat() : MaleOnFemaleSeat();
                return true;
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
    for (int s = 1; s <= SeatPlan::SeatCount && !failed; ++s) {
        const QString &name = in.boxName[s];
        if (name.isEmpty()) {
            r.condName[s] = QString();
            continue;
        }
        int member = 0;
        for (int m = 1; m <= SeatPlan::SeatCount; ++m) {
            if (in.memberName[m] == name) {
                member = m;
                break;
            }
        }
        if (member == 0 || Sex::OfFlag(in.boxMF[s]) != in.memberSex[member]) {
            failed = true;
            r.messages << NotAMember();
            break;
        }
        r.condName[s] = name;
        r.condSex[s] = Sex::OfFlag(in.boxMF[s]);
    }

    // Nobody may be fixed on two seats.
    if (!failed) {
        for (int s = 1; s <= SeatPlan::SeatCount - 1 && !failed; ++s) {
            if (r.condName[s].isEmpty())
                continue;
            for (int t = s + 1; t <= SeatPlan::SeatCount; ++t) {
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
    if (SeatPlan::PatternOn(in.optClm1)) {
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
    for (int s = 1; s <= SeatPlan::SeatCount; ++s) {
        if (in.boxEmpty[s] != 1)
            continue;
        if (KindOfCondition(r.condName[s]) == CondKind::Fixed) {
            conflict = true;
        } else {
            r.condName[s] = EmptySeatMarker();
            ++empties;
        }
    }
    if (conflict || empties > SeatPlan::SeatCount - in.memberCount) {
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
    in.optClm1 = state.opt(Key::OptClm1);
    in.optClm2 = state.opt(Key::OptClm2);
    in.optClm22 = state.opt(Key::OptClm22);
    in.condName = state.CondName;
    in.condSex = state.CondSex;
}
