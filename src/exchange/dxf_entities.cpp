/*
 * Turns a parsed DXF document into polygons, bars, tallies and warnings in world millimetres.
 * read_dxf_drawing settles the unit, puts it into the outermost transform and hands both drawing
 * and transform to a Reader, which walks the ENTITIES section in order. read() picks a reader by
 * entity type; a block reference calls read() again for its contents, with its own placement
 * composed into the transform and its layer passed down. Outlines end in add_polygon, which sorts
 * them by layer, while circles off the polygon layers become bars. Warnings are written after the
 * walk because they are built from what it tallied.
 */
#include "exchange/dxf_entities.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "common/fields.h"
#include "common/format.h"
#include "common/parse.h"
#include "exchange/dxf_geometry.h"

namespace nuv {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;
// What block references may expand to, and how many polygon points a
// drawing may give (on the layers read, and on all layers): far beyond any
// section drawing, and still read in a moment.
constexpr long kMaxEntities = 200000;
constexpr size_t kMaxPoints = 2000000;
constexpr size_t kMaxAllPoints = 20000000;
// The export writes radii with three decimals; a smaller bar could not be
// read back.
constexpr double kSmallestRadius = 0.001;

std::string quoted(const std::string& text) { return "'" + text + "'"; }

// The set has already sorted the names and dropped repeats, so a block referenced fifty times is
// named once in the warning.
std::string names_of(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : ", ") + quoted(n);
    return text;
}

// The result doubles as the index into DxfDrawing::polygons, so kDxfLayerNames and the DxfLayer
// enum must keep the same order: "rebarline" gives 1, kDxfCore. Any layer outside the four gives
// -1.
int layer_role(const std::string& layer) {
    const std::string upper = dxf_upper(layer);
    for (int k = 0; k < 4; ++k)
        if (upper == kDxfLayerNames[static_cast<size_t>(k)]) return k;
    return -1;
}

// DXF numbers the parts of a point ten apart: 10/20/30, 11/21/31, 210/220/230. Callers pass
// z_default 1 for an extrusion direction, so an entity without one gets (0, 0, 1).
DxfPoint point_of(const DxfEntity& e, int x_code, double z_default = 0) {
    return {e.number(x_code, 0), e.number(x_code + 10, 0), e.number(x_code + 20, z_default)};
}

DxfPoint scaled(const DxfPoint& a, double k) { return {a.x * k, a.y * k, a.z * k}; }

// Whether the plane of u and v is the world XY plane or parallel to it.
bool parallel_to_xy(const DxfPoint& u, const DxfPoint& v) {
    // The cross product is the plane's normal, and its x and y must vanish relative to its length,
    // so the drawing's scale does not matter. Parallel or zero vectors give n = 0 and fail; a
    // normal pointing down passes, which keeps mirrored entities.
    const DxfPoint w = cross(u, v);
    const double n = length(w);
    return n > 0 && std::isfinite(n) && std::fabs(w.x) <= 1e-9 * n && std::fabs(w.y) <= 1e-9 * n;
}

// Signed area, positive for counterclockwise points: the unit square (0,0), (1,0), (1,1), (0,1)
// sums to 2 and gives 1. The modulo joins the last point to the first, so the list must not repeat
// its start.
double shoelace(const std::vector<TPOS>& p) {
    double twice = 0;
    for (size_t k = 0; k < p.size(); ++k) {
        const TPOS& a = p[k];
        const TPOS& b = p[(k + 1) % p.size()];
        twice += a.X * b.Y - b.X * a.Y;
    }
    return twice / 2;
}

// Points with their bulges as chords; the closing segment takes the last
// vertex's bulge only when the polyline is closed.
std::vector<DxfPoint> with_arcs(const std::vector<DxfPoint>& v, const std::vector<double>& bulges, bool closed) {
    // append_bulge_points adds just the points between two vertices, so each vertex is pushed here
    // first and the start is not repeated at the end. The bulge of vertex i belongs to the segment
    // from i to i + 1, so both lists must have the same length.
    std::vector<DxfPoint> out;
    for (size_t i = 0; i < v.size(); ++i) {
        out.push_back(v[i]);
        if (i + 1 < v.size())
            append_bulge_points(out, v[i], v[i + 1], bulges[i]);
        else if (closed && v.size() > 1)
            append_bulge_points(out, v[i], v[0], bulges[i]);
    }
    return out;
}

