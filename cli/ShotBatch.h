#pragma once
// Many shots of one gun with some inputs changed from shot to shot, run in parallel. Each worker
// has its own model parameters, history and message presenter, so a shot's results are bit for
// bit what a single calculation of the same inputs gives, whatever the number of workers.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/ShotDetails.h"
#include "engine/ModelParameters.h"
#include "engine/ShotHistory.h"
#include "engine/ShotSummary.h"
#include "engine/WeaponInputs.h"
#include "platform/Errors.h"

namespace ferolka::cli {

// The result row of one shot.
struct BatchShot {
    bool Completed = false; // reached the muzzle; otherwise Message says how it ended
    std::int32_t StepCount = 0;
    ShotSummary Summary;       // MPa, m/s, K, J
    double MuzzleVelocity = 0; // m/s
    ShotDetails Details;
    std::string Message; // the program's message that ended the shot (empty when completed)
};

// What to shoot: shot i is Base with field Fields[k] set to Values[i * Fields.size() + k].
struct BatchPlan {
    WeaponInputs Base;
    std::vector<int> Fields; // 0..15, InputFieldNames order
    std::vector<double> Values;

    std::size_t ShotCount() const { return Fields.empty() ? 0 : Values.size() / Fields.size(); }
};

// One shot at a time on the calling thread, with model parameters and a history of its own: what
// each batch worker runs its shots with, and what the solver steps with.
class ShotRunner {
  public:
    ShotRunner();
    ~ShotRunner();
    ShotRunner(const ShotRunner&) = delete;
    ShotRunner& operator=(const ShotRunner&) = delete;

    // Calculates the shot (CalculateInputs) into row. The message of a shot that ends with one is
    // kept in the row instead of being shown. Allocates nothing for a shot that completes.
    void Run(const WeaponInputs& inputs, BatchShot& row);
    BatchShot Run(const WeaponInputs& inputs) {
        BatchShot row;
        Run(inputs, row);
        return row;
    }

  private:
    class Recorder : public MessagePresenter {
      public:
        void ShowMessage(const std::string& text) override { Last = text; }
        std::string Last;
    };
    std::unique_ptr<ModelParameters> parameters_;
    std::unique_ptr<ShotHistory> history_;
    Recorder recorder_;
};

// Called on the calling thread while the workers run (about ten times a second) and once at
// the end, with the number of shots finished so far.
using BatchProgress = std::function<void(std::size_t done, std::size_t total)>;

// Runs every shot of plan on jobs worker threads (at least one) and returns the rows in plan
// order. A shot that ends with one of the program's messages (a limit, invalid parameters, a
// floating-point fault) gets the message and the batch goes on. Beyond the rows themselves and
// each worker's state, allocates nothing per shot that completes.
std::vector<BatchShot> RunShotBatch(const BatchPlan& plan, int jobs, const BatchProgress& progress = {});

// The number of workers when none is asked for: the processor's hardware threads.
int DefaultJobCount();

} // namespace ferolka::cli
