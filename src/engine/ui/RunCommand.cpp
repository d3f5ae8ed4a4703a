#include "engine/ui/RunCommand.h"

#include "engine/SeatAssignment.h"
#include "engine/ui/CountdownWindow.h"
#include "platform/Clock.h"
#include "present/ui/PresentCommands.h"
#include "results/ui/ResultCommands.h"
#include "rules/RulesFile.h"
#include "seating/SeatGrid.h"
#include "seating/ui/ConditionsCommands.h"
#include "settings/KeyTable.h"
#include "state/AppContext.h"
#include "state/MainOps.h"
#include "state/ui/Modal.h"

namespace {

Roster RosterOf(const AppState &st)
{
    Roster r;
    r.count = st.MemberCount;
    r.name = st.MemberName;
    r.sex = st.MemberSex;
    return r;
}

Conditions ConditionsOf(const AppState &st)
{
    Conditions c;
    c.name = st.CondName;
    c.sex = st.CondSex;
    return c;
}

QWidget *ParentOf(AppContext &ctx) { return ctx.main ? ctx.main->widget() : nullptr; }

void Refuse(AppContext &ctx, const ConditionProblem &problem)
{
    ctx.state.CheckFailed = 1;
    ctx.dialogs.message(ParentOf(ctx), ConditionProblemMessage(problem), ConditionProblemTitle(), MsgIcon::Error,
                        MsgButtons::Ok);
}

void Refuse(AppContext &ctx, const Rules::RulesProblem &problem)
{
    ctx.state.CheckFailed = 1;
    ctx.dialogs.message(ParentOf(ctx), Rules::RulesProblemMessage(problem, Rules::MembersOf(ctx.state)),
                        Rules::RulesTitle(), MsgIcon::Error, MsgButtons::Ok);
}

// The seat rules of the roster in use. A missing rules file means no rules;
// one that cannot be read is named, and the run goes on without rules only
// when the teacher answers OK. false: the teacher chose not to go on.
bool ReadRulesForRun(AppContext &ctx, Rules::RulesRead &read)
{
    const QString path = Rules::RulesFilePath(ctx.state.RosterInUse);
    read = path.isEmpty() ? Rules::RulesRead() : Rules::ReadRulesFile(path);
    if (!read.unreadable())
        return true;
    return ctx.dialogs.message(ParentOf(ctx), Rules::UnreadableRulesQuestion(path, read), Rules::RulesTitle(),
                               MsgIcon::Question, MsgButtons::OkCancel)
           == MsgResult::Ok;
}

} // namespace

void SeatChangeRun(AppContext &ctx)
{
    SeededSource source;
    SeatChangeRun(ctx, source);
}

void SeatChangeRun(AppContext &ctx, UniformSource &source)
{
    AppState &st = ctx.state;
    const AssignOptions options = AssignOptions::FromState(st);

    // Conditions that no longer fit the roster, and seat rules that cannot be
    // met, are refused before anything changes, so the last result, its
    // initial copy and the roster order stay as they were and no countdown is
    // shown for a run that cannot be made.
    Rules::RulesRead rules;
    if (options.randomMode()) {
        if (const ConditionProblem problem = CheckConditionsAgainstRoster(RosterOf(st), ConditionsOf(st))) {
            Refuse(ctx, problem);
            return;
        }
        if (!ReadRulesForRun(ctx, rules))
            return;
        if (const Rules::RulesProblem problem = CheckRulesForRun(RosterOf(st), ConditionsOf(st), options,
                                                                 rules.rules)) {
            Refuse(ctx, problem);
            return;
        }
    }
    st.CheckFailed = 0;

    const AppState::TextArray initNameBefore = st.InitSeatName;
    const AppState::IntArray initFlagBefore = st.InitSeatFlag;
    const QString statusBefore = ctx.main ? ctx.main->statusText() : QString();
    AppState::Clear(st.InitSeatName);
    AppState::Clear(st.InitSeatFlag);
    if (ctx.main)
        ctx.main->setStatusText(QStringLiteral("ぽとらん実行中！"));

    if (st.opt(Key::OptWait) == QLatin1String("1")) {
        CountdownWindow countdown(ctx, ParentOf(ctx));
        countdown.prepare();
        ShowModal(ctx, countdown);
    }

    if (options.randomMode())
        source.seed(ClockSeed(ctx.clock.now()));
    const AssignResult result = AssignSeats(RosterOf(st), ConditionsOf(st), options, source, rules.rules);
    if (!result.ok) {
        // Checked above, so not expected here; should it happen, the run
        // still leaves everything as it found it.
        st.InitSeatName = initNameBefore;
        st.InitSeatFlag = initFlagBefore;
        if (ctx.main)
            ctx.main->setStatusText(statusBefore);
        if (result.rulesProblem)
            Refuse(ctx, result.rulesProblem);
        else
            Refuse(ctx, result.problem);
        return;
    }

    for (int s = 1; s <= SeatGrid::SeatCount; ++s) {
        st.SeatName[s] = result.seating.name[s];
        st.SeatSex[s] = result.seating.sex[s];
    }
    if (options.randomMode()) {
        // The roster keeps the drawn order: the roster editor and the
        // registrant list show it, and saving the roster writes it.
        for (int m = 1; m <= result.roster.count; ++m) {
            st.MemberName[m] = result.roster.name[m];
            st.MemberSex[m] = result.roster.sex[m];
        }
        // A registrant list left open beside the run must show the new order:
        // a drop takes the sex of the member at the dragged cell's place.
        RefreshRegistrantList(ctx);
    }
    for (int s = 1; s <= SeatGrid::SeatCount; ++s) {
        st.InitSeatName[s] = st.SeatName[s];
        st.InitSeatFlag[s] = st.SeatSex[s] != 0 ? qint16(st.SeatSex[s] - 1) : qint16(0);
    }
    st.RulesStatus = result.rulesSet ? Rules::RulesStatusText(rules.rules, st.SeatName, st.SeatSex) : QString();
    if (options.randomMode()) {
        // This run's desk partners, for the new-partners rule of the next one.
        const Rules::RulesWriteResult remembered = Rules::RememberPartners(st.RosterInUse, rules, st.SeatName,
                                                                           st.SeatSex);
        if (!remembered.ok)
            ctx.dialogs.message(ParentOf(ctx), remembered.message, Rules::RulesSaveTitle(), MsgIcon::Error,
                                MsgButtons::Ok);
    }

    // The new seating has not been saved anywhere yet. Left pointing at a
    // result reopened from the log earlier, the result window's overwrite
    // would silently replace that file with this unrelated seating.
    st.CurrentResultName.clear();

    if (ctx.main) {
        ctx.main->setCommandEnabled(MainCommand::Run, false);
        ctx.main->setCommandEnabled(MainCommand::Conditions, false);
        ctx.main->setCommandEnabled(MainCommand::LastResult, true);
    }

    ShowPresentationAfterRun(ctx, ParentOf(ctx));
    ShowLastResult(ctx);
}