// Made for one walk over one drawing: it holds references to the document and the result, which
// must outlive it, and its counters run on over the whole walk, block contents included.
class Reader {
public:
    Reader(const DxfDocument& doc, DxfDrawing& out) : doc_(doc), out_(out) {
        // Keyed in capitals because references match without case. emplace keeps the first of two
        // definitions with the same name. The pointers stay valid as long as doc.blocks is not
        // changed.
        for (const DxfBlock& b : doc.blocks) blocks_.emplace(dxf_upper(b.name()), &b);
    }

    void read_model(const DxfTransform& place) {
        for (const DxfEntity& e : doc_.entities) {
            // Group 67 set to 1 marks a paper-space entity, which is counted but not read.
            if (e.integer(67, 0) == 1) {
                ++out_.paper_space;
                continue;
            }
            read(e, place, nullptr);
        }
        // Entities of paper-space layouts can also sit in blocks whose names begin with
        // *PAPER_SPACE, so their sizes join the count. rfind with position 0 tests for a prefix,
        // which lets numbered names such as *Paper_Space0 match too.
        for (const DxfBlock& b : doc_.blocks)
            if (dxf_upper(b.name()).rfind("*PAPER_SPACE", 0) == 0) out_.paper_space += static_cast<int>(b.entities.size());
        add_warnings();
    }

private:
    const DxfDocument& doc_;
    DxfDrawing& out_;
    std::map<std::string, const DxfBlock*> blocks_;
    std::vector<std::string> open_blocks_;  // the blocks being expanded, in capitals
    // Counts entities reached through blocks and the extra copies of arrayed references; entities
    // placed directly in the model are bounded by the file itself.
    long entities_ = 0;
    size_t points_ = 0;      // on the layers read
    size_t all_points_ = 0;  // on any layer
    int stretched_bars_ = 0;
    int tilted_ = 0;
    std::set<std::string> missing_blocks_, external_blocks_;

    // Nesting multiplies: six levels of blocks that each hold ten references to the next already
    // make a million entities. The count is raised before the work is done, so entity 200000 still
    // passes and the next one throws.
    void count_entity(const DxfEntity& e) {
        if (++entities_ > kMaxEntities)
            throw LineError(e.line + 1, "the block references expand to more than " + format_int(kMaxEntities) +
                                            " entities: this is no section drawing");
    }

    // `block_layer` is the layer an entity on layer "0" takes: null outside
    // blocks.
    void read(const DxfEntity& e, const DxfTransform& place, const std::string* block_layer) {
        if (block_layer != nullptr) count_entity(e);
        std::string layer = e.layer();
        // read_insert passes on the layer already resolved here, so the rule carries through
        // nesting: a circle on "0", in a block referenced on "0", in a block referenced on POLY,
        // ends on POLY.
        if (block_layer != nullptr && layer == "0") layer = *block_layer;
        const bool from_block = block_layer != nullptr;
        if (e.type == "LWPOLYLINE")
            read_lwpolyline(e, place, layer, from_block);
        else if (e.type == "POLYLINE")
            read_polyline(e, place, layer, from_block);
        else if (e.type == "CIRCLE")
            read_circle(e, place, layer, from_block);
        else if (e.type == "ELLIPSE")
            read_ellipse(e, place, layer, from_block);
        else if (e.type == "INSERT")
            read_insert(e, place, layer);
        else
            ignore(e.type, layer);
    }

    // Pieces on the outline layer are tallied a second time, so that an outline drawn as separate
    // lines or arcs can be told from a missing one.
    void ignore(const std::string& kind, const std::string& layer) {
        ++out_.ignored_kinds[kind];
        if (layer_role(layer) == kDxfOutline) ++out_.outline_pieces[kind];
    }

    DxfTransform ocs_of(const DxfEntity& e) const {
        DxfTransform ocs;
        if (!dxf_ocs(point_of(e, 210, 1), ocs))
            throw LineError(e.line + 1, "the " + e.type + "'s extrusion direction (groups 210, 220, 230) is zero");
        return ocs;
    }

