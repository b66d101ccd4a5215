// The page's entry into the core, natively: one "calculate" request as the page sends it, answered
// with the seven lines and the shot's histories in JSON. scripts/bench-page.py sets the same
// request made in the page's WebAssembly worker against it (and against the engine alone).
#include <string>

#include <benchmark/benchmark.h>

#include "tests/support/Guns.h"
#include "web/core/PageCommands.h"

namespace ferolka::bench {
namespace {

void PageCalculate(benchmark::State& state, const char* timeStepMs) {
    const FieldTexts fields = test::Changed(test::ReferenceFields(), {{16, timeStepMs}});
    const std::string request =
        web::Json{
            {"command", "calculate"},
            {"language", "cs"},
            {"decimal", "."},
            {"arguments",
             {{"name", ""}, {"fields", web::Json(std::vector<std::string>(fields.begin(), fields.end()))}}}}
            .dump();
    if (web::Json::parse(web::AnswerPageRequest(request, [](double, double) {}))["result"]["lines"].size() !=
        7) {
        state.SkipWithError("the request gave no seven lines");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(web::AnswerPageRequest(request, [](double, double) {}));
}

BENCHMARK_CAPTURE(PageCalculate, Reference, "0.01");
BENCHMARK_CAPTURE(PageCalculate, Finest, test::FinestStepMs);

} // namespace
} // namespace ferolka::bench
