/*
 * Expands one or two input ranges into a batch plan whose flat value list holds one value per
 * varied field for each shot, in the order of Fields.
 */
#include "analysis/SweepGrid.h"

namespace ferolka {

std::vector<double> GridValues(const VaryRange& range) {
    std::vector<double> values(range.Count);
    const int last = range.Count - 1;
    // Weighted ends rather than From + i * step: exact at both ends and symmetric between them.
    for (int i = 0; i <= last; ++i)
        values[i] = (range.From * (last - i) + range.To * i) / last;
    // Multiplying by last and dividing again can round, so the ends are stored outright.
    values[0] = range.From;
    values[last] = range.To;
    return values;
}

BatchPlan SweepPlan(const WeaponInputs& base, const std::vector<VaryRange>& ranges) {
    BatchPlan plan;
    plan.Base = base;
    // At least one range is required; those after the second are not read.
    const std::vector<double> outer = GridValues(ranges[0]);
    plan.Fields.push_back(ranges[0].Field);
    if (ranges.size() == 1) {
        plan.Values = outer;
        return plan;
    }
    const std::vector<double> inner = GridValues(ranges[1]);
    plan.Fields.push_back(ranges[1].Field);
    plan.Values.reserve(outer.size() * inner.size() * 2);
    for (double a : outer)
        for (double b : inner) {
            // Outer 1, 2 with inner 5, 6 gives 1, 5, 1, 6, 2, 5, 2, 6: four shots of two values.
            plan.Values.push_back(a);
            plan.Values.push_back(b);
        }
    return plan;
}

} // namespace ferolka
