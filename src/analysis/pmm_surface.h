#pragma once
// The PMM interaction surface as data: six P-M curves 30° apart, their nodes
// as rings of twelve per level and the lines between them, the reference
// frame, and the load combinations as points. The 3-D view draws these.

#include <array>
#include <vector>

#include "analysis/working_set.h"
#include "model/model.h"
#include "platform/messages.h"

namespace nuv {

namespace pmm {

// A point of the surface view: X = MX, Y = MY (kN·m), Z = axial force (kN,
// compression positive). DX, DY are not used.
struct TNODE {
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

// Rows 0..5 hold PM_P, PM_MX, PM_MY of the P-M run at 30·m degrees, entries
// 1..2n + 2; row 6 and entry 0 stay 0.
struct PmmSurface {
    int n = 0;  // PM_STEPS of the run
    std::array<std::vector<double>, 7> PMM_P, PMM_MX, PMM_MY;

    int point_count() const { return n > 0 ? 2 * n + 2 : 0; }
};

// "Run": SEC_KIND from the outline, then the six P-M runs (the fibre
// materials are not refreshed). Refusals as RUN_PM_CURVE_ANALYSIS.
PmmSurface run_pmm_surface(Model& m, AnalysisWorkingSet& ws, Messages& msgs);

// What "Draw" builds from the surface and the load combinations.
struct PmmScene {
    std::vector<pmm::TNODE> PMM_NODE;  // used from 1
    int NPMMNODE = 0;
    std::vector<pmm::TFRAME> PMM_LINE;  // used from 1
    int NPMMLINE = 0;
    std::vector<pmm::TNODE> LOAD_NODE;  // used from 1
    int NLOADNODE = 0;
    std::array<pmm::TNODE, 31> FRAME_NODE{};   // 1..30
    std::array<pmm::TFRAME, 16> FRAME_LINE{};  // 1..15
    double PMM_XMAX = 0.0, PMM_XMIN = 0.0, PMM_YMAX = 0.0, PMM_YMIN = 0.0, PMM_ZMAX = 0.0, PMM_ZMIN = 0.0;
    double AUTO_SCALE_X = 0.0, AUTO_SCALE_Y = 0.0, AUTO_SCALE_Z = 0.0;
};

// Surface nodes (twelve per level k = 0..n: the first-half points k + 1 of
// the six curves, then their second-half partners 2n + 2 − k), extents,
// per-axis factors, load points (MX, MY, −P) and the reference frame.
// Refuses (AnalysisRefused) a surface that was never run.
void GEN_PMM_NODE(const PmmSurface& surface, const Model& m, PmmScene& scene);

// Ring segments of every level (the twelfth closes the ring) and meridians
// between consecutive levels.
void GEN_PMM_LINE(const PmmSurface& surface, PmmScene& scene);

}  // namespace nuv
