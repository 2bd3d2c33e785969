#include "commands/material_fields.h"

#include "common/format.h"
#include "common/parse.h"

namespace nuv {

namespace {

// The editor's boxes holding the entry as it is.
MaterialEdit boxes_of(const TMAT& mat, MaterialTable table) {
    const auto exact = [](double v) { return format_exact(v, "a material value"); };
    if (table == MaterialTable::Steel)
        return {exact(mat.ES), exact(mat.FY), exact(mat.FY * mat.RF), exact(mat.RF), mat.RV, mat.GV, mat.BV};
    return {exact(mat.EC), exact(mat.FC), exact(mat.EPS_0), exact(mat.EPS_CU), mat.RV, mat.GV, mat.BV};
}

int colour_byte(const std::string& field, const std::string& value) {
    const int byte = parse_int(value);
    if (byte < 0 || byte > 255) throw UserError(field + " must lie between 0 and 255, not " + value);
    return byte;
}

}  // namespace

std::optional<int> material_index(const Model& m, MaterialTable table, const std::string& name) {
    const std::vector<TMAT>& entries = material_table(m, table);
    for (int i = 1; i <= material_count(m, table) && i < static_cast<int>(entries.size()); ++i)
        if (entries[i].NAME == name) return i;
    return std::nullopt;
}

std::vector<std::string> editable_fields(MaterialTable table) {
    if (table == MaterialTable::Steel) return {"ES", "FY", "RF", "RV", "GV", "BV"};
    return {"EC", "FC", "EPS_0", "EPS_CU", "RV", "GV", "BV"};
}

void set_material_field(Model& m, MaterialTable table, int index, const std::string& field,
                        const std::string& value) {
    MaterialEdit edit = boxes_of(material_entry(m, table, index), table);
    const bool steel = table == MaterialTable::Steel;
    if (field == (steel ? "ES" : "EC")) edit.modulus = value;
    else if (field == (steel ? "FY" : "FC")) edit.box3 = value;
    else if (!steel && field == "EPS_0") edit.box4 = value;
    else if (field == (steel ? "RF" : "EPS_CU")) edit.box5 = value;
    else if (field == "RV") edit.red = colour_byte(field, value);
    else if (field == "GV") edit.green = colour_byte(field, value);
    else if (field == "BV") edit.blue = colour_byte(field, value);
    else {
        std::string valid;
        for (const std::string& f : editable_fields(table)) valid += (valid.empty() ? "" : ", ") + f;
        const std::string why = steel && field == "FY1" ? "FY1 is derived (FY x RF); " : "";
        throw UserError(why + "no field '" + field + "' to set (valid: " + valid + ")");
    }
    // Converted first, so that a bad value leaves the entry as it was.
    parse_double(value);
    modify_material(m, table, index, edit);
}

}  // namespace nuv
