#pragma once
// The composite section builder: ten ready-made reinforced-concrete,
// steel-reinforced concrete and concrete-filled tube sections.
//
// The input record holds the captured boxes of the "Build Composite Section"
// window that the type uses, named by their letters: B "Sec Width", H "Sec
// Height", c "Cover Thk", s "Spacer"; the bar grid LX, NX, DX ("X-Dir
// Rebar": "Layer", "Num", "Dia"), LY, NY, DY ("Y-Dir Rebar"), NC, DC
// ("Corner Rebar"); steel section 1 W1, H1, T1, t1 ("Sec Width", "Sec
// Height", "Flange Thick", "Web Thick") and steel section 2 W2, H2, T2, t2.
// The filled tubes (types 6 and 7) also take c, the offset of the core
// polyline of their concrete.
//
// Every box is read and checked before the model changes (ConversionError,
// or BuilderInputError naming the box). Then the outline, the one core
// polyline and the bars are replaced and, for types 3 to 9, the steel
// polygon; openings stay, and so does an earlier steel polygon for types 0
// to 2. The bar selection is emptied with the bars it pointed at. Centroids
// and steel areas follow (CALC_POLY_CENTER_POINT, CALC_STEEL_SECTION_AREA);
// the caller fits the view (CALC_POLY_ZONE) and redraws afterwards.

#include <string>

#include "builders/builder_input.h"
#include "model/model.h"

namespace nuv {

constexpr int kCompositeTypeCount = 10;

enum CompositeType : int {
    kRectRcColumn = 0,
    kCircRcColumn = 1,
    kRectRcBeam = 2,
    kRectSrcColumn = 3,
    kCircSrcColumn = 4,
    kRectSrcBeam = 5,
    kRectCft = 6,
    kCircCft = 7,
    kRectSrcTube = 8,
    kCircSrcTube = 9,
};

// Item text of type k (0..9) in the "Type" list.
const std::string& composite_type_name(int k);

struct CompositeSectionInput {
    int type = kRectRcColumn;
    BuilderInput boxes;
};

// The boxes type k (0..9) uses, holding their default texts.
CompositeSectionInput composite_section_defaults(int type = kRectRcColumn);

void build_composite_section(Model& m, const CompositeSectionInput& input);

}  // namespace nuv
