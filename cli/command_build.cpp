/*
 * Builds a cross-section from a named builder and a numbered shape and writes it as section file
 * text. One table ties each builder to its shapes, default boxes and build function, and the help
 * text and the run both read it, so a builder added there shows up in both. A run starts from the
 * shape's defaults, lays the NAME=VALUE arguments over them and builds into a new or opened model.
 * Grades, transverse steel and extents follow in that order before the save.
 */
#include <functional>

#include "analysis_options.h"
#include "args.h"
#include "builders/composite_section.h"
#include "builders/opening_section.h"
#include "builders/steel_section.h"
#include "builders/typical_section.h"
#include "commands.h"
#include "grade_options.h"
#include "common/format.h"
#include "common/parse.h"
#include "model/section_file.h"
#include "model/section_extents.h"
#include "output.h"
#include "section_argument.h"
#include "transverse_options.h"

namespace nuv::cli {

namespace {

// One builder window: its shapes, their boxes with the window's defaults,
// and the build.
struct BuilderKind {
    std::string name;
    std::string what;
    // Shapes are numbered from 0, so the last valid one is shape_count - 1.
    int shape_count;
    std::function<const std::string&(int)> shape_name;
    std::function<BuilderInput(int)> defaults;
    std::function<void(Model&, int, const BuilderInput&)> build;
};

// The table is made on the first call and lives until the program ends, so the reference run_build
// keeps into it stays valid. The lambdas give builders with different input types one signature,
// by packing the shape number and the boxes into the braces each builder takes.
const std::vector<BuilderKind>& builder_kinds() {
    static const std::vector<BuilderKind> kinds = {
        {"typical", "reinforced-concrete sections; the section is replaced", kTypicalShapeCount, typical_shape_name,
         [](int k) { return typical_section_defaults(k).boxes; },
         [](Model& m, int k, const BuilderInput& boxes) { build_typical_section(m, {k, boxes}); }},
        {"steel", "a structural steel shape; it replaces the steel shape, the rest stays", kSteelShapeCount,
         steel_shape_name, [](int k) { return steel_section_defaults(k).boxes; },
         [](Model& m, int k, const BuilderInput& boxes) { build_steel_section(m, {k, boxes}); }},
        {"composite", "composite sections; they replace outline, core and bars (types 3 to 9 also the steel)",
         kCompositeTypeCount, composite_type_name, [](int k) { return composite_section_defaults(k).boxes; },
         [](Model& m, int k, const BuilderInput& boxes) { build_composite_section(m, {k, boxes}); }},
        {"opening", "an opening at X, Y; it replaces any opening, the rest stays", kOpeningShapeCount,
         opening_shape_name, [](int k) { return opening_defaults(k).boxes; },
         [](Model& m, int k, const BuilderInput& boxes) { build_opening(m, {k, boxes}); }},
    };
    return kinds;
}

std::string builder_names() {
    std::string known;
    for (const BuilderKind& kind : builder_kinds()) known += (known.empty() ? "" : "|") + kind.name;
    return known;
}

const BuilderKind& builder_kind(const std::string& name) {
    for (const BuilderKind& kind : builder_kinds())
        if (kind.name == name) return kind;
    throw UsageError("unknown builder '" + name + "' (known: " + builder_names() + ")");
}

// Sets the boxes named by NAME=VALUE arguments; the values are checked as
// numbers here so that a bad one is named.
void set_boxes(BuilderInput& boxes, const std::vector<std::string>& assignments) {
    for (const std::string& a : assignments) {
        const auto eq = a.find('=');
        // A '=' at position 0 leaves no name, so =600 is refused just like an argument without
        // '='. Only the first '=' splits: A=1=2 gives the name A and the value 1=2, which goes on
        // to the number check.
        if (eq == std::string::npos || eq == 0) throw UsageError("unexpected argument '" + a + "' (expected NAME=VALUE)");
        const std::string name = a.substr(0, eq);
        const std::string value = a.substr(eq + 1);
        if (!boxes.has(name)) throw UsageError("this shape has no parameter '" + name + "' (known: " + boxes.names() + ")");
        try {
            // Only the check matters here: the parsed number is dropped and the box is given the
            // text as typed.
            parse_double(value);
        } catch (const ConversionError& e) {
            throw ConversionError(boxes.label(name) + " (" + name + "): " + e.what());
        }
        boxes.set(name, value);
    }
}

std::string shapes_help() {
    std::string text;
    for (const BuilderKind& kind : builder_kinds()) {
        text += "\n" + kind.name + ": " + kind.what + "\n";
        for (int k = 0; k < kind.shape_count; ++k) {
            text += "  --shape " + format_int(k) + "  " + kind.shape_name(k) + "\n     ";
            // Defaults come from the same call that run_build makes, so the printed values are the
            // ones a run starts from.
            const BuilderInput boxes = kind.defaults(k);
            for (const BuilderBox& box : boxes.boxes()) text += " " + box.name + "=" + box.text;
            text += "\n";
        }
    }
    return text;
}

}  // namespace

std::string build_usage() {
    return "Usage: nuvsec build " + builder_names() + " [--shape K] [NAME=VALUE ...] [--into FILE.sec]\n"
           "                    [grade options] [-o OUT.sec]\n\n"
           "Runs a section builder with its window's defaults, overridden by NAME=VALUE\n"
           "pairs named by the parameter letters, and writes the section file (to\n"
           "standard output without -o). --into starts from an existing section file.\n" +
           std::string(kGradeOptionsHelp) + kTransverseOptionsHelp +
           "The shapes and their parameters with the defaults:\n" +
           shapes_help();
}

int run_build(CommandContext& ctx) {
    const OutputOptions options = take_output_option(ctx.args);
    const std::optional<int> shape = take_int_option(ctx.args, "--shape");
    const std::optional<std::string> into = take_option(ctx.args, "--into");
    const GradeOptions grades = take_grade_options(ctx.args);
    const std::optional<TransverseSteel> transverse = take_transverse_options(ctx.args);
    refuse_unknown_options(ctx.args);
    // What is left once the options are gone is the builder name and then the assignments;
    // set_boxes takes the whole remainder, so the name has to be removed before it runs.
    const BuilderKind& kind = builder_kind(take_positional(ctx.args, "BUILDER (" + builder_names() + ")"));

    const int k = shape.value_or(0);
    if (k < 0 || k >= kind.shape_count)
        throw UsageError("--shape must lie between 0 and " + format_int(kind.shape_count - 1));
    BuilderInput boxes = kind.defaults(k);
    // Done before --into is opened, so a bad assignment is reported without reading the section.
    set_boxes(boxes, ctx.args);

    Model m = into ? open_section_argument(ctx, *into) : Model{};
    kind.build(m, k, boxes);
    // Grades and transverse steel come after the build, so a choice on the command line has the
    // last word over the opened file and the builder.
    apply_grade_choices(m, grades.positions);
    if (transverse) m.TRANSVERSE = *transverse;
    // The extents depend on the geometry, so they are computed once the builder has changed it.
    CALC_SECTION_EXTENTS(m);
    emit_section_output(ctx, options, SAVE_NUV_SEC_DATA(m));
    report_section_warnings(ctx, m);
    return kExitOk;
}

}  // namespace nuv::cli
