// The commands that replace the section or its fibres as a whole: New, Open
// and Save Section, and "Fiber Section Mesh".

#include <QProgressDialog>

#include "mesh/mesh_area_check.h"
#include "mesh/mesh_section.h"
#include "model/properties.h"
#include "ui/command_panel.h"
#include "ui/form_parts.h"
#include "ui/main_window.h"
#include "ui/object_names.h"
#include "ui/section_view.h"

namespace nuv {

namespace {
// Quick meshes finish before the progress dialog would show.
constexpr int kProgressDelayMs = 400;
}  // namespace

void MainWindow::register_file_commands() {
    // Unsaved changes are asked about instead of the confirmation, so that
    // one command asks one question.
    commands_[names::kNewSectionTool] = [this] {
        if (saved_.changed(model_) ? !may_replace_section()
                                   : !dialogs_.ask_yes_no("Are You Sure to clear the Section??"))
            return;
        CLEAR_MODEL(model_);
        saved_.mark_new(model_);
        remove_recovery_file();
        redraw();
    };
    // The reason a file cannot be read or is refused is shown when the
    // command ends.
    commands_[names::kOpenSectionTool] = [this] {
        if (!may_replace_section()) return;
        const auto path = dialogs_.open_file_name(kSectionFilter);
        if (path) read_section_from(*path);
    };
    commands_[names::kSaveSectionTool] = [this] {
        const auto path = dialogs_.save_file_name(kSectionFilter);
        if (path) save_section_to(*path);
    };
    commands_[names::kMeshButton] = [this] {
        // Fine meshes take seconds: they show how far they are and can be
        // stopped, keeping the previous mesh.
        QProgressDialog progress("Meshing the section...", "Cancel", 0, 100, this);
        progress.setObjectName(names::kMeshProgressDialog);
        progress.setWindowTitle("Fiber Section Mesh");
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(kProgressDelayMs);
        progress.setMinimumWidth(title_room(&progress));
        mesh_section(model_, model_.MESH_SIZE_TEXT, messages_, [&progress](int percent) {
            progress.setValue(percent);  // a modal dialog takes the clicks here
            return !progress.wasCanceled();
        });
        // Thin plates lost to a coarse mesh would pass unseen into every
        // result.
        if (const std::string warning = fibre_area_warning(model_); !warning.empty()) messages_.message(warning);
        fit_view();
        redraw();
        panel_->show_properties(model_);
    };
}

}  // namespace nuv
