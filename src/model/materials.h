#pragma once
// The material library and the copying of material constants into fibres.

#include <string>

#include "model/model.h"

namespace nuv {

// Builds the library: 17 core-concrete grades C20..C100, their 17 cover
// twins and 5 steel grades.
void GEN_MAT(Model& m);

// Refreshes the material fields of every fibre from its table entry and
// resets the control-point strains.
void GEN_FIB_MAT(Model& m);

// The table entry a fibre's TY and MAT name, or null when MAT lies outside it.
const TMAT* fibre_material(const Model& m, const TFIB& f);

// Why a grade choice has no entry in its table ("The rebar grade 5 is not
// in the steel table of 3 entries."), or empty when every choice has one.
std::string missing_grade_entry(const Model& m);

enum class MaterialTable { CoreConcrete, Steel, CoverConcrete };

TMAT& material_entry(Model& m, MaterialTable table, int index);
std::vector<TMAT>& material_table(Model& m, MaterialTable table);
const std::vector<TMAT>& material_table(const Model& m, MaterialTable table);
int material_count(const Model& m, MaterialTable table);

// Stores the values of an edited entry (checked by the caller,
// commands/material_edits.h) into entry `index` of `table`; NAME and FCU
// stay the entry's. A mesh that was current takes the new constants and
// stays current.
void store_material(Model& m, MaterialTable table, int index, const TMAT& values);

// The strain hardening a steel entry runs with for `use`: its own, or the
// defaults of the use.
SteelHardening grade_hardening(const TMAT& mat, SteelUse use);

// What steel entry `index` serves in the section: steel shapes when only
// the steel grade choice names it, else bars.
SteelUse steel_entry_use(const SectionData& m, int index);

}  // namespace nuv
