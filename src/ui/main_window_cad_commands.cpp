// The "CAD" tab's commands: the section from a CAD selection or a DXF
// drawing, and the DXF drawing of the section. An import fits and draws the
// new section; it is not meshed. A DXF import's summary and warnings are
// shown when the command ends.

#include "exchange/cad_import.h"
#include "exchange/dxf_reader.h"
#include "exchange/dxf_writer.h"
#include "ui/main_window.h"
#include "ui/object_names.h"

namespace nuv {

void MainWindow::register_cad_commands() {
    commands_[names::kImportCadButton] = [this] {
        IMPORT_FROM_CAD(model_, cad_);
        fit_view();
        redraw();
    };
    commands_[names::kImportDxfButton] = [this] {
        if (!may_replace_section()) return;
        const std::optional<DxfImportReport> report = IMPORT_DXF_FILE(model_, dialogs_);
        if (!report) return;
        messages_.message(dxf_import_message(*report));
        fit_view();
        redraw();
    };
    commands_[names::kExportDxfButton] = [this] { EXPORT_DXF_FILE(model_, dialogs_); };
}

}  // namespace nuv
