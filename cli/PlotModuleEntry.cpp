// The three functions the drawing module exports (PlotModuleInterface.h). Nothing thrown inside
// the module leaves it: every failure becomes a status.
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include "cli/BatchPlots.h"
#include "cli/ChronographPlot.h"
#include "cli/PlotModuleInterface.h"
#include "cli/PlotRequest.h"
#include "cli/ShotPlotFile.h"
#include "cli/TrajectoryPlot.h"
#include "frontend/Translation.h"

namespace {

using namespace ferolka;
using namespace ferolka::cli;

std::string Draw(const PlotRequest& request) {
    switch (request.Kind) {
    case PlotKind::Shot:
        return ShotPlotPng(*request.Histories.front(), request.XIndex, request.YIndex);
    case PlotKind::Sweep:
        return SweepPlotPng(request.Ranges, request.Plan, request.Shots, request.Name);
    case PlotKind::Comparison:
        return ComparisonPlotPng(request.Guns, request.XIndex, request.YIndex);
    case PlotKind::Chronograph:
        return ChronographPlotPng(request.String, request.Figures, request.Name);
    case PlotKind::Trajectory:
        return TrajectoryPlotPng(request.Trajectory);
    }
    throw MalformedPlotRequest();
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) std::uint32_t FerolkaPlotVersion(void) {
    return PlotInterfaceVersion;
}

__attribute__((visibility("default"))) int FerolkaPlotDraw(const unsigned char* request, std::size_t size,
                                                           FerolkaPlotPicture* picture) {
    if (!picture) return PlotRequestMalformed;
    *picture = {nullptr, 0};
    try {
        const PlotRequest decoded =
            DecodePlotRequest(std::string_view(reinterpret_cast<const char*>(request), size));
        // The module keeps its own copy of the texts' language.
        SetLanguage(decoded.TextLanguage);
        const std::string png = Draw(decoded);
        auto* bytes = static_cast<unsigned char*>(std::malloc(png.size() ? png.size() : 1));
        if (!bytes) return PlotOutOfMemory;
        std::memcpy(bytes, png.data(), png.size());
        *picture = {bytes, png.size()};
        return PlotDrawn;
    } catch (const MalformedPlotRequest&) {
        return PlotRequestMalformed;
    } catch (const std::bad_alloc&) {
        return PlotOutOfMemory;
    } catch (...) {
        return PlotDrawingFailed;
    }
}

__attribute__((visibility("default"))) void FerolkaPlotFree(unsigned char* bytes) {
    std::free(bytes);
}

} // extern "C"

static_assert(std::is_same_v<decltype(&FerolkaPlotVersion), FerolkaPlotVersionFunction>);
static_assert(std::is_same_v<decltype(&FerolkaPlotDraw), FerolkaPlotDrawFunction>);
static_assert(std::is_same_v<decltype(&FerolkaPlotFree), FerolkaPlotFreeFunction>);
