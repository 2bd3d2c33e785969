#pragma once
// Runs a command of nuvsec in-process for Python. The command works on a
// thread of its own while the calling thread waits without the GIL, so
// other Python threads go on; every 50 ms the waiting thread takes the GIL
// to let Ctrl+C and the progress callback through, and an exception of
// either cancels the command and is raised once it has stopped.

#include <optional>
#include <string>
#include <vector>

#include <pybind11/pybind11.h>

#include "section_snapshot.h"

namespace nuv::python {

struct CommandRun {
    pybind11::object result;  // the --json document as Python values, else the output text
    std::vector<std::string> warnings;
};

// What "nuvsec NAME --help" prints.
std::string command_usage(const std::string& name);

// `section`, when given, is the section SECTION (or --into) names.
// `progress` is None or called as progress(phase, percent). Refusals throw
// as the command throws them.
CommandRun run_command(const std::string& name, std::vector<std::string> args,
                       std::optional<SectionSnapshot> section, const pybind11::object& progress,
                       const pybind11::object& make_table);

}  // namespace nuv::python
