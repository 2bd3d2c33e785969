/*
 * Runs a named command on a worker thread and turns its result into Python values. The worker
 * fills the local streams, the document and the Progress, while the calling thread polls the
 * future and lets ProgressRelay talk to Python. The streams and the document are read only after
 * the worker has ended.
 */
#include "command_call.h"

#include <chrono>
#include <future>
#include <sstream>

#include "cli.h"
#include "common/progress.h"
#include "json_values.h"

namespace py = pybind11;

namespace nuv::python {

namespace {

// The longest wait between two relays; a command that finishes earlier ends the wait at once.
constexpr auto kPollInterval = std::chrono::milliseconds(50);

const cli::Command& command_named(const std::string& name) {
    for (const cli::Command& command : cli::commands())
        if (command.name == name) return command;
    throw cli::UsageError("unknown command '" + name + "'");
}

// The warnings a command wrote on its error stream, one per
// "nuvsec NAME: warning: " line with the lines that continue it.
std::vector<std::string> stream_warnings(const std::string& err, const std::string& name) {
    const std::string prefix = "nuvsec " + name + ": warning: ";
    std::vector<std::string> warnings;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(prefix, 0) == 0) warnings.push_back(line.substr(prefix.size()));
        else if (!warnings.empty()) warnings.back() += "\n" + line;
    }
    return warnings;
}

// Hands Ctrl+C and the progress to Python on the waiting thread.
class ProgressRelay {
public:
    ProgressRelay(Progress& progress, py::object callback) : progress_(progress), callback_(std::move(callback)) {}

    // With the GIL held.
    void relay() {
        // After the first exception no more Python code is called; the loop just waits for the
        // cancelled command to stop.
        if (kept_) return;
        try {
            // Runs Python's pending signal handlers. A nonzero result means one raised an
            // exception, which error_already_set takes over.
            if (PyErr_CheckSignals() != 0) throw py::error_already_set();
            const int percent = progress_.percent();
            const std::string phase = progress_.phase();
            // Signals are checked even without a callback. percent_ starts at -1, so 0 percent in
            // an empty phase still counts as new.
            if (callback_.is_none() || (percent == percent_ && phase == phase_)) return;
            percent_ = percent;
            phase_ = phase;
            callback_(phase, percent);
        } catch (py::error_already_set& e) {
            // Thrown from here, the exception would leave the future's destructor waiting, with
            // the GIL held, for a command that was never cancelled.
            kept_ = std::move(e);
            progress_.cancel();
        }
    }

    void raise_kept() {
        if (kept_) throw *kept_;
    }

private:
    Progress& progress_;
    py::object callback_;
    int percent_ = -1;
    std::string phase_;
    std::optional<py::error_already_set> kept_;
};

}  // namespace

std::string command_usage(const std::string& name) { return command_named(name).usage; }

CommandRun run_command(const std::string& name, std::vector<std::string> args,
                       std::optional<SectionSnapshot> section, const py::object& progress,
                       const py::object& make_table) {
    const cli::Command& command = command_named(name);
    Progress computation;
    std::ostringstream out;
    std::ostringstream err;
    nlohmann::ordered_json document;
    cli::CommandContext ctx{std::move(args), out, err, name};
    // Points into the section parameter, which outlives the worker because the future is waited
    // for before this function returns.
    ctx.section = section ? &section->model() : nullptr;
    ctx.progress = &computation;
    ctx.document = &document;

    ProgressRelay relay(computation, progress);
    // The async policy is needed: a deferred task never becomes ready in wait_for, so the loop
    // below would not end.
    std::future<int> done = std::async(std::launch::async, [&] { return command.run(ctx); });
    {
        py::gil_scoped_release unlocked;
        while (done.wait_for(kPollInterval) != std::future_status::ready) {
            py::gil_scoped_acquire locked;
            relay.relay();
        }
    }
    // Comes before get(), because a cancelled command may end with an exception of its own that
    // would hide the cause.
    relay.raise_kept();
    done.get();
    // A command that filled the document lists its warnings there; for the others they are picked
    // out of the error stream.
    if (document.is_null()) return {py::str(out.str()), stream_warnings(err.str(), name)};
    return {python_value(document, make_table), document.value("warnings", std::vector<std::string>{})};
}

}  // namespace nuv::python
