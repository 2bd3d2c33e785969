// The command table of the main window: what each panel button and tool
// button does, and which control every other control runs.

#include <QTabWidget>

#include "view/pointer_tools.h"
#include "model/properties.h"
#include "model/rebar_tools.h"
#include "view/view_transform.h"
#include "ui/command_panel.h"
#include "ui/main_window.h"

namespace nuv {

void MainWindow::register_commands() {
    auto runs = [this](const char* control) { return [this, control] { run(control); }; };
    auto shows = [this](const char* form) { return [this, form] { show_window(form); }; };
    auto& c = commands_;

    // "Section" tab.
    c["SpeedButton1"] = shows("Form2");
    c["SpeedButton4"] = shows("Form13");
    c["SpeedButton20"] = shows("Form20");
    c["SpeedButton2"] = shows("Form3");
    c["SpeedButton5"] = [this] {
        if (!dialogs_.ask_yes_no("Are You Sure to delete Section??")) return;
        CLEAR_MODEL(model_);
        redraw();
    };
    c["SpeedButton6"] = [this] {
        CLEAR_MESH(model_);
        fit_view();
        redraw();
    };
    c["SpeedButton7"] = [this] {
        if (!dialogs_.ask_yes_no("Are You Sure to delete Steel Section??")) return;
        RESET_STEEL_SECTION(model_);
        redraw();
    };

    // "Rebar" tab.
    c["SpeedButton8"] = [this] {
        set_mode(kModeSelectRebars, "Select Rebars");
        model_.SEL_BAR.clear();
        redraw();
    };
    c["SpeedButton9"] = [this] {
        if (model_.SEL_BAR.count != 0) show_window("Form6");
    };
    c["SpeedButton10"] = [this] {
        if (model_.SEL_BAR.count == 0) return;
        DELETE_REBARS(model_);
        redraw();
    };
    c["SpeedButton11"] = [this] { set_mode(kModeAddRebar, QString()); };
    c["SpeedButton16"] = [this] {
        if (model_.SEL_BAR.count == 2) show_window("Form11");
    };
    c["SpeedButton15"] = shows("Form7");

    // "Mesh" tab.
    c["SpeedButton21"] = [this] {
        set_mode(kModeSelectMeshes, "Select Meshes");
        model_.SEL_MESH.clear();
        redraw();
    };
    c["SpeedButton22"] = [this] {
        if (model_.SEL_MESH.count != 0) show_window("Form22");
    };
    c["SpeedButton23"] = shows("Form23");

    // Tool bar.
    c["ToolButton42"] = shows("Form18");
    c["ToolButton6"] = shows("Form8");
    c["ToolButton17"] = shows("Form4");
    c["ToolButton12"] = shows("Form10");
    c["ToolButton16"] = [this] { set_mode(kModeMoveView, "Move View"); };
    c["ToolButton7"] = [this] {
        CALC_STEEL_SECTION_AREA(model_);
        fit_view();
        redraw();
    };
    c["ToolButton9"] = [this] {
        zoom_in(model_);
        redraw();
    };
    c["ToolButton10"] = [this] {
        zoom_out(model_);
        redraw();
    };
    c["ToolButton11"] = [this] { redraw(); };
    c["ToolButton15"] = shows("Form5");
    c["ToolButton13"] = runs("SpeedButton1");
    c["ToolButton24"] = runs("SpeedButton4");
    c["ToolButton20"] = runs("SpeedButton3");
    c["ToolButton43"] = runs("SpeedButton20");
    c["ToolButton18"] = runs("SpeedButton5");
    c["ToolButton21"] = runs("SpeedButton7");
    c["ToolButton23"] = runs("SpeedButton6");
    c["ToolButton14"] = runs("SpeedButton14");
    c["ToolButton37"] = runs("SpeedButton19");
    c["ToolButton38"] = runs("SpeedButton18");
    c["ToolButton44"] = shows("Form21");
    c["ToolButton25"] = runs("SpeedButton2");
    c["ToolButton39"] = shows("Form16");
    c["ToolButton40"] = shows("Form17");
    c["ToolButton8"] = shows("Form9");
    c["ToolButton34"] = shows("Form14");
    c["ToolButton33"] = runs("SpeedButton8");
    c["ToolButton27"] = runs("SpeedButton11");
    c["ToolButton36"] = runs("SpeedButton16");
    c["ToolButton31"] = runs("SpeedButton9");
    c["ToolButton32"] = runs("SpeedButton10");
    c["ToolButton35"] = runs("SpeedButton15");
    c["ToolButton29"] = runs("SpeedButton12");
    c["ToolButton30"] = runs("SpeedButton13");
    c["ToolButton28"] = runs("SpeedButton14");

    // Menu items whose action depends on the active tab, and the About box.
    c["SelectFibers1"] = [this] { run(panel_->mesh_tab_active() ? "SpeedButton21" : "SpeedButton8"); };
    c["AssignRebarProperties1"] = [this] { run(panel_->mesh_tab_active() ? "SpeedButton22" : "SpeedButton9"); };
    c["AboutNUVSection1"] = shows("Form12");
}

}  // namespace nuv