    // The polygon of an entity, from its points in world millimetres.
    void add_polygon(const DxfEntity& e, const std::string& layer, const std::vector<DxfPoint>& points,
                     bool from_block) {
        const int role = layer_role(layer);
        // Layers that are not read count as well, against the larger limit, because their points
        // are still built and measured. Both limits are tested before the points are copied.
        all_points_ += points.size();
        if (role >= 0) points_ += points.size();
        if (points_ > kMaxPoints || all_points_ > kMaxAllPoints)
            throw LineError(e.line + 1, "the drawing expands to more than " +
                                            format_int(static_cast<long long>(role >= 0 ? kMaxPoints : kMaxAllPoints)) +
                                            " polygon points: this is no section drawing");
        std::vector<TPOS> xy;
        xy.reserve(points.size());
        bool finite = true;
        for (const DxfPoint& p : points) {
            finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
            xy.push_back({p.x, p.y});
        }
        // Overflowed coordinates stop the import on a polygon layer alone; on another layer the
        // polygon is still counted, with an area of 0.
        if (role >= 0 && !finite) throw LineError(e.line + 1, "the " + e.type + "'s coordinates are too large");
        if (role >= 0) {
            out_.polygons[static_cast<size_t>(role)].push_back({std::move(xy), layer, e.type, e.line, from_block});
            return;
        }
        // Keyed in capitals, so "Walls" and "WALLS" share one entry, which keeps the spelling met
        // first.
        DxfUnreadLayer& unread = out_.unread_layers[dxf_upper(layer)];
        if (unread.count++ == 0) unread.name = layer;
        const double area = finite ? std::fabs(shoelace(xy)) : 0.0;
        if (area > unread.largest_area) unread.largest_area = area;
    }

    void read_lwpolyline(const DxfEntity& e, const DxfTransform& place, const std::string& layer, bool from_block) {
        // Entity coordinates go through the object coordinate system first and then through the
        // placement. The tilt test needs just the two transformed axes, so a tilted polyline is
        // counted and dropped before its vertices are read.
        const DxfTransform to_world = place.after(ocs_of(e));
        if (!parallel_to_xy(to_world.linear({1, 0, 0}), to_world.linear({0, 1, 0}))) {
            ++tilted_;
            return;
        }
        const double elevation = e.number(38, 0);
        std::vector<DxfPoint> vertices;
        std::vector<double> bulges;
        // Counts the y values met so far, so the k-th group 20 fills the k-th vertex. A bulge (42)
        // goes to the vertex opened by the latest group 10, and one that comes before the first
        // vertex is dropped.
        size_t ys = 0;
        for (const DxfGroup& g : e.groups) {
            if (g.code == 10) {
                vertices.push_back({dxf_number(g), 0, elevation});
                bulges.push_back(0);
            } else if (g.code == 20) {
                // A surplus y must not write past the vertices; it is still counted, so
                // require_pairs reports it below.
                if (ys < vertices.size()) vertices[ys].y = dxf_number(g);
                ++ys;
            } else if (g.code == 42 && !bulges.empty()) {
                bulges.back() = dxf_number(g);
            }
        }
        require_pairs(e, vertices.size(), ys);
        // Arcs are cut into chords before the transform, because a bulge describes a circular arc
        // in the entity's own plane. Moving the finished points then handles mirrored and unevenly
        // scaled references too. Bit 1 of group 70 means closed.
        std::vector<DxfPoint> points = with_arcs(vertices, bulges, (e.integer(70, 0) & 1) != 0);
        for (DxfPoint& p : points) p = to_world.apply(p);
        add_polygon(e, layer, points, from_block);
    }

    static void require_pairs(const DxfEntity& e, size_t xs, size_t ys) {
        if (xs != ys)
            throw LineError(e.line + 1, "the " + e.type + " has " + format_int(static_cast<long long>(xs)) +
                                            " x values (group 10) but " + format_int(static_cast<long long>(ys)) +
                                            " y values (group 20)");
    }

