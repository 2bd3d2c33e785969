#pragma once
// Long commands run on a thread of their own, so the window keeps painting
// and a progress dialog shows how far they are and can stop them.

#include <QString>
#include <QWidget>
#include <functional>

#include "common/progress.h"
#include "model/model.h"

namespace nuv {

// A progress dialog appears this long after a command started, if it has
// not ended by then.
inline constexpr int kProgressDelayMs = 400;

// Runs `work` on another thread and returns when it has ended; what it
// threw is thrown here. After kProgressDelayMs a window-modal progress
// dialog named `dialog_name` shows the percent the work reports; its Cancel
// asks the work to stop (Progress::cancel). Meanwhile the windows take no
// input but the dialog's. The work must not touch windows; what it changes
// in the model must be safe to draw meanwhile.
// `each_percent`, when given, hears every percent the work reported, in
// order, on this thread (a window's own progress bar).
void run_in_background(QWidget* parent, const QString& dialog_name, const QString& title, const QString& label,
                       const std::function<void(Progress&)>& work,
                       const std::function<void(int)>& each_percent = {});

// The progress dialog of the analyses.
inline constexpr char kAnalysisProgressDialog[] = "AnalysisProgress";

// run_in_background for an analysis of `m`: a cancel puts back what the
// analysis wrote into the model on its way, so it is as it was.
void run_analysis_in_background(QWidget* parent, Model& m, const QString& title,
                                const std::function<void(Progress&)>& work,
                                const std::function<void(int)>& each_percent = {});

}  // namespace nuv
