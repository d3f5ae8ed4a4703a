// The seat change with seat rules for a full class: 56 members with the
// boy/girl pattern on, 6 front-row members, 10 pairs kept apart (4 of them
// not even neighbours) and new desk partners after the previous run. The
// draw as the run makes it, the check the run makes before its countdown,
// and the same draw forced onto the chain that tight rules fall back on.

#include "engine/SeatAssignment.h"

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

} // namespace

BENCHMARK(BM_AssignWithRules56)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckRulesForRun56)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AssignWithRules56_Chain)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
