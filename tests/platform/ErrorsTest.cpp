#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/FloatingPoint.h"
#include "platform/HandlerBoundary.h"
#include "tests/support/RecordingPresenter.h"

using namespace ferolka;

namespace {

volatile double zero = 0.0;
volatile double huge = 1e308;

TEST(HandlerBoundary, ShowsEachKindOfFailureOnce) {
    RecordingPresenter presenter;
    ScopedPresenter scope(presenter);

    EXPECT_TRUE(RunHandler([] {}));
    EXPECT_FALSE(RunHandler([] { ShowErrorAndAbort("Jeden nebo více parametrů špatně zadány."); }));
    EXPECT_FALSE(RunHandler([] { throw ConvertError("4.5"); }));
    EXPECT_FALSE(RunHandler([] { throw std::runtime_error("other"); }));
    EXPECT_FALSE(RunHandler([] { throw 42; }));
    EXPECT_FALSE(RunHandler([] { throw SilentAbort{}; }));

    const std::vector<std::string> expected = {
        "Jeden nebo více parametrů špatně zadány.",
        "'4.5' is not a valid floating point value",
        "other",
        "",
    };
    EXPECT_EQ(presenter.Shown, expected);
}

TEST(FloatingPointFaults, FlagsBecomeTheirMessagesAndInexactPasses) {
    RecordingPresenter presenter;
    ScopedPresenter scope(presenter);

    EXPECT_FALSE(RunHandler([] {
        volatile double r = 1.0 / zero;
        (void)r;
        CheckFloatingPointFaults();
    }));
    EXPECT_FALSE(RunHandler([] {
        volatile double r = zero / zero;
        (void)r;
        CheckFloatingPointFaults();
    }));
    EXPECT_FALSE(RunHandler([] {
        volatile double r = huge * 10.0;
        (void)r;
        CheckFloatingPointFaults();
    }));
    EXPECT_TRUE(RunHandler([] {
        volatile double r = 1.0 / 3.0 * 1e-310 * 1e-10; // inexact and underflow only
        (void)r;
        CheckFloatingPointFaults();
    }));
    // A fault left over from before a handler does not leak into it.
    volatile double leftover = 1.0 / zero;
    (void)leftover;
    EXPECT_TRUE(RunHandler([] { CheckFloatingPointFaults(); }));

    const std::vector<std::string> expected = {DivisionByZeroText, InvalidOperationText, OverflowText};
    EXPECT_EQ(presenter.Shown, expected);
}

TEST(MessagePresenter, ScopeRestoresThePreviousPresenter) {
    RecordingPresenter outer, inner;
    ScopedPresenter outerScope(outer);
    {
        ScopedPresenter innerScope(inner);
        EXPECT_EQ(&CurrentPresenter(), &inner);
    }
    EXPECT_EQ(&CurrentPresenter(), &outer);
}

} // namespace
