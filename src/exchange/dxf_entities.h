#pragma once
// What a DXF drawing holds for a section, as a CAD user draws it: the
// model-space entities, with every block reference (INSERT, MINSERT)
// expanded into the entities of its block (placed, scaled, rotated, nested
// blocks included; an entity on layer "0" inside a block takes the layer of
// the reference). Paper space and the block definitions themselves are not
// model entities. Coordinates are taken from each entity's object
// coordinate system to world coordinates and converted to millimetres by
// the drawing's $INSUNITS; the section lies in the world XY plane.
//
// Layers are compared without letter case. A polyline (LWPOLYLINE or 2D or
// 3D POLYLINE, its arcs as chords, see dxf_arc_chords), a CIRCLE or a closed
// ELLIPSE on one of the layers POLY, REBARLINE, STEEL and OPENING is a
// polygon of that layer; a CIRCLE on any other layer is a bar.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "exchange/dxf_document.h"
#include "model/records.h"

namespace nuv {

// The layers the import reads polygons from, in the order of DxfLayer.
enum DxfLayer : int { kDxfOutline = 0, kDxfCore = 1, kDxfSteel = 2, kDxfOpening = 3 };
inline constexpr std::array<const char*, 4> kDxfLayerNames = {"POLY", "REBARLINE", "STEEL", "OPENING"};

struct DxfUnit {
    int code = 0;              // $INSUNITS, 0 without one
    std::string name;          // "millimetres", "inches", ...
    double millimetres = 1.0;  // one drawing unit in millimetres
    bool known = true;         // false: a code that is no length, taken as millimetres
    bool given = false;        // the header holds $INSUNITS
};

// The drawing unit of a $INSUNITS code.
DxfUnit dxf_unit(int insunits);

struct DxfPolygon {
    std::vector<TPOS> points;  // millimetres, the closing point not repeated
    std::string layer;         // as written in the drawing
    std::string kind;          // "LWPOLYLINE", "POLYLINE", "CIRCLE", "ELLIPSE"
    int line = 0;              // 0-based index of the entity's type line
    bool from_block = false;   // reached through a block reference
};

struct DxfBar {
    TBAR bar;  // millimetres; RS, RE the lines of the CIRCLE entity and of the entity after it
    std::string layer;
    bool from_block = false;
};

// A layer the import does not read that holds polylines or closed ellipses.
struct DxfUnreadLayer {
    std::string name;  // as first written
    int count = 0;
    double largest_area = 0.0;  // mm^2
};

struct DxfDrawing {
    DxfUnit unit;
    std::array<std::vector<DxfPolygon>, 4> polygons;  // by DxfLayer, in drawing order
    std::vector<DxfBar> bars;
    // Model entities of kinds the import does not read, by kind ("TEXT").
    std::map<std::string, int> ignored_kinds;
    // Their kinds on layer POLY ("LINE", "ARC", "ELLIPSE arc"): an outline
    // drawn in pieces.
    std::map<std::string, int> outline_pieces;
    std::map<std::string, DxfUnreadLayer> unread_layers;  // by the layer in capitals
    int paper_space = 0;  // entities in paper space
    // What the drawing holds that the import reads in its own way or not at
    // all: references to missing blocks, stretched bar circles, ...
    std::vector<std::string> warnings;
};

// Reads the document's model space. Throws LineError (1-based line numbers)
// for a value that is not a number, for x and y values of a polyline that do
// not pair up, for a CIRCLE whose radius is not a positive number (or is too
// small to be written back with three decimals), for an ELLIPSE on a polygon
// layer without a size, for coordinates too large to hold, for a block
// that contains a reference to itself, for a block reference with a zero
// scale factor, and for block references that expand beyond any section.
DxfDrawing read_dxf_drawing(const DxfDocument& doc);

}  // namespace nuv
