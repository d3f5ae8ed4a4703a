// The seat change with seat rules for a full class: 56 members with the
// boy/girl pattern on, 6 front-row members, 10 pairs kept apart (4 of them
// not even neighbours) and new desk partners after the previous run. The
// draw as the run makes it, the check the run makes before its countdown,
// and the same draw forced onto the chain that tight rules fall back on.
//
// The same with the rules of the record on: the back two rows not again,
// not the same seat, and new partners over the last five seatings.
//
// Then the hardest rules: a whole run as the program makes it (the check
// before the countdown, then the draw), for rules fresh draws hardly ever
// meet, and for rules that cannot be met (the check alone refuses them).

#include "engine/SeatAssignment.h"
#include "plan/SeatPlan.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

using Rules::Apart;
using Rules::Member;

Roster FullClass()
{
    Roster r;
    r.count = 56;
    for (int i = 1; i <= 56; ++i) {
        r.name[i] = QStringLiteral("生徒%1").arg(i);
        r.sex[i] = qint16(i % 2 ? 1 : 2); // 28 boys, 28 girls
    }
    return r;
}

AssignOptions PatternOn()
{
    AssignOptions o;
    o.arr = QStringLiteral("0");
    o.clm1 = QStringLiteral("1");
    return o;
}

Rules::SeatRules ClassRules(const Roster &r)
{
    auto m = [&](int i) { return Member{r.name[i], r.sex[i]}; };
    Rules::SeatRules rules;
    rules.front = {m(1), m(3), m(5), m(2), m(4), m(6)}; // three boys, three girls
    rules.frontRows = 1;
    const int pairs[10][2] = {{7, 8}, {9, 10}, {11, 13}, {12, 14}, {15, 16}, {17, 20},
                              {21, 22}, {23, 25}, {24, 26}, {27, 28}};
    for (int k = 0; k < 10; ++k)
        rules.apart.append({m(pairs[k][0]), m(pairs[k][1]), k < 4 ? Apart::Neighbours : Apart::Desk});
    rules.newPartners = true;
    // The previous run's desk partners: 28 pairs.
    SeededSource previous;
    previous.seed(1);
    const AssignResult last = AssignSeats(r, Conditions(), PatternOn(), previous);
    rules.lastPartners = Rules::DeskPartnersOf(last.seating.name, last.seating.sex);
    return rules;
}

// The record of the last five seatings, newest first, drawn as runs are;
// the remembered partners those of the newest.
void AddRecord(Rules::SeatRules &rules, const Roster &r, const AssignOptions &options, int backRows)
{
    SeededSource previous;
    previous.seed(5);
    rules.past.clear();
    for (int k = 0; k < Rules::MaxPartnerRuns; ++k) {
        const AssignResult seating = AssignSeats(r, Conditions(), options, previous);
        rules.past.append({seating.seating.name, seating.seating.sex});
    }
    rules.lastPartners = Rules::DeskPartnersOf(rules.past[0].name, rules.past[0].sex);
    rules.newPartners = true;
    rules.partnerRuns = Rules::MaxPartnerRuns;
    rules.notBackAgain = true;
    rules.backRows = backRows;
    rules.notSameSeat = true;
}

Rules::SeatRules RecordRules(const Roster &r)
{
    Rules::SeatRules rules = ClassRules(r);
    AddRecord(rules, r, PatternOn(), 2);
    return rules;
}

void BM_AssignWithRules56_Record(benchmark::State &state)
{
    const Roster roster = FullClass();
    const Rules::SeatRules rules = RecordRules(roster);
    SeededSource source;
    source.seed(20070105);
    double drawn = 0, runs = 0;
    for (auto _ : state) {
        AssignResult r = AssignSeats(roster, Conditions(), PatternOn(), source, rules);
        benchmark::DoNotOptimize(r);
        if (!r.ok)
            state.SkipWithError("rules not met");
        drawn += r.rulesOutcome.method == Rules::MeetMethod::Drawn ? 1 : 0;
        ++runs;
    }
    state.counters["drawn"] = runs > 0 ? drawn / runs : 0;
}

void BM_CheckRulesForRun56_Record(benchmark::State &state)
{
    const Roster roster = FullClass();
    const Rules::SeatRules rules = RecordRules(roster);
    for (auto _ : state) {
        Rules::RulesProblem p = CheckRulesForRun(roster, Conditions(), PatternOn(), rules);
        benchmark::DoNotOptimize(p);
    }
}

void BM_AssignWithRules56(benchmark::State &state)
{
    const Roster roster = FullClass();
    const Rules::SeatRules rules = ClassRules(roster);
    SeededSource source;
    source.seed(20070105);
    for (auto _ : state) {
        AssignResult r = AssignSeats(roster, Conditions(), PatternOn(), source, rules);
        benchmark::DoNotOptimize(r);
        if (!r.ok)
            state.SkipWithError("rules not met");
    }
}

