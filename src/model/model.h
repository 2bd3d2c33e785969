#pragma once
// The one store of the section being worked on. Collections are used from
// index 1 with element 0 unused and a separate count; vertex lists of a
// polygon from index 0 with one spare element.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/mesher.h"
#include "model/records.h"
#include "model/transverse_steel.h"

namespace nuv {

constexpr int kSelectionCapacity = 10000;
constexpr int kLibraryConcreteGrades = 17;
constexpr int kLibrarySteelGrades = 5;

// A pick list of 1-based indices, in the order picked, no duplicates, at most
// kSelectionCapacity entries (further picks are ignored).
struct Selection {
    std::vector<int> items{0};  // items[1..count]
    int count = 0;

    bool contains(int index) const;
    // Appends index unless present or full; true when it was added.
    bool add(int index);
    // Removes index, keeping the order of the others; true when it was there.
    bool remove(int index);
    void clear();
    int operator[](int i) const { return items[i]; }
};

// What the section file holds: the geometry, the bars, the material tables,
// the main-window choices and the load combinations, with the values
// derived from the geometry alone (extents and centroids). An undo step
// keeps this part.
struct SectionData {
    // Geometry (model frame).
    TPOLYSHAPE CONC_POLY;
    std::vector<TPOLYSHAPE> STEEL_SEC{1};
    int NSTEELSEC = 0;
    std::vector<TPOLYSHAPE> OPEN_SEC{1};
    int NOPENING = 0;
    std::vector<TPOLYSHAPE> REBAR_POLY{1};
    int NREBARPOLY = 0;
    std::vector<TBAR> BAR{1};
    int NBAR = 0;
    TransverseSteel TRANSVERSE;  // none unless given

    // Material tables.
    std::vector<TMAT> CONC_MAT{1};
    int NCONCMAT = 0;
    std::vector<TMAT> COVER_MAT{1};
    int NCOVERMAT = 0;
    std::vector<TMAT> STEEL_MAT{1};
    int NSTEELMAT = 0;

    // Main-window choices kept in the section file: 0-based positions in the
    // grade lists (table index = position + 1), the mesh-size text and the
    // mesher.
    int USE_CONC = 0;
    int USE_REBAR = 0;
    int USE_STEEL = 0;
    int USE_COVER = 0;
    std::string MESH_SIZE_TEXT = "100";
    Mesher MESHER = Mesher::kGrid;

    // Loads; what a check finds is in its outcome (loads/member_check.h).
    std::vector<TFORCE> FORCE{1};
    int NFORCE = 0;

    // Derived from the geometry: the drawn extents (set by the view fit and
    // read by the mesher) and the centroids.
    double XMIN = 0.0, XMAX = 0.0, YMIN = 0.0, YMAX = 0.0;
    double STEEL_CX = 0.0, STEEL_CY = 0.0;
    double SEC_CX = 0.0, SEC_CY = 0.0;
};

// The mesh, the fibres and the control points, derived from the section by
// "Fiber Section Mesh", with the values derived from the fibres. It stays
// when the section changes; MESH_REVISION tells which section it was made
// from (model/mesh_revision.h).
struct MeshData {
    double MESH_SIZE = 0.0;
    double MESH_SIZE_INPUT = 0.0;
    std::vector<TNODE> GRID_NODE{1};
    int NGRIDNODE = 0;
    std::vector<TNODE> CONC_NODE{1};
    int NCONCNODE = 0;
    std::vector<TNODE> STEEL_NODE{1};
    int NSTEELNODE = 0;
    std::vector<TNODE> KEY_NODE{1};
    int NKEYNODE = 0;
    std::vector<TNODE> MESH_NODE{1};
    int NMESHNODE = 0;
    std::vector<TSHELL> SHELL{1};
    int NSHELL = 0;

    // Fibres and control points (fibre frame).
    std::vector<TFIB> FIB{1};
    int NFIB = 0;
    std::vector<TCFIB> CFIB{1};
    int NCFIB = 0;

    // Derived from the fibres.
    double SEC_AREA = 0.0, STEEL_AREA = 0.0, REBAR_AREA = 0.0;
    double STEEL_RATIO = 0.0, REBAR_RATIO = 0.0;
    int SEC_KIND = 0;

    // The revision of the section the fibres were cut from; 0 before any.
    std::uint64_t MESH_REVISION = 0;
};

// Settings of the session; not in the section file.
struct Settings {
    int PM_STEPS = 30;
    int MM_STEPS = 24;
    int DESIGN_CODE = 0;
    std::array<bool, 7> DISP_FLAG{};  // 1..6
    int MESH_COLOR_MODE = 0;
};

// The view transform, the pointer state and the picks.
struct ViewState {
    double VIEW_X0 = 0.0, VIEW_Y0 = 0.0;
    double VIEW_SCALE = 0.0;
    int OPERATION = 0;
    int DRAG_X0 = 0, DRAG_Y0 = 0, DRAG_X1 = 0, DRAG_Y1 = 0;
    int MOUSE_X = 0, MOUSE_Y = 0;

    Selection SEL_BAR;
    Selection SEL_MESH;
};

// The whole store, composed of its parts so that `m.NBAR` reads as the
// record names it; a function that needs one part takes that part.
struct Model : SectionData, MeshData, Settings, ViewState {
    Model();
};

// Empties the section: geometry, mesh, fibres and selections; VIEW_SCALE := 1.
void CLEAR_MODEL(Model& m);
// Empties the mesh, the fibres and both selections.
void CLEAR_MESH(Model& m);
// "Delete Steel Section": drops the steel polygons, the mesh and the fibres.
void RESET_STEEL_SECTION(Model& m);

// Empties the fibres and control points; the fibre selection goes with them.
void clear_fibres(Model& m);

// Allocates a polygon's vertex list for n vertices plus the spare element.
void resize_polygon(TPOLYSHAPE& poly, int n);

}  // namespace nuv