    void read_polyline(const DxfEntity& e, const DxfTransform& place, const std::string& layer, bool from_block) {
        const int flags = e.integer(70, 0);
        if ((flags & (16 | 64)) != 0) {  // polygon and polyface meshes are surfaces
            ignore("POLYLINE mesh", layer);
            return;
        }
        const bool three_d = (flags & 8) != 0;
        // A 2D polyline's vertices are in its OCS at its elevation; a 3D
        // polyline's in world coordinates.
        const DxfTransform to_world = three_d ? place : place.after(ocs_of(e));
        if (!three_d && !parallel_to_xy(to_world.linear({1, 0, 0}), to_world.linear({0, 1, 0}))) {
            ++tilted_;
            return;
        }
        // A 2D polyline takes its height from group 30 of the POLYLINE entity, and the z of its
        // vertices is not used; a 3D one reads z per vertex and has no bulges.
        const double elevation = e.number(30, 0);
        std::vector<DxfPoint> vertices;
        std::vector<double> bulges;
        size_t xs = 0, ys = 0;
        for (const DxfEntity& v : e.children) {
            if ((v.integer(70, 0) & 16) != 0) continue;  // a spline's frame point, not on the curve
            const DxfGroup* x = v.find(10);
            const DxfGroup* y = v.find(20);
            xs += x != nullptr ? 1 : 0;
            ys += y != nullptr ? 1 : 0;
            // A missing coordinate is held as 0 so that the vertex and bulge lists stay aligned;
            // require_pairs then compares how many x and y values were really there.
            vertices.push_back({x != nullptr ? dxf_number(*x) : 0, y != nullptr ? dxf_number(*y) : 0,
                                three_d ? v.number(30, 0) : elevation});
            bulges.push_back(three_d ? 0 : v.number(42, 0));
        }
        require_pairs(e, xs, ys);
        std::vector<DxfPoint> points = with_arcs(vertices, bulges, (flags & 1) != 0);
        for (DxfPoint& p : points) p = to_world.apply(p);
        add_polygon(e, layer, points, from_block);
    }

    // The layer decides the result: a polygon of chords on one of the four polygon layers, a bar
    // with centre and diameter on another. The radius and tilt checks come first and apply to
    // both.
    void read_circle(const DxfEntity& e, const DxfTransform& place, const std::string& layer, bool from_block) {
        const DxfGroup* radius_group = e.find(40);
        if (radius_group == nullptr) throw LineError(e.line + 1, "the CIRCLE has no radius (group 40)");
        const double radius = dxf_number(*radius_group);
        // Written as a negation so that NaN is refused together with zero and negative radii.
        if (!(radius > 0))
            throw LineError(radius_group->line + 1,
                            "the CIRCLE's radius " + trim(radius_group->value) + " is not a positive number");
        const DxfTransform to_world = place.after(ocs_of(e));
        const DxfPoint u = to_world.linear({1, 0, 0});
        const DxfPoint v = to_world.linear({0, 1, 0});
        if (!parallel_to_xy(u, v)) {
            ++tilted_;
            return;
        }
        const DxfPoint centre = to_world.apply(point_of(e, 10));
        // Using the transformed axes as half axes lets a circle stretched by its block come out as
        // the right ellipse. A full turn gives 82 chords.
        if (layer_role(layer) >= 0) {
            add_polygon(e, layer, dxf_ellipse_points(centre, scaled(u, radius), scaled(v, radius), dxf_arc_chords(kTwoPi)),
                        from_block);
            return;
        }
        // A block reference scaling x and y alike keeps a circle a circle.
        const double lu = length(u), lv = length(v);
        // The circle stays round if its transformed axes are equally long and perpendicular, both
        // within a relative 1e-9.
        const bool round = std::fabs(lu - lv) <= 1e-9 * std::max(lu, lv) && std::fabs(dot(u, v)) <= 1e-9 * lu * lv;
        if (!round) ++stretched_bars_;
        // A stretched circle covers pi r^2 |u x v|, so the round bar of equal area has radius r
        // sqrt(|u x v|). In a millimetre drawing, radius 10 scaled by 4 in x and 1 in y gives 10 *
        // sqrt(4) = 20 mm.
        const double mm = radius * (round ? lu : std::sqrt(length(cross(u, v))));
        const double diameter = 2 * mm;
        if (!std::isfinite(diameter))
            throw LineError(radius_group->line + 1, "the radius " + trim(radius_group->value) + " is too large");
        if (!std::isfinite(centre.x) || !std::isfinite(centre.y))
            throw LineError(e.line + 1, "the CIRCLE's centre is too far out to hold");
        // Tested after unit and block scale are applied: a radius of 0.0005 in a drawing in metres
        // is 0.5 mm and passes.
        if (mm < kSmallestRadius)
            throw LineError(radius_group->line + 1, "the CIRCLE's radius " + trim(radius_group->value) +
                                                        " is too small for a bar: " + format_sci(mm, 3) +
                                                        " mm, less than 0.001 mm");
        TBAR bar{centre.x, centre.y, diameter, e.line, e.end};
        out_.bars.push_back({bar, layer, from_block});
    }

