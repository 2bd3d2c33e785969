// Unsaved work kept for recovery: written every few minutes while the
// section has unsaved changes, removed by a save or a clean close, offered
// back at the next start when a crash left it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <filesystem>

#include "model/recovery_file.h"
#include "model/section_file.h"
#include "ui/command_panel.h"
#include "ui/main_window.h"

namespace nuv {

void MainWindow::start(const QString& file) {
    offer_recovery();
    if (!file.isEmpty()) open_section(file);
}

// A command halfway through (a mesh showing its progress) is not kept: the
// next tick keeps its result. A failure is shown once, not every tick.
void MainWindow::autosave() {
    if (running_ > 0 || recovery_file().isEmpty()) return;
    if (!saved_.changed(model_)) {
        remove_recovery_file();
        return;
    }
    try {
        if (!QDir().mkpath(places_.data_folder))
            throw FileError("Cannot create the folder '" + places_.data_folder.toStdString() + "'.");
        write_recovery_file(recovery_file().toStdString(), model_, saved_.path());
        autosave_failed_ = false;
    } catch (const UserError& e) {
        if (!autosave_failed_)
            dialogs_.show_message(std::string("The unsaved section could not be kept for recovery: ") + e.what());
        autosave_failed_ = true;
    }
}

// Restored work belongs to its file but is not in it: it stays unsaved, and
// its recovery file stays until it is saved or the program closes. A file
// that cannot be read is reported (a clean close removes it); a No removes
// it.
void MainWindow::offer_recovery() {
    const QString file = recovery_file();
    if (!QFileInfo::exists(file)) return;
    perform("Restore Unsaved Work", [this, &file] {
        const Recovery recovery = read_recovery_file(file.toStdString());
        const std::string original = std::filesystem::path(recovery.original_path).filename().string();
        const std::string name = original.empty() ? "A section" : "The section " + original;
        // Enter restores: a No deletes the work.
        if (!dialogs_.ask_yes_no(name + " was not saved when the program last stopped. Restore it?", true)) {
            remove_recovery_file();
            return;
        }
        open_section_lines(model_, recovery.section);
        results_ = AnalysisResults{};
        saved_.mark_unsaved(recovery.original_path);
        fit_view();
        panel_->show_choices(model_);
        redraw();
    });
}

void MainWindow::take_recovery_lock() {
    if (places_.data_folder.isEmpty() || !QDir().mkpath(places_.data_folder)) return;
    recovery_lock_ = std::make_unique<QLockFile>(places_.data_folder + "/recovery.lock");
    // A lock left by a crash is known by its process being gone, however
    // long ago the copy that held it started.
    recovery_lock_->setStaleLockTime(0);
    recovery_lock_->tryLock(0);
}

QString MainWindow::recovery_file() const {
    return recovery_lock_ && recovery_lock_->isLocked() ? places_.recovery_file() : QString();
}

void MainWindow::remove_recovery_file() {
    if (const QString file = recovery_file(); !file.isEmpty()) QFile::remove(file);
}

}  // namespace nuv
