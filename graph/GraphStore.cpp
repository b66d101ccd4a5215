#include "graph/GraphStore.h"

namespace ferolka {

int SeriesLength(const GraphStore& store, int g, int s, int stepCount) {
    const double* x = store.XPoints[g][s];
    int i = 0;
    while (i + 1 < SeriesCapacity && (x[i + 1] > x[i] || i < stepCount))
        ++i;
    return i + 1;
}

} // namespace ferolka
