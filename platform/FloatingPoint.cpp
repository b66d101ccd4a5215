#include "platform/FloatingPoint.h"

#include <cfenv>

#include "platform/Errors.h"

namespace ferolka {

void ClearFloatingPointFaults() { std::feclearexcept(FE_ALL_EXCEPT); }

void CheckFloatingPointFaults() {
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (raised & FE_INVALID) RaiseFloatingPointFault(InvalidOperationText);
    if (raised & FE_DIVBYZERO) RaiseFloatingPointFault(DivisionByZeroText);
    if (raised & FE_OVERFLOW) RaiseFloatingPointFault(OverflowText);
}

void RaiseFloatingPointFault(const char* text) { throw FloatingPointError(text); }

} // namespace ferolka
