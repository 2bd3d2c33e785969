#pragma once
// Plain value records of the section store.

#include <optional>
#include <string>
#include <vector>

#include "model/steel_hardening.h"

namespace nuv {

struct TPOS {
    double X = 0.0;
    double Y = 0.0;
};

struct TBAR {
    double X = 0.0;
    double Y = 0.0;
    double DB = 0.0;
    int RS = 0;  // first text line of the bar's DXF entry (import scratch)
    int RE = 0;  // last text line of the bar's DXF entry
};

// Closed polygon; PT is used from 0 to NPOINT - 1 and holds one spare element.
struct TPOLYSHAPE {
    std::vector<TPOS> PT;
    int NPOINT = 0;
    double CX = 0.0;
    double CY = 0.0;
    double GAREA = 0.0;
};

// Material kinds of a fibre.
enum FibreKind : int {
    kCoreConcrete = 1,
    kStructuralSteel = 2,
    kRebar = 3,
    kCoverConcrete = 4,
};

// Fibre shapes.
enum FibreShape : int {
    kShapeBar = 2,
    kShapeTriangle = 3,
};

struct TFIB {
    double X = 0.0;
    double Y = 0.0;
    double X1 = 0.0;
    double Y1 = 0.0;
    double STRESS = 0.0;
    double EPS = 0.0;
    double AREA = 0.0;
    double DB = 0.0;
    int TY = 0;
    int MAT = 0;
    TPOS POS[5];  // corners 1..4 in the fibre frame; element 0 unused
    int SHAPE = 0;
    double E = 0.0;
    double FC = 0.0;
    double EPS_0 = 0.0;
    double FY1 = 0.0;
};

// Control point: where the analysis checks the strain limit.
struct TCFIB {
    double X = 0.0;
    double Y = 0.0;
    double EPS = 0.0;
};

struct TSHELL {
    double AX = 0.0, AY = 0.0, BX = 0.0, BY = 0.0, CX = 0.0, CY = 0.0;
    int P1 = 0, P2 = 0, P3 = 0;
    double OX = 0.0, OY = 0.0;
    bool USED = false;
    double AREA = 0.0;
    int MAT = 0;
    int MATTY = 0;
};

struct TNODE {
    double PX = 0.0;
    double PY = 0.0;
    bool USED = false;
};

struct TMAT {
    double FCU = 0.0;
    double EC = 0.0;
    double EPS_0 = 0.0;
    double FC = 0.0;
    std::string NAME;
    double EPS_CU = 0.0;
    double FY1 = 0.0;
    double FY = 0.0;
    double ES = 0.0;
    double RF = 0.0;
    int RV = 0, GV = 0, BV = 0;
    // Steel: the grade's own strain hardening; none takes the defaults of
    // its use (default_hardening).
    std::optional<SteelHardening> HARDENING;
};

// One load combination: P, MX, MY in kN and kN·m, P negative in compression.
// Its load fraction is a result, kept by the member check's outcome.
struct TFORCE {
    double P = 0.0;
    double MX = 0.0;
    double MY = 0.0;
    std::string COMB_NAME;
};

}  // namespace nuv
