/*
 * Stores the percentage and notifies the listener before it checks for cancellation, so a report
 * that throws has still been recorded and heard.
 */
#include "common/progress.h"

namespace nuv {

void Progress::report(int percent) {
    percent_.store(percent);
    if (listener_) listener_(percent);
    poll();
}

void Progress::set_phase(const std::string& text) {
    const std::lock_guard lock(phase_mutex_);
    phase_ = text;
}

void Progress::poll() const {
    if (cancel_.load()) throw Cancelled();
}

std::string Progress::phase() const {
    const std::lock_guard lock(phase_mutex_);
    return phase_;
}

}  // namespace nuv
