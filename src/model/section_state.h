#pragma once
// The part of the model an edit of the section can change, kept apart from
// the view and the pointer: what the section file holds (at full precision),
// the mesh, the fibres, the derived values that go with them and the picks.
// The undo history keeps one per step.

#include <cstddef>
#include <string>
#include <vector>

#include "model/model.h"

namespace nuv {

struct SectionState {
    TPOLYSHAPE CONC_POLY;
    std::vector<TPOLYSHAPE> STEEL_SEC;
    int NSTEELSEC = 0;
    std::vector<TPOLYSHAPE> OPEN_SEC;
    int NOPENING = 0;
    std::vector<TPOLYSHAPE> REBAR_POLY;
    int NREBARPOLY = 0;
    std::vector<TBAR> BAR;
    int NBAR = 0;

    double MESH_SIZE = 0.0;
    double MESH_SIZE_INPUT = 0.0;
    double XMIN = 0.0, XMAX = 0.0, YMIN = 0.0, YMAX = 0.0;
    std::vector<TNODE> GRID_NODE;
    int NGRIDNODE = 0;
    std::vector<TNODE> CONC_NODE;
    int NCONCNODE = 0;
    std::vector<TNODE> STEEL_NODE;
    int NSTEELNODE = 0;
    std::vector<TNODE> KEY_NODE;
    int NKEYNODE = 0;
    std::vector<TNODE> MESH_NODE;
    int NMESHNODE = 0;
    std::vector<TSHELL> SHELL;
    int NSHELL = 0;

    std::vector<TFIB> FIB;
    int NFIB = 0;
    std::vector<TCFIB> CFIB;
    int NCFIB = 0;

    std::vector<TMAT> CONC_MAT;
    int NCONCMAT = 0;
    std::vector<TMAT> COVER_MAT;
    int NCOVERMAT = 0;
    std::vector<TMAT> STEEL_MAT;
    int NSTEELMAT = 0;

    int USE_CONC = 0;
    int USE_REBAR = 0;
    int USE_STEEL = 0;
    int USE_COVER = 0;
    std::string MESH_SIZE_TEXT;
    Mesher MESHER = Mesher::kSpecified;

    std::vector<TFORCE> FORCE;
    int NFORCE = 0;
    int CRIT_COMB = 0;

    double SEC_AREA = 0.0, STEEL_AREA = 0.0, REBAR_AREA = 0.0;
    double STEEL_RATIO = 0.0, REBAR_RATIO = 0.0;
    double STEEL_CX = 0.0, STEEL_CY = 0.0;
    double SEC_CX = 0.0, SEC_CY = 0.0;
    int SEC_KIND = 0;

    // Kept so an undo brings back indices that fit its bars and fibres.
    Selection SEL_BAR;
    Selection SEL_MESH;
};

SectionState capture_section(const Model& m);
// Puts the state back into the model; the view, the pointer mode, the
// settings and the display choices stay as they are.
void restore_section(Model& m, const SectionState& s);

// True when the model holds the state's section: the same file contents,
// mesh and fibres. What an analysis or a check writes back (fibre strains
// and stresses, load fractions, the critical combination), the derived
// values and the picks do not count: they change without an edit.
bool same_section(const Model& m, const SectionState& s);

// The bytes the state keeps, estimated from the sizes of its lists.
std::size_t section_state_bytes(const SectionState& s);

}  // namespace nuv
