// The record of seatings at its full size: 200 seatings of a class of 56.
// Reading the record file, counting its figures, taking 200 saved result
// files into a record (reading the folder, the overlap check, writing the
// record), and opening the record window on it against opening the result
// window, each built, shown and painted in this process (offscreen unless
// QT_QPA_PLATFORM says otherwise).

#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Fonts.h"
#include "record/RecordFigures.h"
#include "record/RecordFile.h"
#include "record/RecordImport.h"
#include "record/ui/RecordWindow.h"
#include "results/ResultFile.h"
#include "results/ui/ResultWindow.h"
#include "settings/SettingsStore.h"
#include "shell/StartupLoad.h"
#include "state/AppContext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString Name(int i)
{
    static const char *const family[] = {"山田", "佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "中村"};
    static const char *const given[] = {"太郎", "花子", "一郎", "美咲", "健太", "由美", "翔"};
    return QString::fromUtf8(family[i % 8]) + QString::fromUtf8(given[(i / 8) % 7]);
}

QList<Rules::Member> Class56()
{
    QList<Rules::Member> roster;
    for (int i = 0; i < 56; ++i)
        roster.append({Name(i), qint16(i % 2 ? 2 : 1)});
    return roster;
}

// Seating k of the class: every member on a seat of its own, a different
// arrangement each time.
ResultSeats SeatingOf(int k)
{
    // Member i on seat m i + c (mod 56): a multiplier m prime to 56 or an
    // offset c of its own for each k.
    static const int units[] = {1, 3, 5, 9, 11, 13, 15, 17, 19, 23, 25, 27, 29, 31, 33, 37, 39, 41, 43, 45, 47, 51, 53, 55};
    ResultSeats seats;
    for (int i = 0; i < 56; ++i)
        seats[(i * units[k / 56] + k % 56) % 56] = {Name(i), qint16(i % 2)};
    return seats;
}

QList<Record::Seating> Record200()
{
    QList<Record::Seating> seatings;
    const QDateTime start(QDate(2027, 4, 1), QTime(8, 30));
    for (int k = 0; k < Record::MaxSeatings; ++k) {
        const ResultSeats s = SeatingOf(k);
        seatings.append({Record::WhenText(start.addSecs(k * 3600)), QStringLiteral("%1.RLT").arg(k), Record::Mark(s), s});
    }
    return seatings;
}

struct NoDialogs : Dialogs {
    MsgResult message(QWidget *, const QString &, const QString &, MsgIcon, MsgButtons) override { return MsgResult::Ok; }
    FileChoice openFile(QWidget *, FileChooser &) override { return {}; }
    FileChoice saveFile(QWidget *, FileChooser &) override { return {}; }
    QString chooseFolder(QWidget *, const QString &, const QString &) override { return {}; }
    std::optional<quint32> chooseColour(QWidget *, quint32) override { return std::nullopt; }
    bool printSetup(QWidget *, QPrinter &) override { return false; }
};

// A context with every option at its start-up value and a data folder holding
// the roster and its record of 200 seatings.
struct Fixture {
    QTemporaryDir dir;
    AppState state;
    SettingsStore settings{dir.path() + QStringLiteral("/POTORAN.ini")};
    NoDialogs dialogs;
    Clock clock;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
    AppContext ctx{.state = state, .settings = settings, .dialogs = dialogs, .clock = clock};
#pragma GCC diagnostic pop
    QString roster = dir.path() + QStringLiteral("/1NEN.MEM");

    Fixture()
    {
        DefaultsToStore toStore;
        LoadOptions(state, settings, QSizeF(19200, 15360), toStore);
        ctx.programFolder = dir.path();
        state.RosterInUse = roster;
        const QList<Rules::Member> members = Class56();
        state.MemberCount = 56;
        for (int i = 0; i < 56; ++i) {
            state.MemberName[i + 1] = members[i].name;
            state.MemberSex[i + 1] = members[i].sex;
            state.SeatName[i + 1] = members[i].name;
            state.SeatSex[i + 1] = members[i].sex;
        }
        Record::WriteRecord(roster, Record200());
    }
};

// Shows the window and paints it whole, as its first frame would be.
void ShowAndPaint(QWidget &w)
{
    w.show();
    QCoreApplication::processEvents();
    w.repaint();
}

void BM_ReadRecord200(benchmark::State &st)
{
    Fixture f;
    for (auto _ : st) {
        const Record::RecordRead r = Record::ReadRecordFile(Record::RecordFilePath(f.roster));
        if (r.seatings.size() != Record::MaxSeatings)
            st.SkipWithError("the record did not read back");
        benchmark::DoNotOptimize(r.seatings.data());
    }
}
BENCHMARK(BM_ReadRecord200)->Unit(benchmark::kMillisecond);

void BM_FiguresOf200(benchmark::State &st)
{
    const QList<Record::Seating> seatings = Record200();
    const QList<Rules::Member> roster = Class56();
    for (auto _ : st)
        benchmark::DoNotOptimize(Record::FiguresOf(seatings, roster, Record::WindowSide::PositionOne).members.data());
}
BENCHMARK(BM_FiguresOf200)->Unit(benchmark::kMillisecond);

// 200 saved results in the data folder taken into an empty record.
void BM_Import200(benchmark::State &st)
{
    Fixture f;
    for (int k = 0; k < Record::MaxSeatings; ++k) {
        QFile file(f.dir.path() + QStringLiteral("/kekka%1.RLT").arg(k));
        if (!file.open(QIODevice::WriteOnly) || file.write(ResultFile::Encode(SeatingOf(k)).bytes) <= 0)
            st.SkipWithError("the results could not be written");
    }
    const QList<Rules::Member> roster = Class56();
    for (auto _ : st) {
        st.PauseTiming();
        QFile::remove(Record::RecordFilePath(f.roster));
        st.ResumeTiming();
        const Record::ImportOutcome out = Record::ImportFolder(f.roster, roster, f.dir.path());
        if (!out.ok || out.import.taken != Record::MaxSeatings)
            st.SkipWithError("the results were not taken in");
    }
}
BENCHMARK(BM_Import200)->Unit(benchmark::kMillisecond);

// The record window as its command opens it: the record read, the figures
// counted, the window built, shown and painted.
void BM_OpenRecordWindow200(benchmark::State &st)
{
    Fixture f;
    const QList<Rules::Member> roster = Class56();
    for (auto _ : st) {
        const Record::RecordRead read = Record::ReadRecordFile(Record::RecordFilePath(f.roster));
        RecordWindow w(f.ctx, f.roster, roster, read.seatings);
        ShowAndPaint(w);
        st.PauseTiming();
        w.close();
        QCoreApplication::processEvents();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_OpenRecordWindow200)->Unit(benchmark::kMillisecond);

// The yardstick: the result window on a full class, built, shown and painted.
void BM_OpenResultWindow56(benchmark::State &st)
{
    Fixture f;
    for (auto _ : st) {
        ResultWindow w(f.ctx);
        ShowAndPaint(w);
        st.PauseTiming();
        w.close();
        QCoreApplication::processEvents();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_OpenResultWindow56)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    InstallDefaultUiFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
