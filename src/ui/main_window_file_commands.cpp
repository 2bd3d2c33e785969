// The commands that replace the section or its fibres as a whole: New, Open
// and Save Section, and "Fiber Section Mesh".

#include <optional>

#include "commands/mesh_size_input.h"
#include "mesh/mesh_area_check.h"
#include "mesh/mesh_section.h"
#include "model/mesh_revision.h"
#include "model/properties.h"
#include "ui/background_command.h"
#include "ui/command_panel.h"
#include "ui/main_window.h"
#include "ui/object_names.h"
#include "ui/section_view.h"

namespace nuv {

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
        mesh_in_background(messages_);
        // Thin plates lost to a coarse mesh would pass unseen into every
        // result.
        if (const std::string warning = fibre_area_warning(model_); !warning.empty()) messages_.message(warning);
    };
}

// Fine meshes take seconds: the section is cut on another thread, from a
// copy, while the window shows how far it is; a cancel keeps the previous
// mesh.
void MainWindow::mesh_in_background(Messages& messages) {
    const MeshSize size = kept_mesh_size(model_);
    std::optional<Model> meshed;
    RecordingMessages heard;
    run_in_background(this, names::kMeshProgressDialog, "Fiber Section Mesh", "Meshing the section...",
                      [&](Progress& progress) {
                          meshed = meshed_section(model_, size, heard, &progress);
                      });
    for (const std::string& text : heard.texts) messages.message(text);
    model_ = std::move(*meshed);
    fit_view();
    redraw();
    panel_->show_properties(model_);
}

void MainWindow::mesh_current(Messages& messages) {
    if (!mesh_is_stale(model_, model_)) return;
    mesh_in_background(messages);
    messages.message(meshed_again_note(model_, model_));
}

}  // namespace nuv
