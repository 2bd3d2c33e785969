// The compiled part of the nuvsection package: the section snapshots and
// the commands of nuvsec run in-process. The package's Python files give
// the API its names and documentation.

#include <new>

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "command_call.h"
#include "common/user_error.h"
#include "section_snapshot.h"

namespace py = pybind11;
using nuv::python::SectionSnapshot;

// Runs when Python first imports _core, a name that must match the built module's file name. It
// registers the exception type and its translator, then the snapshot class and the two functions.
PYBIND11_MODULE(_core, m) {
    m.doc() = "The compiled core of nuvsection; use the nuvsection package.";

    // Static, because the translator captures nothing and is still called long after this function
    // has returned.
    static py::exception<nuv::UserError> input_error(m, "InputError");
    input_error.doc() = "A refusal of the input, with the message nuvsec gives for it.";
    py::register_exception_translator([](std::exception_ptr failure) {
        try {
            // An exception that neither handler matches leaves the translator, and pybind11 tries
            // the next one. Classes derived from UserError also arrive in Python as InputError.
            if (failure) std::rethrow_exception(failure);
        } catch (const nuv::UserError& e) {
            input_error(e.what());
        } catch (const std::bad_alloc&) {
            // Without this handler pybind11 would raise MemoryError; here the caller meets the
            // same type as for other refusals.
            input_error("there is not enough memory for this command");
        }
    });

    // Bound before the functions, so that pybind11 can show the Python class name in the signature
    // of run.
    py::class_<SectionSnapshot>(m, "SectionSnapshot")
        .def_static("open", &SectionSnapshot::open, py::arg("section"))
        .def_static("from_text", &SectionSnapshot::from_text, py::arg("text"))
        .def("text", &SectionSnapshot::text)
        .def("with_loads", &SectionSnapshot::with_loads, py::arg("lines"), py::arg("units"), py::arg("label"))
        .def("save", &SectionSnapshot::save, py::arg("path"), py::arg("force"));

    m.def("usage", &nuv::python::command_usage, py::arg("command"), "What nuvsec COMMAND --help prints.");
    m.def(
        "run",
        [](const std::string& name, std::vector<std::string> args, std::optional<SectionSnapshot> section,
           const py::object& progress, const py::object& make_table) {
            // Called with the GIL held, as run_command expects: it releases the GIL itself while
            // waiting and needs it again to build the result. A None section arrives as an empty
            // optional.
            nuv::python::CommandRun run =
                nuv::python::run_command(name, std::move(args), std::move(section), progress, make_table);
            return py::make_tuple(run.result, run.warnings);
        },
        py::arg("command"), py::arg("args"), py::arg("section"), py::arg("progress"), py::arg("make_table"),
        "Runs a command of nuvsec; returns (document or output text, warnings).");
}
