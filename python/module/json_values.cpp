/*
 * Converts a JSON value to Python, calling itself for nested values. An array is first tried as a
 * table: the rows' shape is checked, a common type is found for each field, and the columns go to
 * make_table. If a condition fails, the array becomes a plain list. Everything here creates Python
 * objects, so the caller must hold the GIL.
 */
#include "json_values.h"

#include <pybind11/numpy.h>

namespace py = pybind11;

namespace nuv::python {

namespace {

using Json = nlohmann::ordered_json;

// kNone marks a value that fits no column (null, object, array) and, in common_kind, also that no
// row has been seen yet.
enum class Column { kBool, kInteger, kReal, kText, kNone };

Column column_kind(const Json& value) {
    if (value.is_boolean()) return Column::kBool;
    // This test is true for unsigned numbers as well, so signed and unsigned values share the
    // integer kind.
    if (value.is_number_integer()) return Column::kInteger;
    if (value.is_number_float()) return Column::kReal;
    if (value.is_string()) return Column::kText;
    return Column::kNone;
}

// The kind every row's field `key` fits, integers widened to reals; kNone
// when a row lacks it or holds a value no column can.
Column common_kind(const Json& rows, const std::string& key) {
    Column kind = Column::kNone;
    for (const Json& row : rows) {
        const auto field = row.find(key);
        if (field == row.end()) return Column::kNone;
        const Column k = column_kind(*field);
        if (k == Column::kNone) return k;
        // The values 1, 2.5, 3 go from kInteger to kReal and stay there; 1 followed by "a" ends in
        // kNone.
        if (kind == Column::kNone || k == kind) kind = k;
        else if ((k == Column::kReal && kind == Column::kInteger) || (k == Column::kInteger && kind == Column::kReal))
            kind = Column::kReal;
        else return Column::kNone;
    }
    return kind;
}

// Each row must hold the key with a value that converts to T, which common_kind has established.
// For a mixed column T is double, so get also converts the integers. The array has one element per
// row, as the unchecked access requires.
template <typename T>
py::array_t<T> numbers(const Json& rows, const std::string& key) {
    py::array_t<T> column(static_cast<py::ssize_t>(rows.size()));
    auto out = column.template mutable_unchecked<1>();
    py::ssize_t i = 0;
    for (const Json& row : rows) out(i++) = row[key].template get<T>();
    return column;
}

py::object column(const Json& rows, const std::string& key, Column kind) {
    switch (kind) {
        case Column::kBool: return numbers<bool>(rows, key);
        case Column::kInteger: return numbers<std::int64_t>(rows, key);
        case Column::kReal: return numbers<double>(rows, key);
        case Column::kText:
        case Column::kNone: break;
    }
    // dtype object keeps each text as a Python str instead of a fixed-width numpy string. kNone
    // does not get this far, since table gives up before calling.
    py::list texts;
    for (const Json& row : rows) texts.append(row[key].get<std::string>());
    return py::module_::import("numpy").attr("array")(texts, py::arg("dtype") = "object");
}

// The columns of a list of rows, or none when it is not one.
py::object table(const Json& rows, const py::object& make_table) {
    // An empty list or rows without fields would give no columns, and the number of rows would be
    // lost.
    if (rows.empty() || !rows.front().is_object() || rows.front().empty()) return py::none();
    // Equal field counts, with each key of the first row found in every row by common_kind, mean
    // that all rows have the same keys, in whatever order.
    for (const Json& row : rows)
        if (!row.is_object() || row.size() != rows.front().size()) return py::none();
    py::dict columns;
    for (const auto& [key, first] : rows.front().items()) {
        const Column kind = common_kind(rows, key);
        // One unfit field gives up the whole table, and the columns made so far are discarded.
        if (kind == Column::kNone) return py::none();
        columns[py::str(key)] = column(rows, key, kind);
    }
    return make_table(columns);
}

}  // namespace

py::object python_value(const Json& value, const py::object& make_table) {
    switch (value.type()) {
        case Json::value_t::boolean: return py::bool_(value.get<bool>());
        case Json::value_t::number_integer: return py::int_(value.get<std::int64_t>());
        // A case of its own, so values above the signed 64-bit range arrive unchanged.
        case Json::value_t::number_unsigned: return py::int_(value.get<std::uint64_t>());
        case Json::value_t::number_float: return py::float_(value.get<double>());
        case Json::value_t::string: return py::str(value.get<std::string>());
        case Json::value_t::object: {
            py::dict fields;
            for (const auto& [key, field] : value.items()) fields[py::str(key)] = python_value(field, make_table);
            return fields;
        }
        case Json::value_t::array: {
            // None means "not a table". A make_table that returns None therefore also leads to the
            // plain list.
            if (py::object columns = table(value, make_table); !columns.is_none()) return columns;
            py::list items;
            // Items are converted one by one, so an array inside an item can still become a table.
            for (const Json& item : value) items.append(python_value(item, make_table));
            return items;
        }
        // JSON null ends here, as do the library's binary and discarded kinds.
        default: return py::none();
    }
}

}  // namespace nuv::python
