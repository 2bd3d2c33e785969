// The command table of the main window: what each panel button and tool
// button does, and which control every other control runs.

#include <QCoreApplication>
#include <QTabWidget>

#include "exchange/xtract_file.h"
#include "model/properties.h"
#include "model/rebar_edits.h"
#include "model/rebar_tools.h"
#include "ui/command_panel.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/object_names.h"
#include "view/pointer_tools.h"
#include "view/view_transform.h"

namespace nuv {

// Fills commands_ with closures keyed by control name; nothing runs until run() looks a name up.
// An entry opens a window, forwards to another control, or works on model_ itself and redraws,
// since a change to the model does not repaint the view. Forwarded names are looked up only when
// the command runs, so a target may be entered by another register function, in any order, but
// must be in the table by then.
void MainWindow::register_commands() {
    using namespace names;
    // The closure keeps the pointer, not a copy of the text, so pass only names that live as long
    // as the table. The inner run() is nested in the outer one, so note_command opens no second
    // undo step and the target's caption replaces the outer one.
    auto runs = [this](const char* control) { return [this, control] { run(control); }; };
    auto shows = [this](const char* form) { return [this, form] { show_window(form); }; };
    auto& c = commands_;

    // "Section" tab.
    c[kBuildTypicalButton] = shows(kTypicalSectionWindow);
    c[kBuildSteelButton] = shows(kSteelSectionWindow);
    c[kBuildOpeningButton] = shows(kOpeningWindow);
    c[kAnalysisButton] = shows(kAnalysisWindow);
    c[kDeleteSectionButton] = [this] {
        // A No returns before anything is touched. Unlike New Section, a Yes leaves saved_ and the
        // recovery file alone.
        if (!dialogs_.ask_yes_no("Are You Sure to delete Section??")) return;
        CLEAR_MODEL(model_);
        redraw();
    };
    c[kDeleteMeshButton] = [this] {
        // Asks nothing first, unlike the section and steel deletes.
        CLEAR_MESH(model_);
        fit_view();
        redraw();
    };
    c[kDeleteSteelButton] = [this] {
        if (!dialogs_.ask_yes_no("Are You Sure to delete Steel Section??")) return;
        RESET_STEEL_SECTION(model_);
        redraw();
    };

    // "Rebar" tab.
    c[kSelectRebarsButton] = [this] {
        set_mode(kModeSelectRebars, "Select Rebars");
        // Each press starts from an empty selection; earlier picks are not added to.
        model_.SEL_BAR.clear();
        redraw();
    };
    c[kAssignRebarButton] = [this] {
        if (model_.SEL_BAR.count != 0) show_window(kRebarDiameterWindow);
    };
    c[kDeleteRebarsButton] = [this] {
        if (model_.SEL_BAR.count == 0) return;
        DELETE_REBARS(model_);
        redraw();
    };
    c[kAddRebarButton] = [this] { set_mode(kModeAddRebar, QString()); };
    c[kAddLineRebarsButton] = [this] {
        // Needs exactly two selected bars: with 1 or 3 the command ends silently.
        if (model_.SEL_BAR.count == 2) show_window(kLineRebarsWindow);
    };
    c[kMoveRebarsButton] = shows(kMoveRebarsWindow);
    c[kAlignXButton] = [this] {
        if (model_.SEL_BAR.count == 0) return;
        align_rebars_x(model_);
        redraw();
    };
    c[kAlignYButton] = [this] {
        if (model_.SEL_BAR.count == 0) return;
        align_rebars_y(model_);
        redraw();
    };
    c[kAlignDirButton] = [this] {
        // One or two selected bars leave the section as it is; the X and Y alignments accept a
        // single bar.
        if (model_.SEL_BAR.count < 3) return;
        align_rebars_dir(model_);
        redraw();
    };

    // "Mesh" tab.
    c[kSelectMeshesButton] = [this] {
        set_mode(kModeSelectMeshes, "Select Meshes");
        model_.SEL_MESH.clear();
        redraw();
    };
    c[kAssignMeshTypeButton] = [this] {
        if (model_.SEL_MESH.count != 0) show_window(kMeshTypeWindow);
    };
    c[kAssignMeshMaterialButton] = shows(kMeshMaterialWindow);

    // Tool bar.
    c[kXtractTool] = [this] {
        // Must come before the export, which would otherwise write fibres of the section as it was
        // before its last change. An up-to-date mesh is left alone.
        mesh_current(messages_);
        EXPORT_XTARCT_FILE(model_, dialogs_);
    };
    c[kBuildCompositeTool] = shows(kCompositeSectionWindow);
    c[kGeneralSettingTool] = shows(kGeneralSettingWindow);
    c[kMaterialTool] = shows(kMaterialWindow);
    c[kPrinterSettingTool] = shows(kPrinterSettingWindow);
    c[kMoveViewTool] = [this] { set_mode(kModeMoveView, "Move View"); };
    c[kZoomFitTool] = [this] {
        CALC_STEEL_SECTION_AREA(model_);
        fit_view();
        redraw();
    };
    c[kZoomInTool] = [this] {
        // The zoom is kept in model_. Calling fit_view here would override it.
        zoom_in(model_);
        redraw();
    };
    c[kZoomOutTool] = [this] {
        zoom_out(model_);
        redraw();
    };
    c[kRedrawTool] = [this] { redraw(); };
    c[kDisplaySettingTool] = shows(kDisplaySettingWindow);
    // Tool buttons forward to the panel button, so both share its questions and selection checks.
    c[kBuildTypicalTool] = runs(kBuildTypicalButton);
    c[kBuildSteelTool] = runs(kBuildSteelButton);
    c[kMeshTool] = runs(kMeshButton);
    c[kBuildOpeningTool] = runs(kBuildOpeningButton);
    c[kDeleteSectionTool] = runs(kDeleteSectionButton);
    c[kDeleteSteelTool] = runs(kDeleteSteelButton);
    c[kDeleteMeshTool] = runs(kDeleteMeshButton);
    c[kCadGroupAlignDirTool] = runs(kAlignDirButton);
    c[kExportDxfTool] = runs(kExportDxfButton);
    c[kImportDxfTool] = runs(kImportDxfButton);
    c[kOpenSeesTool] = shows(kOpenSeesWindow);
    c[kAnalysisTool] = runs(kAnalysisButton);
    c[kMomentCurvatureTool] = shows(kMomentCurvatureWindow);
    c[kPmmSurfaceTool] = shows(kPmmSurfaceWindow);
    c[kLoadTool] = shows(kLoadWindow);
    c[kExportDataTool] = shows(kExportDataWindow);
    c[kSelectRebarsTool] = runs(kSelectRebarsButton);
    c[kAddRebarTool] = runs(kAddRebarButton);
    c[kAddLineRebarsTool] = runs(kAddLineRebarsButton);
    c[kAssignRebarTool] = runs(kAssignRebarButton);
    c[kDeleteRebarsTool] = runs(kDeleteRebarsButton);
    c[kMoveRebarsTool] = runs(kMoveRebarsButton);
    c[kAlignXTool] = runs(kAlignXButton);
    c[kAlignYTool] = runs(kAlignYButton);
    c[kAlignDirTool] = runs(kAlignDirButton);

    // Menu items whose action depends on the active tab, and the About box.
    c[kSelectFibersItem] = [this] { run(panel_->mesh_tab_active() ? kSelectMeshesButton : kSelectRebarsButton); };
    // The active tab is read at each run, not at registration. The target's own check still
    // applies: on the mesh tab with no mesh selected, nothing opens.
    c[kAssignPropertiesItem] = [this] { run(panel_->mesh_tab_active() ? kAssignMeshTypeButton : kAssignRebarButton); };
    c[kAboutItem] = shows(kAboutWindow);
    c[kHelpItem] = [this] { show_users_guide(this, QCoreApplication::applicationDirPath(), dialogs_); };
    // Goes through closeEvent, as closing the window by its frame does.
    c[kCloseItem] = [this] { close(); };

}

}  // namespace nuv
