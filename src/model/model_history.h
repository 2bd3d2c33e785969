#pragma once
// The undo history of the section: after each command the model is compared
// with the state it had after the last step, and a change becomes a step
// named after the command. Undo and redo put the section back; the mesh,
// the view and the settings stay where they are.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/section_state.h"

namespace nuv {

// Whichever is reached first drops the oldest steps.
struct HistoryLimits {
    std::size_t steps = 50;
    std::size_t bytes = std::size_t{200} << 20;
};

class ModelHistory {
public:
    // `m` is the state the first step starts from.
    explicit ModelHistory(const Model& m, HistoryLimits limits = {});

    // Call when a command has ended. When the section differs from the
    // state after the last step, the change becomes a step named `label`,
    // the steps to redo are dropped, and true is returned. Otherwise only
    // the picks are taken, so an undo brings back those of the moment
    // before the change.
    bool record(const Model& m, const std::string& label);

    bool can_undo() const { return !undo_.empty(); }
    bool can_redo() const { return !redo_.empty(); }
    // The name of the step undo or redo would apply; empty when none.
    std::string undo_label() const;
    std::string redo_label() const;

    // Put the state before the last step (after the next undone one) back
    // into `m`; false, and nothing changes, when there is none.
    bool undo(Model& m);
    bool redo(Model& m);

    std::size_t steps() const { return undo_.size() + redo_.size(); }
    // What the kept states take, as section_state_bytes counts it.
    std::size_t bytes() const { return bytes_; }

private:
    struct Step {
        std::string label;
        SectionState state;  // before the step (undo) or after it (redo)
        std::size_t bytes = 0;
    };

    Step make_step(const std::string& label, SectionState state) const;
    void keep_within_limits();

    HistoryLimits limits_;
    SectionState current_;  // the state after the last step
    std::deque<Step> undo_;
    std::deque<Step> redo_;  // the next to redo last
    std::size_t bytes_ = 0;
};

}  // namespace nuv
