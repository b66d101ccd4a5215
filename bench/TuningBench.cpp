// The tuning window's live curve: a sweep of 101 points of the reference gun recomputed on one
// core and its chart redrawn, what every change of a range costs before the user sees it.
#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include "analysis/BatchRunner.h"
#include "analysis/SweepGrid.h"
#include "engine/InputFields.h"
#include "graph/ChartView.h"
#include "tests/support/Guns.h"

namespace {

using namespace ferolka;

void SweepAndRedraw(benchmark::State& state) {
    const BatchPlan plan =
        SweepPlan(test::ReferenceInputs(), {{FindInputField("BarrelLengthMm"), 360, 540, 101}});
    ChartView chart;
    chart.SetTitles("Délka hlavně [mm]", "Energie střely [J]", '.');
    for (auto _ : state) {
        const std::vector<BatchShot> shots = RunShotBatch(plan, 1);
        ChartCurve curve;
        curve.Xs = plan.Values;
        for (const BatchShot& shot : shots)
            curve.Ys.push_back(shot.Completed() ? std::optional(shot.Summary.MuzzleEnergy) : std::nullopt);
        chart.ShowCurve(std::move(curve));
        chart.SetLimit(7.5, "limit 7.5 J");
        const QImage picture = chart.Render(QSize(580, 520)); // the chart's size in the window as it opens
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.counters["shots"] = static_cast<double>(plan.ShotCount());
}
BENCHMARK(SweepAndRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
