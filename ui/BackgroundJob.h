#pragma once
// Work of the tuning window off the GUI thread, one job at a time per owner. A new job stops the
// one before it, whose result and progress are then dropped; the current job's are handed to the
// GUI thread. Destroying the owner stops every job and waits for it, so nothing outlives the
// window. A job works only on what it was given, never on the window.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

#include <QObject>

namespace ferolka {

class BackgroundJob {
  public:
    // Hands a call to the GUI thread, where it runs if its job is still the current one.
    using Post = std::function<void(std::function<void()>)>;

    // context: the object on whose thread the results arrive (the window).
    explicit BackgroundJob(QObject* context) : context_(context) {}
    ~BackgroundJob() { StopAll(); }
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Stops the running job and starts work on a thread of its own; done(result) runs on the GUI
    // thread afterwards unless another job was started or the jobs were stopped meanwhile.
    template <class Result>
    void Start(std::function<Result(std::stop_token, const Post&)> work, std::function<void(Result)> done) {
        Stop();
        const std::uint64_t generation = ++generation_;
        auto finished = std::make_shared<std::atomic<bool>>(false);
        const Post post = [this, generation](std::function<void()> call) {
            QMetaObject::invokeMethod(
                context_,
                [this, generation, call = std::move(call)] {
                    if (generation == generation_) call();
                },
                Qt::QueuedConnection);
        };
        current_ = {std::jthread([post, finished, work = std::move(work),
                                  done = std::move(done)](std::stop_token stop) {
                        auto result = std::make_shared<Result>(work(stop, post));
                        if (!stop.stop_requested()) post([result, done] { done(std::move(*result)); });
                        *finished = true;
                    }),
                    finished};
    }

    // Drops the running job's result; its thread finishes in the background.
    void Stop() {
        ++generation_;
        if (current_.Thread.joinable()) {
            current_.Thread.request_stop();
            stopped_.push_back(std::move(current_));
            current_ = {};
        }
        std::erase_if(stopped_, [](Worker& worker) {
            if (!*worker.Finished) return false;
            worker.Thread.join();
            return true;
        });
    }

    void StopAll() {
        Stop();
        for (Worker& worker : stopped_)
            worker.Thread.join();
        stopped_.clear();
    }

    bool Running() const { return current_.Thread.joinable() && !*current_.Finished; }

  private:
    struct Worker {
        std::jthread Thread;
        std::shared_ptr<std::atomic<bool>> Finished = std::make_shared<std::atomic<bool>>(true);
    };

    QObject* context_;
    std::uint64_t generation_ = 0; // changed and read on the GUI thread only
    Worker current_;
    std::vector<Worker> stopped_;
};

} // namespace ferolka
