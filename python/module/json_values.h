#pragma once
// The --json document of a command as Python values: objects become dicts,
// and a list of rows with the same scalar fields (a curve's points, the
// combinations, the fibres) becomes one numpy array per field, handed to
// `make_table`. Numbers keep every bit.

#include <nlohmann/json.hpp>
#include <pybind11/pybind11.h>

namespace nuv::python {

pybind11::object python_value(const nlohmann::ordered_json& value, const pybind11::object& make_table);

}  // namespace nuv::python
