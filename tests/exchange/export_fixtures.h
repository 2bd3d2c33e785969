#pragma once
// Meshed sections for the export tests.

#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "mesh/mesh_fixtures.h"
#include "mesh/mesh_section.h"
#include "model/model.h"
#include "platform/messages.h"

namespace nuv::test {

// The default Rectangle Column at the default mesh size (100).
inline Model meshed_default_column() {
    Model m;
    build_default_rectangle_column(m);
    NullMessages quiet;
    mesh_section(m, read_mesh_size("100"), quiet);
    return m;
}

// Every fibre kind, steel and an opening off the centre, so that the first
// moments about the fibre origin are not zero.
inline Model meshed_composite() {
    Model m;
    build_default_rectangle_column(m);
    add_steel(m, i_shape(300, 200, 20, 12, 150, 100));
    add_opening(m, rectangle4(120, 100, -200, -250));
    NullMessages quiet;
    mesh_section(m, read_mesh_size("60"), quiet);
    return m;
}

}  // namespace nuv::test