void BM_CheckRulesForRun56(benchmark::State &state)
{
    const Roster roster = FullClass();
    const Rules::SeatRules rules = ClassRules(roster);
    for (auto _ : state) {
        Rules::RulesProblem p = CheckRulesForRun(roster, Conditions(), PatternOn(), rules);
        benchmark::DoNotOptimize(p);
    }
}

void BM_AssignWithRules56_Chain(benchmark::State &state)
{
    const Roster roster = FullClass();
    const Rules::SeatRules rules = ClassRules(roster);
    Rules::MeetLimits limits;
    limits.tries = 0; // straight to the search and the chain
    SeededSource source;
    source.seed(20070105);
    for (auto _ : state) {
        AssignResult r = AssignSeats(roster, Conditions(), PatternOn(), source, rules, limits);
        benchmark::DoNotOptimize(r);
        if (!r.ok)
            state.SkipWithError("rules not met");
    }
}

// n members kept from being neighbours, pairwise: 28 fill one colour of the
// checkerboard, 29 cannot be seated.
Rules::SeatRules NotNeighbours(const Roster &r, int n)
{
    Rules::SeatRules rules;
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            rules.apart.append({{r.name[i], r.sex[i]}, {r.name[j], r.sex[j]}, Apart::Neighbours});
    return rules;
}

// The 28 boys of the class kept from being neighbours, pairwise, and new
// partners after the previous run.
Rules::SeatRules BoysNotNeighbours(const Roster &r)
{
    Rules::SeatRules rules;
    for (int i = 1; i <= 56; i += 2)
        for (int j = i + 2; j <= 56; j += 2)
            rules.apart.append({{r.name[i], r.sex[i]}, {r.name[j], r.sex[j]}, Apart::Neighbours});
    rules.newPartners = true;
    SeededSource previous;
    previous.seed(3);
    const AssignResult last = AssignSeats(r, Conditions(), AssignOptions(), previous);
    rules.lastPartners = Rules::DeskPartnersOf(last.seating.name, last.seating.sex);
    return rules;
}

// Front rows 3 with the pattern on (12 boys' seats there): front-row boys.
Rules::SeatRules FrontBoys(const Roster &r, int boys, bool notNeighbours)
{
    Rules::SeatRules rules;
    rules.frontRows = 3;
    for (int k = 0; k < boys; ++k)
        rules.front.append({r.name[1 + 2 * k], r.sex[1 + 2 * k]});
    if (notNeighbours)
        for (int k = 0; k < boys; ++k)
            for (int l = k + 1; l < boys; ++l)
                rules.apart.append({rules.front[k], rules.front[l], Apart::Neighbours});
    return rules;
}

// 16 members on the first two rows: eight for the front row, and the eight
// behind them kept from their neighbours in a ring.
Rules::SeatRules Ring16(const Roster &r)
{
    Rules::SeatRules rules;
    for (int i = 1; i <= 8; ++i)
        rules.front.append({r.name[i], r.sex[i]});
    for (int i = 9; i <= 16; ++i) {
        const int j = i == 16 ? 9 : i + 1;
        rules.apart.append({{r.name[i], r.sex[i]}, {r.name[j], r.sex[j]}, Apart::Neighbours});
    }
    return rules;
}

// A pair of every `percent` of all pairs kept apart, two of three of them
// not even as neighbours: far denser than a class's rules.
Rules::SeatRules DensePairs(const Roster &r, int percent)
{
    QRandomGenerator gen{quint32(percent)};
    Rules::SeatRules rules;
    for (int i = 1; i <= 56; ++i)
        for (int j = i + 1; j <= 56; ++j)
            if (int(gen.bounded(100)) < percent)
                rules.apart.append({{r.name[i], r.sex[i]},
                                    {r.name[j], r.sex[j]},
                                    gen.bounded(3) ? Apart::Neighbours : Apart::Desk});
    return rules;
}

Roster Class(int count)
{
    Roster r = FullClass();
    r.count = qint16(count);
    return r;
}

// A whole run: the check before the countdown, then the draw when it passes.
void Run(benchmark::State &state, const Roster &roster, const AssignOptions &options, const Rules::SeatRules &rules,
         bool meetable)
{
    SeededSource source;
    source.seed(20070105);
    double runs = 0, chained = 0, gaveUp = 0, rounds = 0, dark = 0;
    for (auto _ : state) {
        const Rules::RulesProblem p = CheckRulesForRun(roster, Conditions(), options, rules);
        if (bool(p) == meetable) {
            state.SkipWithError(meetable ? "refused" : "not refused");
            break;
        }
        if (!p) {
            AssignResult r = AssignSeats(roster, Conditions(), options, source, rules);
            benchmark::DoNotOptimize(r);
            if (!r.ok) {
                state.SkipWithError("the draw refused what the check passed");
                break;
            }
            ++runs;
            if (r.rulesOutcome.method == Rules::MeetMethod::Chained) {
                ++chained;
                gaveUp += r.rulesOutcome.chainGaveUp ? 1 : 0;
                rounds += double(r.rulesOutcome.chainRounds);
            }
            // Where the first member sits: on which colour of the checkerboard.
            for (int s = 1; s <= 56; ++s)
                if (r.seating.name[s] == roster.name[1])
                    dark += (SeatPlan::Row(s) + SeatPlan::Position(s)) % 2 == 0 ? 1 : 0;
        }
    }
    if (runs > 0) {
        state.counters["chained"] = chained / runs;
        state.counters["chainGaveUp"] = gaveUp / runs;
        state.counters["rounds"] = chained > 0 ? rounds / chained : 0;
        state.counters["firstOnDark"] = dark / runs;
    }
}

