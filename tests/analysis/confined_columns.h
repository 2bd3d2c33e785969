#pragma once
// The two confined columns of the law and curve tests, built as a user
// would: C40 concrete (f'co = 0.8 × 40 = 32 MPa), 25 mm bars 35 or 40 mm
// from the faces.

#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "mesh/mesh_section.h"
#include "model/model.h"

namespace nuv::test {

constexpr int kC40 = 4;  // position of C40 in the concrete lists

inline Model meshed(Model m, const char* mesh_size) {
    m.USE_CONC = kC40;
    m.USE_COVER = kC40;
    NullMessages quiet;
    mesh_section(m, read_mesh_size(mesh_size), quiet);
    return m;
}

// D 800, twelve 25 mm bars on a 730 mm circle; a 12 mm spiral at 75 mm,
// fyh 500 MPa.
inline Model spiral_column(const char* mesh_size = "25") {
    Model m;
    build_typical_section(m, typical_section_defaults(kCircularColumn));
    m.TRANSVERSE = {TransverseKind::kSpirals, 12.0, 75.0, 500.0};
    return meshed(m, mesh_size);
}

// 600 × 600, d1 40, twelve 25 mm bars (four a face); 10 mm hoops at 100 mm
// with four legs each way, one on every bar, fyh 500 MPa.
inline Model hooped_column(const char* mesh_size = "25") {
    Model m;
    TypicalSectionInput in = typical_section_defaults(kRectangleColumn);
    in.boxes.set("B", "600");
    in.boxes.set("H", "600");
    in.boxes.set("d1", "40");
    build_typical_section(m, in);
    m.TRANSVERSE = {TransverseKind::kHoops, 10.0, 100.0, 500.0, 4, 4};
    return meshed(m, mesh_size);
}

}  // namespace nuv::test
