// Reading and writing the files of a full class: a 56-line roster (*.MEM)
// and a 56-line result (*.RLT), each through the same functions the windows
// use, on real files in a temporary folder (so the figures include opening,
// decoding or encoding, and the QSaveFile commit that replaces a file whole).

#include "results/ResultFile.h"
#include "roster/RosterFile.h"
#include "state/AppState.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Family and given names of the length a Japanese class list has.
QString MemberName(int i)
{
    static const char *const family[] = {"山田", "佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺"};
    static const char *const given[] = {"太郎", "花子", "一郎", "美咲", "健太", "由美", "翔"};
    return QString::fromUtf8(family[i % 7]) + QStringLiteral("　") + QString::fromUtf8(given[(i / 7) % 7]);
}

// AppState holds the settings object and cannot be copied: the roster is
// filled in place.
void FillRoster(AppState &s)
{
    s.MemberCount = 56;
    for (int i = 1; i <= 56; ++i) {
        s.MemberName[i] = MemberName(i);
        s.MemberSex[i] = qint16(i % 2 ? 1 : 2);
    }
}

ResultSeats FullResult()
{
    ResultSeats seats;
    for (int k = 0; k < 56; ++k)
        seats[k] = {MemberName(k + 1), qint16(k % 2)};
    return seats;
}

// The result window's save: encode, then replace the file whole.
bool WriteResult(const QString &path, const ResultSeats &seats)
{
    const ResultFile::Encoded e = ResultFile::Encode(seats);
    if (!e.ok)
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(e.bytes) != e.bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

void BM_WriteRoster56(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("1年1組.MEM"));
    AppState roster;
    FillRoster(roster);
    for (auto _ : state) {
        const RosterWriteResult r = WriteRosterFile(path, roster);
        if (!r.ok)
            state.SkipWithError("roster not written");
    }
}

void BM_ReadRoster56(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("1年1組.MEM"));
    AppState roster;
    FillRoster(roster);
    if (!WriteRosterFile(path, roster).ok) {
        state.SkipWithError("roster not written");
        return;
    }
    for (auto _ : state) {
        const RosterReadResult r = ReadRosterFile(path);
        benchmark::DoNotOptimize(r);
        if (!r.ok() || r.count != 56)
            state.SkipWithError("roster not read");
    }
}

void BM_WriteResult56(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2007年1学期.RLT"));
    const ResultSeats seats = FullResult();
    for (auto _ : state) {
        if (!WriteResult(path, seats))
            state.SkipWithError("result not written");
    }
}

void BM_ReadResult56(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2007年1学期.RLT"));
    if (!WriteResult(path, FullResult())) {
        state.SkipWithError("result not written");
        return;
    }
    for (auto _ : state) {
        const ResultFile::Read r = ResultFile::ReadFile(path);
        benchmark::DoNotOptimize(r);
        if (!r.ok || r.records.size() != 56)
            state.SkipWithError("result not read");
    }
}

} // namespace

BENCHMARK(BM_ReadRoster56)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteRoster56)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadResult56)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteResult56)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
