// Builds that give a section no file or analysis can hold are refused before
// the model changes. The rows with bars came from fuzzing builder boxes: a
// finite but huge diameter made a bar fibre of infinite area.

#include "builders/finite_section.h"

#include <gtest/gtest.h>

#include <functional>

#include "builders/composite_section.h"
#include "builders/model_snapshot.h"
#include "builders/typical_section.h"
#include "model/section_values.h"

namespace nuv {
namespace {

struct HugeBuild {
    const char* what;
    std::function<void(Model&)> build;
};

TypicalSectionInput column_with(std::initializer_list<std::pair<const char*, const char*>> boxes) {
    TypicalSectionInput in = typical_section_defaults(kRectangleColumn);
    for (const auto& [name, text] : boxes) in.boxes.set(name, text);
    return in;
}

TEST(FiniteSectionTest, HugeBarsAreRefusedAndChangeNothing) {
    const std::vector<HugeBuild> cases = {
        {"corner bundle of 6.06e307 mm",
         [](Model& m) { build_typical_section(m, column_with({{"phi3", "6.062808219535681e+307"}})); }},
        {"twelve bars of 1e154 mm: each area finite, their sum not",
         [](Model& m) {
             build_typical_section(m, column_with({{"phi1", "1e154"}, {"phi2", "1e154"}, {"phi3", "1e154"}}));
         }},
        {"composite corner bars of 1e200 mm",
         [](Model& m) {
             CompositeSectionInput in = composite_section_defaults(kRectRcColumn);
             in.boxes.set("DC", "1e200");
             build_composite_section(m, in);
         }},
    };
    Model m;
    build_default_rectangle_column(m);
    const std::string before = testing::snapshot(m);
    for (const HugeBuild& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(c.build(m), BuilderInputError);
        EXPECT_EQ(testing::snapshot(m), before);
    }
}

TEST(FiniteSectionTest, LargeBarsWhoseAreasSumToAFiniteNumberAreFinite) {
    Model m;
    build_default_rectangle_column(m);
    m.BAR[m.NBAR].DB = 1e100;
    EXPECT_TRUE(section_is_finite(m));
    // Finite, but wider than any section: the builder refuses it all the same.
    EXPECT_THROW(build_typical_section(m, column_with({{"phi3", "1e100"}})), ImpossibleValue);
}

}  // namespace
}  // namespace nuv
