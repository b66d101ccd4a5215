#pragma once
// The tuning window's unsaved work kept against a crash: while the window has unsaved changes,
// every interval (a minute in the program) the session as a notebook is written to the recovery
// file (files/RecoveryFile.h). The notebook is taken on the GUI thread, the file written off it in
// a BackgroundJob, atomically, so a crash mid-write leaves the previous file whole. Saving,
// discarding and the program's normal end remove the file; the next start offers a file it finds
// (OfferRecovery in ProgramWindows.h).

#include <chrono>
#include <filesystem>
#include <functional>

#include <QObject>
#include <QTimer>

#include "files/Notebook.h"
#include "ui/BackgroundJob.h"

namespace ferolka {

inline constexpr std::chrono::milliseconds RecoveryInterval{60000};

class SessionRecovery : public QObject {
    Q_OBJECT

  public:
    // take gives the window's state as a notebook (called on the GUI thread).
    SessionRecovery(std::function<Notebook()> take, QObject* parent = nullptr);
    ~SessionRecovery() override;

    // Where the file goes; empty (the start) keeps nothing.
    void SetFile(std::filesystem::path file);
    const std::filesystem::path& File() const { return file_; }
    // How often the work is written while unsaved (tests shorten it).
    void SetInterval(std::chrono::milliseconds interval);

    // The window has changes not saved: written at the end of the interval, and each interval
    // after while more follow.
    void Changed();
    // The changes are saved or discarded, or the program ends normally: nothing more is written
    // (a write under way finishes first) and the file is removed.
    void Clean();

  signals:
    void Written(bool ok); // a write ended (on the GUI thread)

  private:
    void Tick();

    std::function<Notebook()> take_;
    std::filesystem::path file_;
    QTimer timer_;
    bool unwritten_ = false; // changes since the last write
    BackgroundJob job_;      // last: destroyed first, waiting for a write under way
};

} // namespace ferolka
