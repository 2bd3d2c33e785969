#pragma once
// The PMM surface as a scene for the 3-D view: the surface nodes as rings of
// twelve per level and the lines between them, the reference frame, and the
// load combinations as points.

#include <array>
#include <vector>

#include "analysis/pmm_surface.h"
#include "model/model.h"

namespace nuv {

namespace pmm {

// A point of the surface view: X = MX, Y = MY (kN·m), Z = axial force (kN,
// compression positive). DX, DY are not used.
struct TPMMNODE {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    int DX = 0;
    int DY = 0;
};

// Colour codes of a line.
enum LineCode : int { kRingSegment = 1, kClosingRingSegment = 2, kMeridianSegment = 3, kReferenceFrame = 4 };

struct TFRAME {
    int I = 0;  // node numbers, 1-based
    int J = 0;
    int CL = 0;
};

struct TMyColor {
    unsigned char R = 0, G = 0, B = 0;
};

}  // namespace pmm

// What "Draw" builds from the surface and the load combinations.
struct PmmScene {
    std::vector<pmm::TPMMNODE> PMM_NODE;  // used from 1
    int NPMMNODE = 0;
    std::vector<pmm::TFRAME> PMM_LINE;  // used from 1
    int NPMMLINE = 0;
    std::vector<pmm::TPMMNODE> LOAD_NODE;  // used from 1
    int NLOADNODE = 0;
    std::array<pmm::TPMMNODE, 31> FRAME_NODE{};   // 1..30
    std::array<pmm::TFRAME, 16> FRAME_LINE{};  // 1..15
    double PMM_XMAX = 0.0, PMM_XMIN = 0.0, PMM_YMAX = 0.0, PMM_YMIN = 0.0, PMM_ZMAX = 0.0, PMM_ZMIN = 0.0;
    double AUTO_SCALE_X = 0.0, AUTO_SCALE_Y = 0.0, AUTO_SCALE_Z = 0.0;
};

// Surface nodes (twelve per level k = 0..n: the first-half points k + 1 of
// the six curves, then their second-half partners 2n + 2 − k), extents,
// per-axis factors (1 for an axis without extent), load points (MX, MY, −P) and the reference frame.
// Refuses (AnalysisRefused) a surface that was never run.
void GEN_PMM_NODE(const PmmSurface& surface, const Model& m, PmmScene& scene);

// Ring segments of every level (the twelfth closes the ring) and meridians
// between consecutive levels.
void GEN_PMM_LINE(const PmmSurface& surface, PmmScene& scene);

}  // namespace nuv
