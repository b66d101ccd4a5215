#pragma once
// Work of the tuning window's tabs off the GUI thread, one job at a time per owner (a tab). A new
// job stops the one before it, whose result and progress are then dropped; the current job's are
// handed to the GUI thread. Destroying the owner stops every job and waits for it, so nothing
// outlives the tab. A job works only on what it was given, never on the window.
//
// The calls reach the GUI thread through a mailbox of our own, under a mutex of our own: Qt's
// event queue carries only the knock. The hand-over is then one the thread sanitizer can see (it
// cannot see inside Qt, which is not built with it), so a race of ours is not lost among false
// reports.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace ferolka {

// Calls handed from the jobs' threads to the thread the mailbox lives on, run there in order.
class JobMailbox final : public QObject {
  public:
    void Send(std::function<void()> call) {
        {
            std::lock_guard lock(mutex_);
            calls_.push_back(std::move(call));
        }
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

  protected:
    // Every event delivers what has arrived; the event itself is only the knock.
    bool event(QEvent* event) override {
        std::vector<std::function<void()>> calls;
        {
            std::lock_guard lock(mutex_);
            calls.swap(calls_);
        }
        for (const std::function<void()>& call : calls)
            call();
        return QObject::event(event);
    }

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> calls_;
};

class BackgroundJob {
  public:
    // Hands a call to the GUI thread, where it runs if its job is still the current one.
    using Post = std::function<void(std::function<void()>)>;

    // context: the object on whose thread the results arrive (the tab).
    explicit BackgroundJob(QObject* context) : mailbox_(std::make_unique<JobMailbox>()) {
        mailbox_->moveToThread(context->thread());
    }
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
            mailbox_->Send([this, generation, call = std::move(call)] {
                if (generation == generation_) call();
            });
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

    std::unique_ptr<JobMailbox> mailbox_; // outlives every job: StopAll joins them first
    std::uint64_t generation_ = 0;        // changed and read on the GUI thread only
    Worker current_;
    std::vector<Worker> stopped_;
};

} // namespace ferolka
