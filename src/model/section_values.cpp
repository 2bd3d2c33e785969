/*
 * Checks bar diameters and material entries and throws ImpossibleValue with a message naming the
 * wrong value. The whole-model check runs through the bars and then the three material tables, and
 * stops at the first failure. It uses the same single-value checks that are open to other callers,
 * adding the key and index in front of their text.
 */
#include "model/section_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

#include "common/format.h"

namespace nuv {

namespace {

// The finite test is needed because infinity is also greater than 0.
bool positive(double v) { return std::isfinite(v) && v > 0.0; }

// An entry a count line made room for but no line filled: it keeps the
// defaults and reaches no fibre unless a grade choice names it.
bool unset(const TMAT& mat) {
    // RF and the colours are not looked at, so an entry with only those set still counts as unset.
    return mat.NAME.empty() && mat.EC == 0.0 && mat.FC == 0.0 && mat.EPS_0 == 0.0 && mat.EPS_CU == 0.0 &&
           mat.ES == 0.0 && mat.FY == 0.0;
}

void refuse_table(const Model& m, MaterialTable table, const char* key, std::initializer_list<int> chosen) {
    const std::vector<TMAT>& entries = material_table(m, table);
    // The entries are 1-based, so a vector of 3 holds entries 1 and 2 at most. An empty vector
    // gives -1 and the loop does not run.
    const int count = std::min(material_count(m, table), static_cast<int>(entries.size()) - 1);
    for (int i = 1; i <= count; ++i) {
        const TMAT& mat = entries[static_cast<size_t>(i)];
        // An unset entry that a grade choice names is not skipped; it then fails on its first zero
        // field, EC or ES.
        if (unset(mat) && std::find(chosen.begin(), chosen.end(), i) == chosen.end()) continue;
        if (const std::optional<MaterialField> bad = impossible_material_field(mat, table))
            throw ImpossibleValue(std::string(key) + " " + format_int(i) + " (" + mat.NAME + "): " +
                                  not_positive_text(bad->key, bad->value));
    }
}

}  // namespace

std::string value_text(double value) {
    // The shortest form of a double fits well within 64 characters, so the error code needs no
    // test.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<double> section_span(const Model& m) {
    bool any = false;
    double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
    const auto take = [&](const TPOLYSHAPE& poly) {
        // Stops before the spare element NPOINT, and at the end of the vector if that is shorter.
        for (int i = 0; i < poly.NPOINT && i < static_cast<int>(poly.PT.size()); ++i) {
            const TPOS& p = poly.PT[static_cast<size_t>(i)];
            // The first vertex sets the box by itself. Starting from 0 would make an outline from
            // X = 1000 to 1300 seem 1300 wide instead of 300.
            xmin = any ? std::min(xmin, p.X) : p.X;
            xmax = any ? std::max(xmax, p.X) : p.X;
            ymin = any ? std::min(ymin, p.Y) : p.Y;
            ymax = any ? std::max(ymax, p.Y) : p.Y;
            any = true;
        }
    };
    take(m.CONC_POLY);
    for (int k = 1; k <= m.NSTEELSEC && k < static_cast<int>(m.STEEL_SEC.size()); ++k) take(m.STEEL_SEC[k]);
    if (!any) return std::nullopt;
    return std::max(xmax - xmin, ymax - ymin);
}

// EPS_CU has no test of its own: it and any unknown key get the last caption.
std::string material_box_caption(MaterialTable table, const std::string& key) {
    const bool steel = table == MaterialTable::Steel;
    if (key == "EC" || key == "ES") return "Elastic Mudulus E (MPa)";
    if (key == "FC" || key == "FY") return steel ? "Yield Stress Fy(MPa)" : "Yield Stress Fc(MPa)";
    if (key == "EPS_0") return "Yield Strain eps_0";
    if (key == "RF") return "ay Reduct. Factor";
    return "Ultimate Strain eps_cu";
}

std::string not_positive_text(const std::string& what, double value) {
    return what + " must be a finite number greater than 0, not " + value_text(value);
}

void check_bar_diameter(const Model& m, double db, const std::string& what) {
    // Must come before the span test, since a NaN compares false with the span and would pass it.
    // A diameter equal to the span is accepted, and without a span only this test applies.
    if (!positive(db)) throw ImpossibleValue(not_positive_text(what, db));
    const std::optional<double> span = section_span(m);
    if (span && db > *span)
        throw ImpossibleValue(what + " " + value_text(db) + " is larger than the section (" + value_text(*span) +
                              " mm across)");
}

// The array order decides which field is reported when several are bad. The keys are string
// literals, so the returned pointer stays valid.
std::optional<MaterialField> impossible_material_field(const TMAT& mat, MaterialTable table) {
    const MaterialField steel[] = {{"ES", mat.ES}, {"FY", mat.FY}, {"RF", mat.RF}};
    const MaterialField concrete[] = {{"EC", mat.EC}, {"FC", mat.FC}, {"EPS_0", mat.EPS_0}, {"EPS_CU", mat.EPS_CU}};
    if (table == MaterialTable::Steel) {
        for (const MaterialField& f : steel)
            if (!positive(f.value)) return f;
    } else {
        for (const MaterialField& f : concrete)
            if (!positive(f.value)) return f;
    }
    return std::nullopt;
}

void refuse_impossible_values(const Model& m) {
    for (int i = 1; i <= m.NBAR && i < static_cast<int>(m.BAR.size()); ++i) {
        try {
            // The thrown text does not say which bar it is about, so it is caught and thrown again
            // with the index: "BAR 3: the diameter must be a finite number greater than 0, not
            // -5".
            check_bar_diameter(m, m.BAR[static_cast<size_t>(i)].DB, "the diameter");
        } catch (const ImpossibleValue& e) {
            throw ImpossibleValue("BAR " + format_int(i) + ": " + e.what());
        }
    }
    // Grade choices count from 0 and table entries from 1, hence the + 1: USE_CONC = 0 names entry
    // 1. The steel table gets two choices, one for bars and one for shapes.
    refuse_table(m, MaterialTable::CoreConcrete, "CONCMAT", {m.USE_CONC + 1});
    refuse_table(m, MaterialTable::CoverConcrete, "COVERMAT", {m.USE_COVER + 1});
    refuse_table(m, MaterialTable::Steel, "STEELMAT", {m.USE_REBAR + 1, m.USE_STEEL + 1});
}

}  // namespace nuv
