// The costs a person could notice in the calculation window: repainting the graph (every change
// of it repaints it whole), plotting a shot, the zoom band that follows the mouse during a drag,
// and the whole calculate command as a click on "Výpočet" runs it. Runs on Qt's offscreen
// platform unless QT_QPA_PLATFORM says otherwise.
#include <cmath>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include "engine/Calculation.h"
#include "graph/GraphImage.h"
#include "graph/GraphInteraction.h"
#include "graph/GraphOperations.h"
#include "graph/GraphPainter.h"
#include "graph/OffscreenGraphHost.h"
#include "platform/qt/FileDialogs.h"
#include "tests/support/Guns.h"
#include "ui/ProgramState.h"
#include "ui/ProgramWindows.h"

namespace ferolka::bench {
namespace {

using test::ReferenceFields;

// Graf0's size in the window's design.
constexpr int DesignWidth = 426;
constexpr int DesignHeight = 258;
constexpr int PlotGraph = 1;

// A store with `series` full blocks of smooth rising-X data, as long shots look, on a host of
// the design size.
struct FullGraph {
    std::unique_ptr<GraphStore> store = std::make_unique<GraphStore>();
    OffscreenGraphHost host{DesignWidth, DesignHeight};
    GraphContext context{*store};
    std::int32_t stepCount = SeriesCapacity - 1;

    explicit FullGraph(int series) {
        context.Hosts[PlotGraph] = &host;
        context.StepCount = &stepCount;
        for (int s = 0; s < series; ++s) {
            for (int i = 0; i < SeriesCapacity; ++i) {
                store->XPoints[PlotGraph][s][i] = i * 0.001;
                store->YPoints[PlotGraph][s][i] = 100 + 80 * std::sin(i * 0.0009 + s) * std::exp(-i * 0.0001);
            }
            store->SeriesActive[PlotGraph][s] = 1;
            store->SeriesStyle[PlotGraph][s] = StyleLine;
        }
        AutoScale(*store, PlotGraph, stepCount);
        RedrawGraph(context, PlotGraph); // the picture exists before timing starts
    }
};

void RedrawDesignSize(benchmark::State& state) {
    FullGraph graph(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RedrawGraph(graph.context, PlotGraph);
        benchmark::DoNotOptimize(graph.host.Picture().constBits());
    }
    state.counters["points"] = static_cast<double>(state.range(0)) * SeriesCapacity;
}
BENCHMARK(RedrawDesignSize)->ArgName("series")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// AddSeries as the window's plot calls it: entries 0 to StepCount of a completed shot (time
// against pressure, in display units), into series slot 0, rescaled and repainted.
void AddSeriesOfAShot(benchmark::State& state, const char* timeStepMs) {
    const auto p = test::ParametersFor(test::Changed(ReferenceFields(), {{16, timeStepMs}}));
    const auto h = std::make_unique<ShotHistory>();
    if (IntegrateShot(*p, *h) != ShotEnding::Completed) {
        state.SkipWithError("the shot did not reach the muzzle");
        return;
    }
    ToDisplayUnits(*h);
    FullGraph graph(0);
    graph.stepCount = h->StepCount;
    const std::span<const double> xs(h->Time, HistoryCapacity), ys(h->Pressure, HistoryCapacity);
    for (auto _ : state) {
        AddSeries(graph.context, xs, ys, 0, h->StepCount, 1, PlotGraph, 0, StyleLine);
        benchmark::DoNotOptimize(graph.host.Picture().constBits());
    }
    state.counters["points"] = h->StepCount + 1;
}
BENCHMARK_CAPTURE(AddSeriesOfAShot, Reference, "0.01")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AddSeriesOfAShot, Longest, test::FinestStepMs)->Unit(benchmark::kMillisecond);

// One mouse move of a zoom drag on the real image control: the band moves and the control
// repaints (the graph's picture and the band over it), as the event loop would paint it.
void ZoomBandRepaint(benchmark::State& state) {
    FullGraph graph(1);
    GraphImage image;
    image.resize(DesignWidth, DesignHeight);
    graph.context.Hosts[PlotGraph] = &image;
    RedrawGraph(graph.context, PlotGraph);
    image.show();
    QApplication::processEvents();
    StartDrag(graph.context, 100, 60, PlotGraph);
    int x = 0;
    for (auto _ : state) {
        x = (x + 7) % 200;
        TrackZoomBand(graph.context, 200 + x, 150, PlotGraph);
        image.repaint();
    }
    FinishZoom(graph.context, 100, 60, PlotGraph); // too small a band: nothing changes
}
BENCHMARK(ZoomBandRepaint)->Unit(benchmark::kMicrosecond);

// The program's windows, as main creates them, with the reference gun typed in.
struct ProgramUnderTest {
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    QtFileDialogs dialogs;
    ProgramWindows windows = CreateProgramWindows(*state, dialogs);
    QPushButton* calculate = nullptr;
    QPushButton* clearMemo = nullptr;

    ProgramUnderTest() {
        windows.Vstup->show();
        const FieldTexts fields = ReferenceFields();
        for (int i = 0; i < InputFieldCount; ++i)
            windows.Vstup->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1))
                ->setText(QString::fromStdString(fields[i]));
        calculate = windows.Vstup->findChild<QPushButton*>(QStringLiteral("Button3"));
        clearMemo = windows.Vstup->findChild<QPushButton*>(QStringLiteral("Button2"));
        QApplication::processEvents();
    }
};

// A click on "Výpočet": conversion, engine, display units, plot, summary, the memo's seven
// lines and the save button; the memo is emptied between clicks, outside the timing.
void CalculateClick(benchmark::State& state) {
    ProgramUnderTest program;
    program.calculate->click();
    if (program.state->History.StepCount != test::ReferenceStepCount) {
        state.SkipWithError("the reference gun did not calculate");
        return;
    }
    for (auto _ : state) {
        program.calculate->click();
        state.PauseTiming();
        program.clearMemo->click();
        state.ResumeTiming();
    }
}
BENCHMARK(CalculateClick)->Unit(benchmark::kMillisecond);

// The same click followed by the event loop's repaint of what it changed (the memo's new lines,
// the new plot, the save button), which shows its result.
void CalculateClickAndRepaint(benchmark::State& state) {
    ProgramUnderTest program;
    for (auto _ : state) {
        program.calculate->click();
        QApplication::processEvents();
        state.PauseTiming();
        program.clearMemo->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(CalculateClickAndRepaint)->Unit(benchmark::kMillisecond);

// The engine's share of the click: the calculate command without its window.
void CalculateWithoutWindow(benchmark::State& state) {
    const FieldTexts fields = ReferenceFields();
    auto programState = std::make_unique<ProgramState>();
    for (auto _ : state) {
        const ShotOutcome outcome =
            Calculate(fields, '.', programState->Parameters, programState->History, programState->Summary);
        benchmark::DoNotOptimize(outcome.Ending);
    }
}
BENCHMARK(CalculateWithoutWindow)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ferolka::bench

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
