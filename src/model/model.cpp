/*
 * Keeps the store's counts in step with its contents. Emptying a collection of the model just
 * zeroes its count and leaves the vector as it was, so readers must go by the count and not by
 * size(). The clearing functions build on clear_fibres, so the fibre selection goes whenever the
 * fibres do.
 */
#include "model/model.h"

#include <algorithm>

#include "model/materials.h"

namespace nuv {

bool Selection::contains(int index) const {
    // The search starts past element 0, which holds 0 and would otherwise make index 0 look
    // picked.
    return std::find(items.begin() + 1, items.begin() + 1 + count, index) != items.begin() + 1 + count;
}

bool Selection::add(int index) {
    if (count >= kSelectionCapacity || contains(index)) return false;
    // Room for element 0, the entries so far and the new one: with count 2 the size becomes 4 and
    // the index goes to items[3].
    items.resize(count + 2);
    items[++count] = index;
    return true;
}

bool Selection::remove(int index) {
    auto first = items.begin() + 1;
    auto last = first + count;
    auto it = std::find(first, last, index);
    if (it == last) return false;
    std::copy(it + 1, last, it);
    --count;
    items.resize(count + 1);
    return true;
}

void Selection::clear() {
    items.assign(1, 0);
    count = 0;
}

Model::Model() {
    GEN_MAT(*this);
    DISP_FLAG.fill(false);
    for (int i = 1; i <= 6; ++i) DISP_FLAG[i] = true;
    MESH_SIZE_INPUT = 100.0;
}

void clear_fibres(Model& m) {
    m.NFIB = 0;
    m.NCFIB = 0;
    m.SEL_MESH.clear();
}

namespace {

// Mesh nodes, triangles, fibres and both selections.
void clear_mesh_data(Model& m) {
    clear_fibres(m);
    m.NMESHNODE = 0;
    m.NSTEELNODE = 0;
    m.NKEYNODE = 0;
    m.NCONCNODE = 0;
    m.NGRIDNODE = 0;
    m.NSHELL = 0;
    m.SEL_BAR.clear();
}

}  // namespace

void CLEAR_MODEL(Model& m) {
    clear_mesh_data(m);
    m.CONC_POLY.NPOINT = 0;
    m.NREBARPOLY = 0;
    m.NSTEELSEC = 0;
    m.NOPENING = 0;
    m.NBAR = 0;
    m.TRANSVERSE = {};
    m.VIEW_SCALE = 1.0;
}

void CLEAR_MESH(Model& m) {
    clear_fibres(m);
    m.NSHELL = 0;
    m.SEL_BAR.clear();
}

void RESET_STEEL_SECTION(Model& m) {
    clear_mesh_data(m);
    m.NSTEELSEC = 0;
}

void resize_polygon(TPOLYSHAPE& poly, int n) {
    poly.NPOINT = n;
    poly.PT.assign(static_cast<size_t>(n) + 1, TPOS{});
}

}  // namespace nuv
