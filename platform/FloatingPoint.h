#pragma once
// Floating-point fault detection without traps: a computation clears the sticky fenv flags
// first and tests them at the points where a trapping FPU would have stopped it. Invalid
// operation, division by zero and overflow are faults; underflow and inexact results pass.

namespace ferolka {

inline constexpr const char* InvalidOperationText = "Invalid floating point operation";
inline constexpr const char* DivisionByZeroText = "Floating point division by zero";
inline constexpr const char* OverflowText = "Floating point overflow";

void ClearFloatingPointFaults();

// Throws FloatingPointError with the fault's text if a fault flag is raised (invalid operation
// first, then division by zero, then overflow). The flags stay raised for the caller to see.
void CheckFloatingPointFaults();

// Throws FloatingPointError with the given text: for faults detected by a test of the operands
// rather than by the flags.
[[noreturn]] void RaiseFloatingPointFault(const char* text);

} // namespace ferolka
