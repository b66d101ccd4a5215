#include "analysis/Calibration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include "analysis/BatchRunner.h"
#include "analysis/Solvers.h"
#include "engine/InputFields.h"

namespace ferolka {

namespace {

constexpr double Infeasible = std::numeric_limits<double>::infinity();
constexpr int PelletMassField = 1; // InputFieldMembers[1]

// The search runs in octaves from the gun's own values: input k is Origin[k] x 2^t[k]. Octaves
// suit inputs that span decades (a resistance of 0.01 or of 10) and keep every value on the side
// of zero the gun has, where the model is defined. An input the gun has at zero starts from 1.
struct Grid {
    double HalfWidth; // octaves either side of the centre
    double Step;      // octaves between points
};
constexpr Grid OneInputGrid{10, 0.25}; // 81 points over three decades either way
constexpr Grid TwoInputGrid{4, 0.5};   // 17 x 17 points, moved while the best is at an edge
constexpr int GridMoves = 4;
constexpr std::size_t ProgressPoints = 8; // the points of the grid run between two reports of progress

// The sum of squared velocity differences over the strings as a function of the octaves, and
// what every completed evaluation showed: the velocities each string reached, the values at
// which all shots completed.
class Objective {
  public:
    Objective(const WeaponInputs& gun, const std::vector<int>& fields,
              const std::vector<MeasuredString>& strings, StopToken stop, std::optional<int> varied,
              const BatchProgress& progress)
        : gun_(gun), fields_(fields), strings_(strings), stop_(std::move(stop)), varied_(varied),
          progress_(progress), lowest_(strings.size(), Infeasible), highest_(strings.size(), -Infeasible),
          lowValues_(fields.size(), Infeasible), highValues_(fields.size(), -Infeasible) {
        for (int field : fields) {
            const double value = gun.*InputFieldMembers[field];
            origin_.push_back(value != 0 && std::isfinite(value) ? value : 1.0);
        }
    }

    std::vector<double> ValuesAt(const std::vector<double>& octaves) const {
        std::vector<double> values;
        for (std::size_t k = 0; k < octaves.size(); ++k)
            values.push_back(origin_[k] * std::exp2(octaves[k]));
        return values;
    }

    // The muzzle velocity of each string's shot, or nullopt (failure set) when one does not complete.
    std::optional<std::vector<double>> Predict(const std::vector<double>& values, ShotOutcome& failure) {
        WeaponInputs inputs = gun_;
        for (std::size_t k = 0; k < fields_.size(); ++k)
            inputs.*InputFieldMembers[fields_[k]] = values[k];
        std::vector<double> velocities;
        for (const MeasuredString& string : strings_) {
            if (Stopped()) return std::nullopt;
            inputs.PelletMassG = string.PelletMassG;
            if (varied_) inputs.*InputFieldMembers[*varied_] = string.VariedValue;
            runner_.Run(inputs, shot_);
            if (!shot_.Completed()) {
                failure = shot_.Outcome;
                return std::nullopt;
            }
            velocities.push_back(shot_.MuzzleVelocity);
        }
        return velocities;
    }

    double operator()(const std::vector<double>& octaves) {
        const std::vector<double> values = ValuesAt(octaves);
        ShotOutcome failure;
        return Account(values, Predict(values, failure));
    }

    // The sums at many points at once: their shots run together on the batch runner, which
    // gives each the bits a single shot gives, so the sums are those of one call per point.
    std::vector<double> SumsAt(const std::vector<std::vector<double>>& points) {
        // With progress asked, the points go in parts, each heard of when done: a batch on one
        // thread (the page's WebAssembly) reports only at its end.
        const std::size_t part = progress_ ? ProgressPoints : points.size();
        const std::size_t total = points.size() * strings_.size();
        std::vector<BatchShot> shots;
        for (std::size_t first = 0; first < points.size(); first += part) {
            BatchPlan plan;
            plan.Base = gun_;
            plan.Fields = fields_;
            plan.Fields.push_back(PelletMassField);
            if (varied_) plan.Fields.push_back(*varied_);
            for (std::size_t p = first; p < std::min(first + part, points.size()); ++p)
                for (const MeasuredString& string : strings_) {
                    for (double value : ValuesAt(points[p]))
                        plan.Values.push_back(value);
                    plan.Values.push_back(string.PelletMassG);
                    if (varied_) plan.Values.push_back(string.VariedValue);
                }
            std::vector<BatchShot> done = RunShotBatch(plan, DefaultJobCount(), {}, stop_);
            shots.insert(shots.end(), std::make_move_iterator(done.begin()),
                         std::make_move_iterator(done.end()));
            if (progress_) progress_(shots.size(), total);
        }
        std::vector<double> sums;
        for (std::size_t p = 0; p < points.size(); ++p) {
            std::optional<std::vector<double>> velocities = std::vector<double>{};
            for (std::size_t i = 0; i < strings_.size() && velocities; ++i) {
                const BatchShot& shot = shots[p * strings_.size() + i];
                if (shot.Completed())
                    velocities->push_back(shot.MuzzleVelocity);
                else
                    velocities.reset();
            }
            sums.push_back(Account(ValuesAt(points[p]), velocities));
        }
        return sums;
    }

