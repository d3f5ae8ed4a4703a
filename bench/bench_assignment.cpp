// The seat assignment for a full class: 56 members drawn in random order and
// placed, with and without the boy/girl pattern run that sorts every free seat.

#include "engine/SeatAssignment.h"

#include <benchmark/benchmark.h>

namespace {

Roster FullRoster()
{
    Roster r;
    r.count = 56;
    for (int i = 1; i <= 56; ++i) {
        r.name[i] = QStringLiteral("生徒%1").arg(i);
        r.sex[i] = qint16(i % 3 == 0 ? 2 : 1); // more boys than girls: stage 2 has work
    }
    return r;
}

Conditions SomeFixed(const Roster &r)
{
    Conditions c;
    // Three members fixed on seats of their pattern sex ("0", "0": odd seats male).
    c.name[1] = r.name[1];
    c.sex[1] = r.sex[1];
    c.name[6] = r.name[3];
    c.sex[6] = r.sex[3];
    c.name[55] = r.name[4];
    c.sex[55] = r.sex[4];
    return c;
}

void Run(benchmark::State &state, const QString &clm1, const QString &clm2, const QString &clm22, bool fixed)
{
    const Roster roster = FullRoster();
    const Conditions conditions = fixed ? SomeFixed(roster) : Conditions();
    AssignOptions options;
    options.arr = QStringLiteral("0");
    options.clm1 = clm1;
    options.clm2 = clm2;
    options.clm22 = clm22;
    SeededSource source;
    source.seed(20070105);
    for (auto _ : state) {
        AssignResult r = AssignSeats(roster, conditions, options, source);
        benchmark::DoNotOptimize(r);
        if (!r.ok)
            state.SkipWithError("assignment refused");
    }
}

void BM_Assign56_PatternColumns(benchmark::State &s) { Run(s, "1", "0", "0", true); }
void BM_Assign56_PatternChecker(benchmark::State &s) { Run(s, "1", "0", "1", true); }
void BM_Assign56_NoPattern(benchmark::State &s) { Run(s, "0", "0", "0", true); }

void BM_Pattern56Only(benchmark::State &state)
{
    const Roster roster = FullRoster();
    AssignOptions options;
    options.clm1 = QStringLiteral("1");
    Seating placed;
    PlaceMembers(roster, Conditions(), placed);
    for (auto _ : state) {
        Seating s = placed;
        ApplyPattern(Conditions(), options, s);
        benchmark::DoNotOptimize(s);
    }
}

} // namespace

BENCHMARK(BM_Assign56_PatternColumns);
BENCHMARK(BM_Assign56_PatternChecker);
BENCHMARK(BM_Assign56_NoPattern);
BENCHMARK(BM_Pattern56Only);
BENCHMARK_MAIN();
