/*
 * Keeps two stacks of section states around current_. Recording pushes the old current_ onto
 * undo_; undoing swaps current_ with the state of the last step and pushes the one swapped out
 * onto redo_, and redoing does the reverse. bytes_ is the running sum over both stacks, without
 * current_, so every push and pop has to adjust it.
 */
#include "model/model_history.h"

#include <utility>

namespace nuv {

ModelHistory::ModelHistory(const Model& m, HistoryLimits limits) : limits_(limits), current_(capture_section(m)) {}

ModelHistory::Step ModelHistory::make_step(const std::string& label, SectionState state) const {
    // Measured before state is moved from on the next line.
    const std::size_t bytes = section_state_bytes(state);
    return {label, std::move(state), bytes};
}

bool ModelHistory::record(const Model& m, const std::string& label) {
    if (same_section(m, current_)) {
        current_.SEL_BAR = m.SEL_BAR;
        return false;
    }
    for (const Step& s : redo_) bytes_ -= s.bytes;
    redo_.clear();
    // The exchange stores the new state and hands back the old one, which is what undoing this
    // step must restore.
    undo_.push_back(make_step(label, std::exchange(current_, capture_section(m))));
    bytes_ += undo_.back().bytes;
    keep_within_limits();
    return true;
}

std::string ModelHistory::undo_label() const { return undo_.empty() ? std::string() : undo_.back().label; }

std::string ModelHistory::redo_label() const { return redo_.empty() ? std::string() : redo_.back().label; }

bool ModelHistory::undo(Model& m) {
    if (undo_.empty()) return false;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    bytes_ -= step.bytes;
    redo_.push_back(make_step(step.label, std::exchange(current_, std::move(step.state))));
    bytes_ += redo_.back().bytes;
    restore_section(m, current_);
    // The state swapped out may be larger than the one taken off, so the byte limit can be passed
    // although the number of steps is the same.
    keep_within_limits();
    return true;
}

bool ModelHistory::redo(Model& m) {
    if (redo_.empty()) return false;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    bytes_ -= step.bytes;
    undo_.push_back(make_step(step.label, std::exchange(current_, std::move(step.state))));
    bytes_ += undo_.back().bytes;
    restore_section(m, current_);
    keep_within_limits();
    return true;
}

// The oldest steps go first; steps to redo only when no step to undo is
// left.
void ModelHistory::keep_within_limits() {
    auto over = [this] { return steps() > limits_.steps || bytes_ > limits_.bytes; };
    for (auto* steps : {&undo_, &redo_}) {
        while (over() && !steps->empty()) {
            // The front of redo_ is the step that would be redone last.
            bytes_ -= steps->front().bytes;
            steps->pop_front();
        }
    }
}

}  // namespace nuv
