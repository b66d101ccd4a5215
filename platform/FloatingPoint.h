#pragma once
// Floating-point fault detection without traps: a computation clears the sticky fenv flags
// first and tests them at the points where a trapping FPU would have stopped it. Invalid
// operation, division by zero and overflow are faults; underflow and inexact results pass.

namespace ferolka {

enum class FloatingPointFault {
    None,
    InvalidOperation,
    DivisionByZero,
    Overflow,
};

void ClearFloatingPointFaults();

// Makes value computed before what follows: a test of the flags is an opaque call to the compiler,
// which may otherwise move an arithmetic whose result is used only after it past the test, and a
// fault the arithmetic raised would then be seen late or not at all.
[[gnu::always_inline]] inline void ComputedBeforeHere(double value) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("" : : "x"(value));
#elif defined(__aarch64__)
    asm volatile("" : : "w"(value));
#else
    asm volatile("" : : "m"(value) : "memory");
#endif
}
template <class... Values>
[[gnu::always_inline]] inline void ComputedBeforeHere(double first, Values... rest) {
    ComputedBeforeHere(first);
    (ComputedBeforeHere(static_cast<double>(rest)), ...);
}

// The raised fault that a trapping FPU would have reported first (invalid operation, then
// division by zero, then overflow), or None. The flags stay raised for the caller to see.
FloatingPointFault RaisedFloatingPointFault();

} // namespace ferolka
