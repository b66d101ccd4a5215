#include "platform/FloatingPoint.h"

#include <cfenv>

namespace ferolka {

void ClearFloatingPointFaults() {
    std::feclearexcept(FE_ALL_EXCEPT);
}

FloatingPointFault RaisedFloatingPointFault() {
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (raised & FE_INVALID) return FloatingPointFault::InvalidOperation;
    if (raised & FE_DIVBYZERO) return FloatingPointFault::DivisionByZero;
    if (raised & FE_OVERFLOW) return FloatingPointFault::Overflow;
    return FloatingPointFault::None;
}

} // namespace ferolka
