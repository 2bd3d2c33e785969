#include "commands/material_edits.h"

#include "common/format.h"
#include "common/parse.h"
#include "model/section_values.h"

namespace nuv {

std::string modify_material(Model& m, MaterialTable table, int index, const MaterialEdit& edit) {
    // The boxes go into a copy: a box that does not convert keeps the boxes
    // read before it, and a value no stress law takes changes nothing.
    TMAT mat = material_entry(m, table, index);
    const auto read = [&](double& field, const std::string& text) {
        try {
            field = parse_double(text);
        } catch (const ConversionError&) {
            // A section file holding the earlier boxes could not be read again.
            if (!impossible_material_field(mat, table)) store_material(m, table, index, mat);
            throw;
        }
    };
    const bool steel = table == MaterialTable::Steel;
    if (steel) {
        read(mat.ES, edit.modulus);
        read(mat.FY, edit.box3);
        read(mat.RF, edit.box5);
        mat.FY1 = mat.FY * mat.RF;
    } else {
        read(mat.EC, edit.modulus);
        read(mat.FC, edit.box3);
        read(mat.EPS_0, edit.box4);
        read(mat.EPS_CU, edit.box5);
    }
    if (const std::optional<MaterialField> bad = impossible_material_field(mat, table)) {
        const std::string box = std::string(bad->key) + " (\"" + material_box_caption(table, bad->key) + "\")";
        throw ImpossibleValue(not_positive_text(box, bad->value));
    }
    mat.RV = edit.red;
    mat.GV = edit.green;
    mat.BV = edit.blue;
    store_material(m, table, index, mat);
    return steel ? format_fixed(mat.FY1, 3) : edit.box4;
}

}  // namespace nuv
