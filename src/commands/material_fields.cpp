/*
 * Sets one named field of a material entry by filling a whole MaterialEdit with the entry's
 * present values, replacing the one text and passing the result to modify_material. Values travel
 * as exact text, so the untouched fields survive the round trip. The new value is converted once
 * before that call, since modify_material may store the boxes it read before a failure.
 * material_index supplies the 1-based index that set_material_field takes.
 */
#include "commands/material_fields.h"

#include "common/format.h"
#include "common/parse.h"

namespace nuv {

namespace {

std::string exact(double v) { return format_exact(v, "a material value"); }

// The editor's boxes holding the entry as it is.
MaterialEdit boxes_of(const TMAT& mat, MaterialTable table) {
    if (table != MaterialTable::Steel)
        return {exact(mat.EC), exact(mat.FC), exact(mat.EPS_0), exact(mat.EPS_CU), mat.RV, mat.GV, mat.BV};
    // The third text is FY x RF for completeness; modify_material derives FY1 itself and does not
    // read this box for steel.
    MaterialEdit edit{exact(mat.ES), exact(mat.FY), exact(mat.FY * mat.RF), exact(mat.RF), mat.RV, mat.GV, mat.BV};
    // Without a record the three texts stay blank, which modify_material reads as no hardening of
    // the entry's own.
    if (mat.HARDENING) {
        edit.eps_sh = exact(mat.HARDENING->eps_sh);
        edit.eps_su = exact(mat.HARDENING->eps_su);
        edit.fsu_ratio = exact(mat.HARDENING->fsu_ratio);
    }
    return edit;
}

// Sets the hardening box FIELD names; false for another field. An entry on the defaults starts
// from those of its use, so that one value can be set alone; "default"
// returns the entry to them.
bool hardening_box(MaterialEdit& edit, const Model& m, int index, const std::string& field,
                   const std::string& value) {
    std::string* box = field == "EPS_SH" ? &edit.eps_sh
                       : field == "EPS_SU" ? &edit.eps_su
                       : field == "FSU_FY" ? &edit.fsu_ratio
                                           : nullptr;
    if (box == nullptr) return false;
    // Blanks the three together, since modify_material refuses a mix of blank and filled boxes.
    if (value == kHardeningDefault) {
        edit.eps_sh = edit.eps_su = edit.fsu_ratio = "";
        return true;
    }
    // eps_sh stands for all three here, as boxes_of fills them together or not at all. The
    // defaults go in first and the typed value then replaces its own box, so setting EPS_SU alone
    // still yields a full record.
    if (edit.eps_sh.empty()) {
        const SteelHardening h = default_hardening(steel_entry_use(m, index));
        edit.eps_sh = exact(h.eps_sh);
        edit.eps_su = exact(h.eps_su);
        edit.fsu_ratio = exact(h.fsu_ratio);
    }
    *box = value;
    return true;
}

int colour_byte(const std::string& field, const std::string& value) {
    const int byte = parse_int(value);
    if (byte < 0 || byte > 255) throw UserError(field + " must lie between 0 and 255, not " + value);
    return byte;
}

}  // namespace

std::optional<int> material_index(const Model& m, MaterialTable table, const std::string& name) {
    const std::vector<TMAT>& entries = material_table(m, table);
    // Entry 0 is skipped, and the second bound keeps the loop inside the vector if the count
    // exceeds it; the first of two equal names wins.
    for (int i = 1; i <= material_count(m, table) && i < static_cast<int>(entries.size()); ++i)
        if (entries[i].NAME == name) return i;
    return std::nullopt;
}

std::vector<std::string> editable_fields(MaterialTable table) {
    if (table == MaterialTable::Steel) return {"ES", "FY", "RF", "EPS_SH", "EPS_SU", "FSU_FY", "RV", "GV", "BV"};
    return {"EC", "FC", "EPS_0", "EPS_CU", "RV", "GV", "BV"};
}

void set_material_field(Model& m, MaterialTable table, int index, const std::string& field,
                        const std::string& value) {
    MaterialEdit edit = boxes_of(material_entry(m, table, index), table);
    const bool steel = table == MaterialTable::Steel;
    // Set for the word kHardeningDefault, which is no number and must skip the conversion check
    // below.
    bool to_defaults = false;
    if (field == (steel ? "ES" : "EC")) edit.modulus = value;
    else if (field == (steel ? "FY" : "FC")) edit.box3 = value;
    else if (!steel && field == "EPS_0") edit.box4 = value;
    else if (field == (steel ? "RF" : "EPS_CU")) edit.box5 = value;
    else if (steel && hardening_box(edit, m, index, field, value)) to_defaults = value == kHardeningDefault;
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
    if (!to_defaults) parse_double(value);
    modify_material(m, table, index, edit);
}

}  // namespace nuv
