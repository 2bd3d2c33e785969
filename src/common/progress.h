#pragma once
// How far a long computation has come, and the request to stop it. The
// computation reports and polls; whoever runs it (a progress dialog on the
// window's thread, the command line, a test) reads it and may cancel. One
// object may be shared by the two threads.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "common/user_error.h"

namespace nuv {

// Thrown by Progress::report and Progress::poll once a stop was asked; the
// computation leaves what it works on as it was.
class Cancelled : public UserError {
public:
    explicit Cancelled(const std::string& what = "Cancelled; nothing was changed.") : UserError(what) {}
};

class Progress {
public:
    Progress() = default;
    // `listener` hears every report on the computing thread (a progress bar
    // that moves with the computation on one thread).
    explicit Progress(std::function<void(int percent)> listener) : listener_(std::move(listener)) {}
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // The computation: `percent` (0 to 100) of the whole is done. Throws
    // Cancelled when a stop was asked.
    void report(int percent);
    // The computation: what it is doing now ("Meshing", "P-M curve").
    void set_phase(const std::string& text);
    // Throws Cancelled when a stop was asked.
    void poll() const;

    // Any thread.
    void cancel() { cancel_.store(true); }
    bool cancel_requested() const { return cancel_.load(); }
    int percent() const { return percent_.load(); }
    std::string phase() const;

private:
    std::function<void(int)> listener_;
    std::atomic<int> percent_{0};
    std::atomic<bool> cancel_{false};
    mutable std::mutex phase_mutex_;
    std::string phase_;
};

// report() on a progress that may be absent.
inline void report(Progress* progress, int percent) {
    if (progress) progress->report(percent);
}

}  // namespace nuv
