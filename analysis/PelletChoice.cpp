#include "analysis/PelletChoice.h"

#include <algorithm>

namespace ferolka {

namespace {

constexpr int PelletMassField = 1; // InputFieldNames' PelletMassG

} // namespace

PelletChoice ChoosePellet(const PelletChoiceInputs& inputs) {
    PelletChoice choice;
    choice.RangeM = inputs.RangeM;

    // One shot per distinct mass, in the order the masses first appear.
    BatchPlan plan;
    plan.Base = inputs.Gun;
    plan.Fields = {PelletMassField};
    std::vector<std::size_t> shotOf;
    for (const PelletCandidate& pellet : inputs.Pellets) {
        const auto found = std::find(plan.Values.begin(), plan.Values.end(), pellet.MassG);
        shotOf.push_back(static_cast<std::size_t>(found - plan.Values.begin()));
        if (found == plan.Values.end()) plan.Values.push_back(pellet.MassG);
    }
    const std::vector<BatchShot> shots =
        plan.Values.empty() ? std::vector<BatchShot>{}
                            : RunShotBatch(plan, std::max(1, inputs.Jobs), {}, {}, inputs.ShotsInFlight);

    const std::vector<double> ranges = {inputs.RangeM};
    for (std::size_t i = 0; i < inputs.Pellets.size(); ++i) {
        PelletChoiceRow row;
        row.Pellet = inputs.Pellets[i];
        row.Shot = shots[shotOf[i]];
        if (row.Pellet.Bc && row.Shot.Completed()) {
            TrajectoryInputs& flight = row.FlightInputs;
            flight.MuzzleVelocity = row.Shot.MuzzleVelocity;
            flight.PelletMassG = row.Pellet.MassG;
            flight.BallisticCoefficient = *row.Pellet.Bc;
            flight.Law = row.Pellet.Law;
            flight.ZeroRangeM = inputs.ZeroRangeM;
            flight.SightHeightM = inputs.SightHeightM;
            flight.Conditions = inputs.Conditions;
            flight.StepM = inputs.StepM;
            row.Flight = ComputeTrajectory(flight, ranges);
        }
        choice.Rows.push_back(std::move(row));
    }
    return choice;
}

} // namespace ferolka
