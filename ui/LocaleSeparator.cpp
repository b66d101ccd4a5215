#include "ui/LocaleSeparator.h"

#include "platform/DecimalSeparator.h"

namespace ferolka {

char DecimalSeparator() {
    // The environment does not change under a running program: asked once.
    static const char separator = DecimalSeparatorOfEnvironment();
    return separator;
}

} // namespace ferolka
