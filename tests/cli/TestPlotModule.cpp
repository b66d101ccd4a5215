// A drawing module that is not the real one, for ferolka-cli's tests of its module boundary:
// built with TEST_PLOT_VERSION (the version it claims) and TEST_PLOT_STATUS (what every drawing
// returns), it lets the tests play a module of another version or one that fails to draw; with
// TEST_PLOT_NO_FUNCTIONS, a library that is no drawing module at all.
#include <cstddef>
#include <cstdint>

#include "cli/PlotModuleInterface.h"

#ifndef TEST_PLOT_NO_FUNCTIONS
extern "C" {

__attribute__((visibility("default"))) std::uint32_t FerolkaPlotVersion(void) {
    return TEST_PLOT_VERSION;
}

__attribute__((visibility("default"))) int FerolkaPlotDraw(const unsigned char*, std::size_t,
                                                           FerolkaPlotPicture* picture) {
    *picture = {nullptr, 0};
    return TEST_PLOT_STATUS;
}

__attribute__((visibility("default"))) void FerolkaPlotFree(unsigned char*) {}

} // extern "C"
#else
extern "C" __attribute__((visibility("default"))) int FerolkaSomethingElse(void) {
    return 0;
}
#endif
