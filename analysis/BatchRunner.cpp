#include "analysis/BatchRunner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/Calculation.h"
#include "engine/InputFields.h"
#include "engine/ShotLanes.h"
#include "platform/Threads.h"

namespace ferolka {

namespace {

// A worker's shots for the lanes: prepared as CalculateInputs prepares them; a shot that fails
// its preparation gets its row at once and never enters a lane.
class PlanQueue : public ShotQueue {
  public:
    PlanQueue(const BatchPlan& plan, std::vector<BatchShot>& rows, std::atomic<std::size_t>& next,
              std::atomic<std::size_t>& done, const StopToken& stop)
        : plan_(plan), rows_(rows), next_(next), done_(done), stop_(stop), inputs_(plan.Base) {}

    bool Next(ModelParameters& parameters, ShotHistory*& history, std::size_t& tag) override {
        const std::size_t total = plan_.ShotCount();
        for (std::size_t i;
             !stop_.stop_requested() && (i = next_.fetch_add(1, std::memory_order_relaxed)) < total;) {
            BatchShot& row = rows_[i];
            row.Ran = true;
            row.Outcome = PrepareShot(InputsOf(i), parameters);
            if (row.Outcome.Completed()) {
                history = nullptr;
                tag = i;
                return true;
            }
            done_.fetch_add(1, std::memory_order_release);
        }
        return false;
    }

    void Ended(std::size_t tag, const ModelParameters& parameters, const LaneShotEnd& end) override {
        BatchShot& row = rows_[tag];
        row.Outcome = ShotOutcome::OfShot(end.Ending, parameters.EnergyLimit);
        if (row.Outcome.Completed()) {
            row.StepCount = end.StepCount;
            row.Summary = end.Summary;
            row.MuzzleVelocity = end.MuzzleVelocity;
            row.Details =
                ComputeShotDetails(InputsOf(tag), end.MuzzleTimeMs, end.MuzzlePistonVelocity, end.Summary);
        }
        done_.fetch_add(1, std::memory_order_release);
    }

  private:
    // Shot i's inputs, in the worker's own copy (no allocation).
    const WeaponInputs& InputsOf(std::size_t i) {
        const std::size_t width = plan_.Fields.size();
        for (std::size_t k = 0; k < width; ++k)
            inputs_.*InputFieldMembers[plan_.Fields[k]] = plan_.Values[i * width + k];
        return inputs_;
    }

    const BatchPlan& plan_;
    std::vector<BatchShot>& rows_;
    std::atomic<std::size_t>& next_;
    std::atomic<std::size_t>& done_;
    const StopToken& stop_;
    WeaponInputs inputs_;
};

// One worker: takes the next shot until none is left or the batch is stopped.
void Work(const BatchPlan& plan, std::vector<BatchShot>& rows, std::atomic<std::size_t>& next,
          std::atomic<std::size_t>& done, const StopToken& stop, int shotsInFlight) {
    if (shotsInFlight > 1) {
        PlanQueue queue(plan, rows, next, done, stop);
        IntegrateShots(queue, shotsInFlight);
        return;
    }
    ShotRunner runner;
    WeaponInputs inputs = plan.Base;
    const std::size_t width = plan.Fields.size();
    const std::size_t total = plan.ShotCount();
    for (std::size_t i;
         !stop.stop_requested() && (i = next.fetch_add(1, std::memory_order_relaxed)) < total;) {
        for (std::size_t k = 0; k < width; ++k)
            inputs.*InputFieldMembers[plan.Fields[k]] = plan.Values[i * width + k];
        runner.Run(inputs, rows[i]);
        done.fetch_add(1, std::memory_order_release);
    }
}

} // namespace

WeaponInputs BatchPlan::InputsOf(std::size_t i) const {
    WeaponInputs inputs = Base;
    const std::size_t width = Fields.size();
    for (std::size_t k = 0; k < width; ++k)
        inputs.*InputFieldMembers[Fields[k]] = Values[i * width + k];
    return inputs;
}

ShotRunner::ShotRunner()
    : parameters_(std::make_unique<ModelParameters>()), history_(std::make_unique<ShotHistory>()) {}

ShotRunner::~ShotRunner() = default;

void ShotRunner::Run(const WeaponInputs& inputs, BatchShot& row) {
    row.Ran = true;
    row.Outcome = CalculateInputs(inputs, *parameters_, *history_, row.Summary);
    if (!row.Outcome.Completed()) return;
    row.StepCount = history_->StepCount;
    row.MuzzleVelocity = MuzzleVelocity(*history_);
    row.Details = ComputeShotDetails(inputs, *history_, row.Summary);
}

std::vector<BatchShot> RunShotBatch(const BatchPlan& plan, int jobs, const BatchProgress& progress,
                                    StopToken stop, int shotsInFlight) {
    if (shotsInFlight <= 0) shotsInFlight = DefaultShotsInFlight();
    const std::size_t total = plan.ShotCount();
    std::vector<BatchShot> rows(total);
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> done = 0;

    if constexpr (!PlatformHasThreads) {
        Work(plan, rows, next, done, stop, shotsInFlight);
        if (progress) progress(done.load(), total);
        return rows;
    }
    const int workers = static_cast<int>(std::clamp<std::size_t>(jobs, 1, std::max<std::size_t>(total, 1)));
    std::vector<std::thread> threads;
    threads.reserve(workers);
    std::mutex mutex;
    std::condition_variable finished;
    int running = workers;
    for (int w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            Work(plan, rows, next, done, stop, shotsInFlight);
            std::lock_guard lock(mutex);
            if (--running == 0) finished.notify_all();
        });

    if (progress) {
        std::unique_lock lock(mutex);
        while (running > 0) {
            progress(done.load(std::memory_order_acquire), total);
            finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; });
        }
        lock.unlock();
    }
    for (std::thread& thread : threads)
        thread.join();
    if (progress) progress(done.load(), total);
    return rows;
}

int DefaultJobCount() {
    if constexpr (!PlatformHasThreads) return 1;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace ferolka
