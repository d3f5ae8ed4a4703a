#include "engine/ui/RunCommand.h"

#include "engine/SeatAssignment.h"
#include "engine/ui/CountdownWindow.h"
#include "engine/ui/NumberDialog.h"
#include "record/RecordFile.h"
#include "results/ResultFile.h"
#include "results/ui/PresentCommands.h"
#include "results/ui/ResultCommands.h"
#include "rules/RulesFile.h"
#include "seating/ui/ConditionsCommands.h"
#include "settings/KeyTable.h"
#include "state/AppContext.h"
#include "state/DrawNumber.h"
#include "state/MainOps.h"
#include "state/ui/Modal.h"

namespace {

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

// The seat rules of the roster in use, with the seatings of its record that
// they read. A missing rules file means no rules; one that cannot be read
// is named, and the run goes on without rules only when the teacher answers
// OK (and so for the record). false: the teacher chose not to go on.
bool ReadRulesForRun(AppContext &ctx, Rules::RulesRead &read)
{
    const QString path = Rules::RulesFilePath(ctx.state.RosterInUse);
    read = path.isEmpty() ? Rules::RulesRead() : Rules::ReadRulesFile(path);
    if (read.unreadable())
        return ctx.dialogs.message(ParentOf(ctx), Rules::UnreadableRulesQuestion(path, read), Rules::RulesTitle(),
                                   MsgIcon::Question, MsgButtons::OkCancel)
               == MsgResult::Ok;
    // The rules that read the record get its last seatings; with a record
    // that cannot be read they do nothing, when the teacher answers OK.
    QString problem;
    if (Record::ReadSeatingsForRules(ctx.state.RosterInUse, read.rules, &problem))
        return true;
    return ctx.dialogs.message(ParentOf(ctx), Record::UnreadableRecordQuestion(problem), Rules::RulesTitle(),
                               MsgIcon::Question, MsgButtons::OkCancel)
           == MsgResult::Ok;
}

enum class NumberFrom { System, Class };

void Run(AppContext &ctx, UniformSource &source, NumberFrom from)
{
    AppState &st = ctx.state;
    const AssignOptions options = AssignOptions::FromState(st);
    // The draw reads the roster where it lies and the conditions read once.
    const RosterView roster = RosterView::Of(st);
    const SeatConditions conditions = SeatConditions::Of(st);

    // Conditions that no longer fit the roster, and seat rules that cannot be
    // met, are refused before anything changes, so the last result, its
    // initial copy and the roster order stay as they were and no countdown is
    // shown for a run that cannot be made.
    Rules::RulesRead rules;
    if (!options.randomMode() && from == NumberFrom::Class) {
        ctx.dialogs.message(ParentOf(ctx),
                            QStringLiteral("「番号順」の席替えでは番号を使いません。") + QChar(0x3000)
                                + QStringLiteral("ぽとらん 実行(G) で実行して下さい。") + QChar(0x3000),
                            DrawNumber::Title(), MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    if (options.randomMode()) {
        if (const ConditionProblem problem = CheckConditionsAgainstRoster(roster, conditions)) {
            Refuse(ctx, problem);
            return;
        }
        if (!ReadRulesForRun(ctx, rules))
            return;
        if (const Rules::RulesProblem problem = CheckRulesForRun(roster, conditions, options, rules.rules)) {
            Refuse(ctx, problem);
            return;
        }
    }
    st.CheckFailed = 0;

    // The draw number: the class's, asked for now that the run can be
    // made, or one from the system's randomness.
    int number = 0;
    if (options.randomMode()) {
        if (from == NumberFrom::Class) {
            const std::optional<int> picked = AskDrawNumber(ctx, ParentOf(ctx));
            if (!picked)
                return;
            number = *picked;
        } else {
            number = DrawNumber::FromSystem();
        }
    }

    const AppState::TextArray initNameBefore = st.InitSeatName;
    const AppState::IntArray initFlagBefore = st.InitSeatFlag;
    const QString statusBefore = ctx.main ? ctx.main->statusText() : QString();
    AppState::Clear(st.InitSeatName);
    AppState::Clear(st.InitSeatFlag);
    if (ctx.main)
        ctx.main->setStatusText(QStringLiteral("ぽとらん実行中！"));

    if (st.options.on(Key::OptWait)) {
        CountdownWindow countdown(ctx, ParentOf(ctx));
        countdown.prepare();
        if (from == NumberFrom::Class)
            countdown.showNumber(DrawNumber::Caption(number));
        ShowModal(ctx, countdown);
    }

    AssignResult result = options.randomMode()
                              ? AssignSeatsNumbered(roster, conditions, options, rules.rules, number, source)
                              : AssignSeats(roster, conditions, options, source, rules.rules);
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

    st.SeatName = std::move(result.seating.name);
    st.SeatSex = result.seating.sex;
    if (options.randomMode()) {
        // The roster keeps the drawn order: the roster editor and the
        // registrant list show it, and saving the roster writes it. The
        // drawn roster holds the members past the count as they were.
        st.MemberName = std::move(result.roster.name);
        st.MemberSex = result.roster.sex;
        // A registrant list left open beside the run must show the new order:
        // a drop takes the sex of the member at the dragged cell's place.
        RefreshRegistrantList(ctx);
    }
    ResultFile::CopyRunToInitial(st);
    st.DrawNumber = options.randomMode() ? DrawNumber::Digits(number) : QString();
    st.RulesStatus = result.rulesSet ? Rules::RulesStatusText(rules.rules, st.SeatName, st.SeatSex, &conditions)
                                     : QString();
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

} // namespace

void SeatChangeRun(AppContext &ctx)
{
    SeededSource source;
    SeatChangeRun(ctx, source);
}

void SeatChangeRun(AppContext &ctx, UniformSource &source) { Run(ctx, source, NumberFrom::System); }

void NumberedSeatChangeRun(AppContext &ctx)
{
    SeededSource source;
    NumberedSeatChangeRun(ctx, source);
}

void NumberedSeatChangeRun(AppContext &ctx, UniformSource &source) { Run(ctx, source, NumberFrom::Class); }