void BM_Run56_28NotNeighbours(benchmark::State &state)
{
    Run(state, FullClass(), AssignOptions(), NotNeighbours(FullClass(), 28), true);
}
void BM_Run56_29NotNeighbours(benchmark::State &state)
{
    Run(state, FullClass(), AssignOptions(), NotNeighbours(FullClass(), 29), false);
}
void BM_Run56_28BoysNotNeighboursNewPartners(benchmark::State &state)
{
    Run(state, FullClass(), AssignOptions(), BoysNotNeighbours(FullClass()), true);
}
void BM_Run56_24FrontBoysPattern(benchmark::State &state)
{
    Run(state, FullClass(), PatternOn(), FrontBoys(FullClass(), 24, false), false);
}
void BM_Run56_12FrontBoysPattern(benchmark::State &state)
{
    Run(state, FullClass(), PatternOn(), FrontBoys(FullClass(), 12, false), true);
}
void BM_Run56_12FrontBoysNotNeighboursPattern(benchmark::State &state)
{
    Run(state, FullClass(), PatternOn(), FrontBoys(FullClass(), 12, true), false);
}
void BM_Run56_DensePairs40(benchmark::State &state)
{
    Run(state, FullClass(), AssignOptions(), DensePairs(FullClass(), 40), true);
}
void BM_Run16_Ring(benchmark::State &state) { Run(state, Class(16), AssignOptions(), Ring16(Class(16)), true); }
// The rules of the record on hard rules: the back two rows (16 members
// kept from them) with 12 front-row boys, the pattern on (the 8 boys from
// the back have just the 8 boys' seats of rows 4 and 5); 28 members kept
// from being neighbours, pairwise, none on the same seat again.
void BM_Run56_RecordBackRows2FrontBoys(benchmark::State &state)
{
    Rules::SeatRules rules = FrontBoys(FullClass(), 12, false);
    AddRecord(rules, FullClass(), PatternOn(), 2);
    Run(state, FullClass(), PatternOn(), rules, true);
}
void BM_Run56_Record28NotNeighbours(benchmark::State &state)
{
    Rules::SeatRules rules = NotNeighbours(FullClass(), 28);
    AddRecord(rules, FullClass(), AssignOptions(), 1);
    Run(state, FullClass(), AssignOptions(), rules, true);
}
// The 28 kept from being neighbours, member i on seat i last time and the
// back three rows kept from those who sat there: one colour of the
// checkerboard for the 28 leaves 16 seats in rows 1 to 4 for the 24 from
// the back rows. Refused, the rules in the way named.
void BM_Run56_Record28NotNeighboursFromTheBack(benchmark::State &state)
{
    const Roster r = FullClass();
    Rules::SeatRules rules = NotNeighbours(r, 28);
    Rules::PastSeating last;
    for (int i = 1; i <= 56; ++i) {
        last.name[i] = r.name[i];
        last.sex[i] = r.sex[i];
    }
    rules.past = {last};
    rules.notSameSeat = true;
    rules.notBackAgain = true;
    rules.backRows = 3;
    Run(state, r, AssignOptions(), rules, false);
}
// 24 front-row boys with the pattern on cannot be seated: refused whatever
// the record adds.
void BM_Run56_Record24FrontBoysPattern(benchmark::State &state)
{
    Rules::SeatRules rules = FrontBoys(FullClass(), 24, false);
    AddRecord(rules, FullClass(), PatternOn(), 3);
    Run(state, FullClass(), PatternOn(), rules, false);
}

} // namespace

BENCHMARK(BM_AssignWithRules56)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckRulesForRun56)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AssignWithRules56_Chain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AssignWithRules56_Record)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckRulesForRun56_Record)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Run56_28NotNeighbours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run56_29NotNeighbours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run56_28BoysNotNeighboursNewPartners)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run56_24FrontBoysPattern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run56_12FrontBoysPattern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run56_12FrontBoysNotNeighboursPattern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run56_DensePairs40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run16_Ring)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run56_RecordBackRows2FrontBoys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run56_Record28NotNeighbours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run56_Record28NotNeighboursFromTheBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run56_Record24FrontBoysPattern)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
