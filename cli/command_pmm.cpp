/*
 * Computes the P-M-M surface of a section and writes its points as text or JSON, with an optional
 * picture. run_pmm takes the options, loads any combinations into the model, meshes and runs the
 * surface, and keeps it in ctx.results.pmm. For a picture, write_pmm_picture turns that surface
 * into a scene, derives a camera from the scene and draws it. The picture options depend on one
 * another, and take_pmm_picture_options checks this before the section is opened.
 */
#include "analysis/pmm_surface.h"
#include "analysis_options.h"
#include "args.h"
#include "commands.h"
#include "json_output.h"
#include "load_options.h"
#include "picture_options.h"
#include "reports/convergence_notes.h"
#include "reports/curve_text.h"
#include "reports/pmm_picture.h"
#include "section_argument.h"

namespace nuv::cli {

namespace {

// The window's view panel.
constexpr int kPanelWidth = 609, kPanelHeight = 521;

// What the picture needs beyond file and size. loads is empty unless --loads was given, and units
// matters only together with it.
struct PmmPictureOptions {
    PictureOptions picture;
    PmmPictureView view = PmmPictureView::Iso;
    std::optional<std::string> loads;  // --loads
    UnitSystem units = UnitSystem::NewtonMillimetre;
};

PmmPictureView picture_view(const std::string& text) {
    if (text == "xy") return PmmPictureView::XY;
    if (text == "xz") return PmmPictureView::XZ;
    if (text == "yz") return PmmPictureView::YZ;
    if (text == "iso") return PmmPictureView::Iso;
    throw UsageError("--view must be xy, xz, yz or iso, not '" + text + "'");
}

// Takes all the picture options before judging them, so that the result does not depend on their
// order on the command line. --view xy without --image is refused, and so is --image a.svg --units
// kN,m without --loads, since the units describe the load file only.
PmmPictureOptions take_pmm_picture_options(std::vector<std::string>& args) {
    PmmPictureOptions p;
    p.picture = take_picture_options(args, kPanelWidth, kPanelHeight);
    const std::optional<std::string> view = take_option(args, "--view");
    p.loads = take_option(args, "--loads");
    const std::optional<std::string> units = take_option(args, "--units");
    // The check comes before the values are converted, so a wrong --view without --image is
    // reported as needing --image, not as a bad view.
    if (!p.picture.file && (view || p.loads || units)) throw UsageError("--view, --loads and --units need --image");
    if (units && !p.loads) throw UsageError("--units needs --loads");
    if (units) p.units = unit_system(*units);
    if (view) p.view = picture_view(*view);
    return p;
}

void write_pmm_picture(const CommandContext& ctx, const PmmPictureOptions& p, const PmmSurface& surface,
                       const Model& m) {
    PmmScene scene;
    // The steps build on each other: nodes and then lines are added to the same scene, and the
    // camera is computed from the filled scene and the settings, so show_loads has to be set
    // before it.
    GEN_PMM_NODE(surface, m, scene);
    GEN_PMM_LINE(surface, scene);
    PmmDrawSettings settings;
    // Follows the option, not the model: combinations already stored in the section do not turn
    // the load points on.
    settings.show_loads = p.loads.has_value();
    const PmmCamera camera = pmm_picture_camera(p.view, scene, settings);
    write_picture(ctx, p.picture, [&](Canvas& canvas) { draw_pmm_picture(canvas, scene, camera, settings); });
}

}  // namespace

std::string pmm_usage() {
    return std::string("Usage: nuvsec pmm SECTION [analysis options] [-o FILE]\n"
                       "                  [--image F.svg|F.png|F.bmp [--view xy|xz|yz|iso] [--size WxH]\n"
                       "                   [--loads FILE|sample [--units N,mm|kN,m]]]\n\n"
                       "Meshes the section and prints its PMM surface (\"PMM_CURVE_DATA\"): the\n"
                       "P-M curves at 0, 30, 60, 90, 120 and 150 degrees, each point as P, MX, MY.\n\n") +
           "  --image F       also draws the surface as the \"Gen PMM Surface\" window does,\n"
           "                  its axes named with their units, and saves it:\n" +
           picture_help(kPanelWidth, kPanelHeight) +
           "  --view V        looking at the MX-MY plane (xy), the MX-P plane (xz), the\n"
           "                  MY-P plane (yz), or obliquely (iso, the default)\n"
           "  --loads L       load combinations shown as points: a CSV file or \"sample\"\n"
           "  --units U       unit system of the load file: N,mm (default) or kN,m\n" + kJsonHelp +
           kAnalysisOptionsHelp + kSectionHelp;
}

int run_pmm(CommandContext& ctx) {
    const OutputOptions options = take_output_option(ctx.args);
    const AnalysisOptions analysis = take_analysis_options(ctx.args);
    const PmmPictureOptions picture = take_pmm_picture_options(ctx.args);
    const bool json = take_flag(ctx.args, "--json");
    const std::string section = take_section_argument(ctx.args);
    Model m = open_section_argument(ctx, section);
    RecordingMessages messages;
    // The combinations have to be in m before write_pmm_picture builds its scene from the model.
    // Their messages join those of the analysis in one list.
    if (picture.loads) import_loads(m, *picture.loads, picture.units, messages);

    AnalysisWorkingSet ws = prepare_analysis(m, analysis, messages, ctx.progress);
    ctx.results.pmm = run_pmm_surface(m, ws, messages, ctx.progress);
    const PmmSurface& surface = finite_curve(*ctx.results.pmm);
    if (picture.picture.file) write_pmm_picture(ctx, picture, surface, m);
    const std::vector<std::string> unconverged = unconverged_surface_lines(surface);
    if (json) {
        Json doc = json_document(ctx, section, m, analysis);
        doc["mesh"] = mesh_json(m);
        doc["pmm"] = pmm_json(surface);
        emit_json(ctx, options, doc, messages, unconverged);
    } else {
        emit_result(ctx, options, GEN_PM_CURVE_TEXT(surface), messages, unconverged);
    }
    return kExitOk;
}

}  // namespace nuv::cli
