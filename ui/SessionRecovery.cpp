#include "ui/SessionRecovery.h"

#include <memory>

#include "files/RecoveryFile.h"

namespace ferolka {

SessionRecovery::SessionRecovery(std::function<Notebook()> take, QObject* parent)
    : QObject(parent), take_(std::move(take)), job_(this) {
    timer_.setInterval(RecoveryInterval);
    connect(&timer_, &QTimer::timeout, this, &SessionRecovery::Tick);
}

SessionRecovery::~SessionRecovery() = default;

void SessionRecovery::SetFile(std::filesystem::path file) {
    file_ = std::move(file);
}

void SessionRecovery::SetInterval(std::chrono::milliseconds interval) {
    timer_.setInterval(interval);
}

void SessionRecovery::Changed() {
    if (file_.empty()) return;
    unwritten_ = true;
    if (!timer_.isActive()) timer_.start();
}

void SessionRecovery::Clean() {
    timer_.stop();
    unwritten_ = false;
    // A write still under way would bring the file back after its removal.
    job_.StopAll();
    if (!file_.empty()) RemoveRecoveryFile(file_);
}

void SessionRecovery::Tick() {
    if (!unwritten_) {
        // Nothing new since the last write: wait for the next change.
        timer_.stop();
        return;
    }
    unwritten_ = false;
    auto notebook = std::make_shared<const Notebook>(take_());
    job_.Start<bool>(
        [notebook, file = file_](std::stop_token, const BackgroundJob::Post&) {
            return WriteRecoveryFile(file, *notebook);
        },
        [this](bool ok) {
            // A failed write is tried again at the next interval.
            if (!ok) {
                unwritten_ = true;
                if (!timer_.isActive()) timer_.start();
            }
            emit Written(ok);
        });
}

} // namespace ferolka