    bool Stopped() const { return stop_.stop_requested(); }

    // The string whose measured mean lies furthest outside the velocities the model gave it, if any.
    std::optional<int> UnreachedString() const {
        std::optional<int> worst;
        double furthest = 0;
        for (std::size_t i = 0; i < strings_.size(); ++i) {
            const double measured = strings_[i].MeanVelocity;
            const double outside = std::max(lowest_[i] - measured, measured - highest_[i]);
            if (outside > furthest) furthest = outside, worst = static_cast<int>(i);
        }
        return worst;
    }

    void DescribeUnreached(int string, CalibrationResult& result) const {
        result.Result = CalibrationResult::Outcome::Unreachable;
        result.Worst = string;
        result.LowestVelocity = lowest_[string];
        result.HighestVelocity = highest_[string];
        result.LowestValues = lowValues_;
        result.HighestValues = highValues_;
    }

  private:
    // The sum of squares of one point, noting what its completed shots showed.
    double Account(const std::vector<double>& values, const std::optional<std::vector<double>>& velocities) {
        if (!velocities) return Infeasible;
        double sum = 0;
        for (std::size_t i = 0; i < strings_.size(); ++i) {
            const double difference = (*velocities)[i] - strings_[i].MeanVelocity;
            sum += difference * difference;
            lowest_[i] = std::min(lowest_[i], (*velocities)[i]);
            highest_[i] = std::max(highest_[i], (*velocities)[i]);
        }
        for (std::size_t k = 0; k < values.size(); ++k) {
            lowValues_[k] = std::min(lowValues_[k], values[k]);
            highValues_[k] = std::max(highValues_[k], values[k]);
        }
        return std::isfinite(sum) ? sum : Infeasible;
    }

    WeaponInputs gun_;
    std::vector<int> fields_;
    std::vector<MeasuredString> strings_;
    StopToken stop_;
    std::optional<int> varied_;
    const BatchProgress& progress_;
    std::vector<double> origin_;
    ShotRunner runner_;
    BatchShot shot_;
    std::vector<double> lowest_, highest_, lowValues_, highValues_;
};

// The points of a grid around centre, one axis or two (the second the inner loop).
std::vector<std::vector<double>> GridPoints(const std::vector<double>& centre, Grid grid) {
    const int count = static_cast<int>(std::lround(2 * grid.HalfWidth / grid.Step)) + 1;
    const auto axis = [&](double middle, int i) { return middle - grid.HalfWidth + i * grid.Step; };
    std::vector<std::vector<double>> points;
    if (centre.size() == 1) {
        for (int i = 0; i < count; ++i)
            points.push_back({axis(centre[0], i)});
    } else {
        for (int i = 0; i < count; ++i)
            for (int j = 0; j < count; ++j)
                points.push_back({axis(centre[0], i), axis(centre[1], j)});
    }
    return points;
}

// The best point of a grid, moved (at most GridMoves times) while the best lies on its edge, so
// that the search finds its own range. nullopt when no point is feasible on the first grid.
struct GridBest {
    std::vector<std::vector<double>> Points;
    std::vector<double> Values;
    std::size_t Best = 0;
};
std::optional<GridBest> SearchGrid(Objective& objective, std::size_t dimensions, Grid grid) {
    std::vector<double> centre(dimensions, 0.0);
    std::optional<GridBest> found;
    for (int move = 0; move <= GridMoves; ++move) {
        GridBest current;
        current.Points = GridPoints(centre, grid);
        current.Values = objective.SumsAt(current.Points);
        if (objective.Stopped()) return std::nullopt;
        current.Best = static_cast<std::size_t>(
            std::min_element(current.Values.begin(), current.Values.end()) - current.Values.begin());
        if (current.Values[current.Best] == Infeasible) break;
        if (found && current.Values[current.Best] >= found->Values[found->Best]) break;
        found = std::move(current);
        const std::vector<double>& best = found->Points[found->Best];
        bool onEdge = false;
        for (std::size_t k = 0; k < dimensions; ++k)
            onEdge = onEdge || std::abs(best[k] - centre[k]) > grid.HalfWidth - grid.Step / 2;
        if (!onEdge) break;
        centre = best;
    }
    return found;
}

// One input: golden section between the best grid point's neighbours, by the solvers' search
// for a largest value (of the negated sum of squares).
double RefineOne(Objective& objective, const GridBest& grid) {
    std::vector<double> axis;
    std::vector<std::optional<double>> values;
    for (std::size_t i = 0; i < grid.Points.size(); ++i) {
        axis.push_back(grid.Points[i][0]);
        values.push_back(grid.Values[i] == Infeasible ? std::nullopt : std::optional(-grid.Values[i]));
    }
    const QuantityAt negated = [&](double t, ShotOutcome&) -> std::optional<double> {
        const double sum = objective({t});
        if (sum == Infeasible) return std::nullopt;
        return -sum;
    };
    const std::optional<MaximumResult> best = GoldenSectionMaximum(negated, axis, values);
    return best ? best->Input : grid.Points[grid.Best][0];
}

// Two inputs: Nelder-Mead on the octaves from the best grid point, restarted once from its answer
// with a fresh simplex (a simplex can collapse along a valley before reaching its floor). It
// needs no derivatives, which the fixed time step's small jumps in the results would spoil, and
// an infeasible point simply counts as the worst.
std::vector<double> NelderMead(Objective& objective, std::vector<double> start, double step) {
    for (int round = 0; round < 2; ++round, step /= 8) {
        std::vector<std::vector<double>> simplex = {start, start, start};
        simplex[1][0] += step;
        simplex[2][1] += step;
        std::vector<double> values;
        for (const std::vector<double>& point : simplex)
            values.push_back(objective(point));
        const auto blend = [](const std::vector<double>& a, const std::vector<double>& b, double t) {
            return std::vector<double>{a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])};
        };
        for (int iteration = 0; iteration < 500 && !objective.Stopped(); ++iteration) {
            std::array<int, 3> order = {0, 1, 2};
            std::sort(order.begin(), order.end(), [&](int a, int b) { return values[a] < values[b]; });
            const int best = order[0], middle = order[1], worst = order[2];
            double size = 0;
            for (int v : {middle, worst})
                size = std::max({size, std::abs(simplex[v][0] - simplex[best][0]),
                                 std::abs(simplex[v][1] - simplex[best][1])});
            if (size < 1e-10) break;

            const std::vector<double> centroid = blend(simplex[best], simplex[middle], 0.5);
            const std::vector<double> reflected = blend(centroid, simplex[worst], -1);
            const double reflectedValue = objective(reflected);
            if (reflectedValue < values[best]) {
                const std::vector<double> expanded = blend(centroid, simplex[worst], -2);
                const double expandedValue = objective(expanded);
                if (expandedValue < reflectedValue) {
                    simplex[worst] = expanded, values[worst] = expandedValue;
                } else {
                    simplex[worst] = reflected, values[worst] = reflectedValue;
                }
            } else if (reflectedValue < values[middle]) {
                simplex[worst] = reflected, values[worst] = reflectedValue;
            } else {
                const bool outside = reflectedValue < values[worst];
                const std::vector<double> contracted =
                    outside ? blend(centroid, reflected, 0.5) : blend(centroid, simplex[worst], 0.5);
                const double contractedValue = objective(contracted);
                if (contractedValue < std::min(values[worst], reflectedValue)) {
                    simplex[worst] = contracted, values[worst] = contractedValue;
                } else {
                    for (int v : {middle, worst}) {
                        simplex[v] = blend(simplex[best], simplex[v], 0.5);
                        values[v] = objective(simplex[v]);
                    }
                }
            }
        }
        start = simplex[std::min_element(values.begin(), values.end()) - values.begin()];
    }
    return start;
}

} // namespace

