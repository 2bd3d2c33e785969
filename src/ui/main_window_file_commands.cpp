// The commands that replace the section as a whole: New, Open and Save
// Section, and the fibre mesh.

#include "ui/main_window.h"

namespace nuv {

void MainWindow::register_file_commands() {
    commands_["ToolButton1"] = [this] {
        if (!dialogs_.ask_yes_no("Are You Sure to clear the Section??")) return;
        CLEAR_MODEL(model_);
        redraw();
    };
}

}  // namespace nuv
