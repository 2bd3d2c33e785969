#pragma once
// What a secondary window works with: the section model, the results of the
// last runs, the standard dialogs, the page device's setting, the main
// window's refresh after a command changed the section, and the undo
// history that records the change.

#include <functional>
#include <string>

#include "loads/analysis_results.h"
#include "model/model.h"
#include "platform/messages.h"
#include "platform/user_dialogs.h"
#include "ui/report_printing.h"

namespace nuv {

struct WindowContext {
    Model& model;
    AnalysisResults& results;
    UserDialogs& dialogs;
    PrinterSetting& printer;
    // The file the section belongs to, or "Untitled": printed reports are
    // named after it.
    std::function<std::string()> section_file;
    std::function<void()> section_changed;  // fits the view and redraws
    std::function<void()> redraw;           // repaints, keeping the view
    // What a command changed in the section, if anything, becomes an undo
    // step named `label` (the caption of the command that opened the window).
    // Called with no label before the command, it takes the picks it starts
    // from.
    std::function<void(const std::string& label)> record;
    // Before a command that reads fibres: a mesh cut from an earlier state
    // of the section is cut again, with a note in the messages given.
    std::function<void(Messages&)> current_mesh;
};

// Runs a window's command; a failure (a box that is not a number, a value
// the command refuses, or a bug shown as an internal error) is shown as a
// message. True when it completed.
bool run_window_command(UserDialogs& dialogs, const std::function<void()>& command);

// run_window_command for a command that edits the section, then records the
// change. A refused command has changed nothing and records nothing; where a
// refusal keeps what was stored before it (a material edit), that part can
// be undone like any edit.
bool run_section_command(const WindowContext& context, const std::string& label,
                         const std::function<void()>& command);

}  // namespace nuv