    void read_ellipse(const DxfEntity& e, const DxfTransform& place, const std::string& layer, bool from_block) {
        // Groups 41 and 42 are the start and end parameters, a full turn when absent. The
        // tolerance accepts an end rounded to 6.283185, which falls short of a full turn by about
        // 3e-7; 0 to 3.14 is an arc and is ignored.
        const double span = std::fabs(e.number(42, kTwoPi) - e.number(41, 0));
        if (!(span >= kTwoPi - 1e-6)) {
            ignore("ELLIPSE arc", layer);
            return;
        }
        const DxfPoint major = point_of(e, 11);
        const double ratio = e.number(40, 1);
        const DxfPoint normal = point_of(e, 210, 1);
        const double n = length(normal);
        // An ellipse without a size is just tallied on a layer that is not read, but stops the
        // import on a polygon layer.
        if (!(length(major) > 0) || !(ratio > 0) || !(n > 0)) {
            if (layer_role(layer) < 0) {
                ignore("ELLIPSE", layer);
                return;
            }
            throw LineError(e.line + 1,
                            "the ELLIPSE has no size: its major axis (groups 11, 21, 31), its ratio (group 40) or its "
                            "extrusion direction (groups 210, 220, 230) is zero");
        }
        // The normal is brought to unit length first, or its length would scale the minor axis.
        // Major (10, 0, 0), ratio 0.5 and normal (0, 0, 1) give minor (0, 5, 0).
        const DxfPoint minor = scaled(cross(scaled(normal, 1 / n), major), ratio);
        // An ellipse is given in world coordinates, so place is used without an OCS. The axes are
        // directions from the centre, hence linear(), which leaves out the translation.
        const DxfPoint u = place.linear(major);
        const DxfPoint v = place.linear(minor);
        if (!parallel_to_xy(u, v)) {
            ++tilted_;
            return;
        }
        add_polygon(e, layer, dxf_ellipse_points(place.apply(point_of(e, 10)), u, v, dxf_arc_chords(kTwoPi)),
                    from_block);
    }

