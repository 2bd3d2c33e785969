/*
 * Stores the editor's typed boxes into one material entry by working on a copy, which goes back to
 * the table through store_material. The boxes convert in a fixed order, because a failed
 * conversion may still store the ones read before it. The range checks come after the last
 * conversion and store nothing when they refuse. The steel branch also derives FY1 and gathers the
 * three hardening boxes into one optional record.
 */
#include "commands/material_edits.h"

#include "commands/typed_box.h"
#include "common/format.h"
#include "common/parse.h"
#include "model/section_values.h"

namespace nuv {

namespace {

// What refuses an entry's own strain hardening at its yield strain FY/ES.
std::optional<std::string> hardening_refusal(const TMAT& mat) {
    // An entry without hardening of its own has nothing to check; otherwise FY 500 with ES 200000
    // gives a yield strain of 0.0025.
    if (!mat.HARDENING) return std::nullopt;
    return hardening_problem(*mat.HARDENING, mat.FY / mat.ES);
}

}  // namespace

std::string modify_material(Model& m, MaterialTable table, int index, const MaterialEdit& edit) {
    // The boxes go into a copy: a box that does not convert keeps the boxes
    // read before it, and a value no stress law takes changes nothing.
    TMAT mat = material_entry(m, table, index);
    // Runs one conversion; on failure it stores the copy as filled so far, provided its values
    // pass both checks, then rethrows the same error.
    const auto converted = [&](auto convert) {
        try {
            return convert();
        } catch (const ConversionError&) {
            // A section file holding the earlier boxes could not be read again.
            if (!impossible_material_field(mat, table) && !hardening_refusal(mat))
                store_material(m, table, index, mat);
            throw;
        }
    };
    const auto read = [&](double& field, const std::string& text) {
        field = converted([&] { return parse_double(text); });
    };
    const auto read_optional = [&](const char* caption, const std::string& text) {
        return converted([&] { return typed_optional_real(caption, text); });
    };
    const bool steel = table == MaterialTable::Steel;
    // Held back rather than thrown at once, so that an impossible value in another box is reported
    // first.
    std::optional<std::string> hardening_given_in_part;
    if (steel) {
        read(mat.ES, edit.modulus);
        read(mat.FY, edit.box3);
        read(mat.RF, edit.box5);
        // Derived once both factors are read: FY 500 with RF 0.87 gives 435.
        mat.FY1 = mat.FY * mat.RF;
        const std::optional<double> sh = read_optional(kHardeningStrainCaption, edit.eps_sh);
        const std::optional<double> su = read_optional(kUltimateStrainCaption, edit.eps_su);
        const std::optional<double> ratio = read_optional(kFsuRatioCaption, edit.fsu_ratio);
        if (sh && su && ratio) mat.HARDENING = SteelHardening{*sh, *su, *ratio};
        else if (!sh && !su && !ratio) mat.HARDENING.reset();
        else hardening_given_in_part = "give eps_sh, eps_su and fsu/fy together, or leave all three blank for the "
                                       "defaults of the grade's use";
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
    if (hardening_given_in_part) throw ImpossibleValue(*hardening_given_in_part);
    if (const std::optional<std::string> problem = hardening_refusal(mat))
        throw ImpossibleValue("Strain hardening: " + *problem);
    mat.RV = edit.red;
    mat.GV = edit.green;
    mat.BV = edit.blue;
    store_material(m, table, index, mat);
    return steel ? format_fixed(mat.FY1, 3) : edit.box4;
}

}  // namespace nuv
