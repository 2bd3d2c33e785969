#pragma once
// What a secondary window works with: the section model, the results of the
// last runs, the standard dialogs, the page device's setting, and the main
// window's refresh after a command changed the section.

#include <functional>

#include "loads/analysis_results.h"
#include "model/model.h"
#include "platform/user_dialogs.h"
#include "ui/report_printing.h"

namespace nuv {

struct WindowContext {
    Model& model;
    AnalysisResults& results;
    UserDialogs& dialogs;
    PrinterSetting& printer;
    std::function<void()> section_changed;  // fits the view and redraws
    std::function<void()> redraw;           // repaints, keeping the view
};

// Runs a window's command; a failure (a box that is not a number, a value
// the command refuses, or a bug shown as an internal error) is shown as a
// message. True when it completed.
bool run_window_command(UserDialogs& dialogs, const std::function<void()>& command);

}  // namespace nuv