    void read_insert(const DxfEntity& e, const DxfTransform& place, const std::string& layer) {
        // Attributes are counted before the block is looked up, so those of a missing or external
        // block are included. The test keeps a zero entry out of the map.
        if (!e.children.empty()) out_.ignored_kinds["ATTRIB"] += static_cast<int>(e.children.size());
        const std::string name = e.text(2, "");
        const auto found = blocks_.find(dxf_upper(name));
        if (found == blocks_.end()) {
            missing_blocks_.insert(name);
            return;
        }
        const DxfBlock& block = *found->second;
        // Bit 4 of a block's flags marks an external reference, whose contents lie in another
        // drawing.
        if ((block.begin.integer(70, 0) & 4) != 0) {
            external_blocks_.insert(name);
            return;
        }
        // open_blocks_ is the path from the model down to this reference, so it catches A inside B
        // inside A as well as A inside A, while the same block placed twice side by side is
        // allowed. Without the check such a loop would keep recursing.
        for (const std::string& open : open_blocks_)
            if (open == dxf_upper(name))
                throw LineError(e.line + 1, "the block " + quoted(name) + " contains a reference to itself");
        const DxfPoint scale = {e.number(41, 1), e.number(42, 1), e.number(43, 1)};
        // A zero factor would flatten the block; a negative one is accepted and mirrors it.
        if (scale.x == 0 || scale.y == 0 || scale.z == 0)
            throw LineError(e.line + 1, "the reference to block " + quoted(name) + " has a zero scale factor");
        const double rotation = e.number(50, 0);
        // On an INSERT, groups 70 and 71 are the column and row counts, not flags. Zero or
        // negative counts are read as a single copy.
        const int columns = std::max(1, e.integer(70, 1));
        const int rows = std::max(1, e.integer(71, 1));
        const double column_spacing = e.number(44, 0);
        const double row_spacing = e.number(45, 0);
        const DxfPoint insert = point_of(e, 10);
        const DxfPoint base = point_of(block.begin, 10);
        const DxfTransform ocs = ocs_of(e);
        open_blocks_.push_back(dxf_upper(name));
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                // read() has already counted the first copy of a nested reference. Counting the
                // others here also stops a huge array of an empty block, whose inner loop would
                // count nothing.
                if (r + c > 0) count_entity(e);
                // The block's own placement is applied first and the surrounding one after it, so
                // nested references compose from the inside out.
                const DxfTransform placed = place.after(
                    dxf_insert_transform(base, scale, rotation, {c * column_spacing, r * row_spacing, 0}, insert, ocs));
                for (const DxfEntity& inner : block.entities) read(inner, placed, &layer);
            }
        }
        open_blocks_.pop_back();
    }

    void add_warnings() {
        if (!missing_blocks_.empty())
            out_.warnings.push_back("block references name blocks the drawing does not define (" +
                                    names_of(missing_blocks_) + "): they are left out");
        if (!external_blocks_.empty())
            out_.warnings.push_back("block references to other drawings (external references " +
                                    names_of(external_blocks_) + ") are left out: bind them into the drawing first");
        if (stretched_bars_ > 0)
            out_.warnings.push_back(format_int(stretched_bars_) +
                                    " bar circle(s) are stretched by their block reference (x and y scaled "
                                    "differently): each is read as a round bar of the same area");
        if (tilted_ > 0)
            out_.warnings.push_back(format_int(tilted_) +
                                    " entity(ies) do not lie in the XY plane (their extrusion direction or block "
                                    "reference tilts them): they are left out");
    }
};

}  // namespace

// A code outside the table comes back with known false and a factor of 1, so reading can go on as
// millimetres. `given` keeps its default here; read_dxf_drawing sets it from the header.
DxfUnit dxf_unit(int insunits) {
    struct Known {
        int code;
        const char* name;
        double millimetres;
    };
    static const Known kUnits[] = {
        {0, "none given", 1},
        {1, "inches", 25.4},
        {2, "feet", 304.8},
        {3, "miles", 1609344},
        {4, "millimetres", 1},
        {5, "centimetres", 10},
        {6, "metres", 1000},
        {7, "kilometres", 1e6},
        {8, "microinches", 2.54e-5},
        {9, "mils", 0.0254},
        {10, "yards", 914.4},
        {11, "angstroms", 1e-7},
        {12, "nanometres", 1e-6},
        {13, "micrometres", 1e-3},
        {14, "decimetres", 100},
        {15, "decametres", 1e4},
        {16, "hectometres", 1e5},
        {21, "US survey feet", 1200.0 / 3937.0 * 1000.0},
    };
    for (const Known& k : kUnits)
        if (k.code == insunits) return {insunits, k.name, k.millimetres, true};
    return {insunits, "unknown", 1, false};
}

DxfDrawing read_dxf_drawing(const DxfDocument& doc) {
    DxfDrawing out;
    int insunits = 0;
    bool given = false;
    const auto header = doc.header.find("$INSUNITS");
    if (header != doc.header.end())
        for (const DxfGroup& g : header->second)
            if (g.code == 70) {
                insunits = dxf_integer(g);
                given = true;
                break;
            }
    out.unit = dxf_unit(insunits);
    // Tells a header that states 0 from one without $INSUNITS; both otherwise give the same unit,
    // "none given" at 1 mm.
    out.unit.given = given;
    if (!out.unit.known)
        out.warnings.push_back("$INSUNITS " + format_int(insunits) +
                               " is no length unit the import knows: coordinates are taken as millimetres");
    DxfTransform place;
    // The unit enters here once, as the scale of the outermost transform, and reaches positions,
    // radii and array spacings through it. In a drawing in inches a circle of radius 0.5 comes out
    // as 12.7 mm, so nothing further down may convert again.
    for (int k = 0; k < 3; ++k) place.m[k][k] = out.unit.millimetres;
    Reader(doc, out).read_model(place);
    return out;
}

}  // namespace nuv
