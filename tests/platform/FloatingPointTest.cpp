#include <gtest/gtest.h>

#include "platform/FloatingPoint.h"

using namespace ferolka;

namespace {

volatile double zero = 0.0;
volatile double one = 1.0;
volatile double huge = 1e308;
volatile double tiny = 1e-310;

void DivideByZero() {
    volatile double r = one / zero;
    (void)r;
}
void InvalidOperation() {
    volatile double r = zero / zero;
    (void)r;
}
void Overflow() {
    volatile double r = huge * 10.0;
    (void)r;
}
void InexactAndUnderflow() {
    volatile double r = one / 3.0 * tiny * 1e-10;
    (void)r;
}

TEST(FloatingPointFaults, EachFaultIsReportedAndInexactOrUnderflowIsNot) {
    struct Case {
        const char* name;
        void (*operations[3])();
        FloatingPointFault expected;
    };
    // With several flags raised, the one a trapping FPU would have stopped at first wins.
    const Case cases[] = {
        {"nothing", {}, FloatingPointFault::None},
        {"inexact and underflow", {InexactAndUnderflow}, FloatingPointFault::None},
        {"division by zero", {DivideByZero}, FloatingPointFault::DivisionByZero},
        {"invalid operation", {InvalidOperation}, FloatingPointFault::InvalidOperation},
        {"overflow", {Overflow, InexactAndUnderflow}, FloatingPointFault::Overflow},
        {"invalid operation before division by zero",
         {DivideByZero, InvalidOperation},
         FloatingPointFault::InvalidOperation},
        {"division by zero before overflow", {Overflow, DivideByZero}, FloatingPointFault::DivisionByZero},
        {"invalid operation before overflow",
         {Overflow, InvalidOperation, DivideByZero},
         FloatingPointFault::InvalidOperation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearFloatingPointFaults();
        for (auto operation : c.operations)
            if (operation) operation();
        EXPECT_EQ(RaisedFloatingPointFault(), c.expected);
        // Reading the flags leaves them raised for the caller.
        EXPECT_EQ(RaisedFloatingPointFault(), c.expected);
    }
    ClearFloatingPointFaults();
}

TEST(FloatingPointFaults, ClearingForgetsEarlierFaults) {
    DivideByZero();
    InvalidOperation();
    Overflow();
    ClearFloatingPointFaults();
    EXPECT_EQ(RaisedFloatingPointFault(), FloatingPointFault::None);
}

} // namespace