CalibrationResult FitToStrings(const WeaponInputs& gun, const std::vector<int>& fields,
                               const std::vector<MeasuredString>& strings, StopToken stop,
                               std::optional<int> varied, const BatchProgress& progress) {
    CalibrationResult result;
    std::set<std::pair<double, double>> shots;
    for (const MeasuredString& string : strings)
        shots.insert({string.PelletMassG, varied ? string.VariedValue : 0.0});
    if (shots.size() < fields.size()) {
        result.Result = CalibrationResult::Outcome::TooFewMasses;
        return result;
    }

    Objective objective(gun, fields, strings, stop, varied, progress);
    const std::optional<GridBest> grid =
        SearchGrid(objective, fields.size(), fields.size() == 1 ? OneInputGrid : TwoInputGrid);
    const auto stopped = [&] {
        result.Result = CalibrationResult::Outcome::Stopped;
        return result;
    };
    if (objective.Stopped()) return stopped();
    if (!grid) {
        result.Result = CalibrationResult::Outcome::NoCompletedShot;
        std::vector<double> own;
        for (int field : fields)
            own.push_back(gun.*InputFieldMembers[field]);
        (void)objective.Predict(own, result.Failure);
        return result;
    }
    const std::vector<double> octaves =
        fields.size() == 1 ? std::vector<double>{RefineOne(objective, *grid)}
                           : NelderMead(objective, grid->Points[grid->Best], TwoInputGrid.Step);
    // A stopped refinement saw only infeasible points after the stop: its answer means nothing.
    if (objective.Stopped()) return stopped();
    if (const std::optional<int> unreached = objective.UnreachedString()) {
        objective.DescribeUnreached(*unreached, result);
        return result;
    }

    result.Values = objective.ValuesAt(octaves);
    ShotOutcome failure;
    // The answer is a point whose shots completed: the search keeps only such points as best.
    result.Predicted = *objective.Predict(result.Values, failure);
    return result;
}

} // namespace ferolka
