// Drawing one printed page of a full class into an image: the A4 page at
// 300 dots per inch, through the same routine the preview and the printer use.

#include "SamplePage.h"
#include "platform/Fonts.h"
#include "printing/PageDrawing.h"
#include "state/AppState.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

QStringList FullClass()
{
    QStringList names;
    for (int i = 1; i <= 56; ++i)
        names << QStringLiteral("生徒　%1番").arg(i);
    return names;
}

void BM_DrawPage56_A4_300dpi(benchmark::State &state)
{
    AppState st;
    DefaultPageOptions(st);
    QList<int> girls;
    for (int s = 2; s <= 56; s += 2)
        girls << s;
    const PageData page = SamplePage(st, FullClass(), girls);
    const PageParams params = LoadPageParams(st);
    const PageSwitches switches = ReadPageSwitches(st);
    constexpr double dpi = 300;
    // A4 in twips (210 x 297 mm).
    QImage image(qRound(11906 * dpi / 1440), qRound(16838 * dpi / 1440), QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.scale(dpi / 1440, dpi / 1440);
        DrawPage(p, params, switches, page);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_DrawPage56_A4_300dpi)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Text needs the font database of a GUI application; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
