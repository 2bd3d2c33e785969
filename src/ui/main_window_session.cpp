// The section as a document: the file it belongs to, the unsaved-changes
// question before it is replaced, the caption, the recent sections and the
// files dropped on the window.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include "exchange/dxf_reader.h"
#include "model/section_file.h"
#include "ui/command_panel.h"
#include "ui/main_window.h"
#include "ui/object_names.h"

namespace nuv {

namespace {

// The undo steps of files opened other than from the menu name the menu
// command that does the same.
const QString kOpenSectionCaption = "Open Section";
const QString kImportDxfCaption = "Import DXF File";

QString dropped_caption(const QString& path) {
    return QFileInfo(path).suffix().toLower() == "dxf" ? kImportDxfCaption : kOpenSectionCaption;
}

// A dropped file the window does not open.
class RefusedDrop : public UserError {
public:
    using UserError::UserError;
};

std::string absolute(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
}

}  // namespace

void MainWindow::start_session() {
    saved_.mark_new(model_);
    setAcceptDrops(true);
    fill_recent_menu();
    take_recovery_lock();
    autosave_timer_ = new QTimer(this);
    connect(autosave_timer_, &QTimer::timeout, this, &MainWindow::autosave);
    autosave_timer_->start(places_.autosave_ms);
}

// Whatever a click or a key did to the section, in this window or another,
// the caption follows once the event has been handled.
void MainWindow::note_user_input(const QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::KeyRelease) return;
    if (caption_due_) return;
    caption_due_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            caption_due_ = false;
            refresh_caption();
        },
        Qt::QueuedConnection);
}

bool MainWindow::may_replace_section() {
    if (!saved_.changed(model_)) return true;
    switch (dialogs_.ask_save_discard_cancel("Save changes to " + saved_.display_name() + "?")) {
        case SaveChoice::Cancel: return false;
        case SaveChoice::Discard: return true;
        case SaveChoice::Save: break;
    }
    std::string path = saved_.path();
    if (path.empty()) {
        const auto chosen = dialogs_.save_file_name(kSectionFilter);
        if (!chosen) return false;
        path = *chosen;
    }
    save_section_to(path);
    return true;
}

void MainWindow::save_section_to(const std::string& path) {
    save_section_file(model_, path);
    saved_.mark_saved(model_, absolute(path));
    remember(path);
    remove_recovery_file();
}

// A file that cannot be read or is refused leaves the model, the drawing
// and the file the section belongs to as they were.
void MainWindow::read_section_from(const std::string& path) {
    open_section_file(model_, path);
    results_ = AnalysisResults{};
    saved_.mark_saved(model_, absolute(path));
    remember(path);
    remove_recovery_file();
    fit_view();
    panel_->show_choices(model_);
    redraw();
}

void MainWindow::open_section(const QString& path) {
    perform(kOpenSectionCaption, [this, &path] {
        if (may_replace_section()) read_section_from(path.toStdString());
    });
}

void MainWindow::remember(const std::string& path) {
    recent_.add(path);
    fill_recent_menu();
}

void MainWindow::build_recent_menu(QMenu* file_menu) {
    recent_menu_ = file_menu->addMenu("Recent Sections");
    recent_menu_->setObjectName(names::kRecentSectionsMenu);
    recent_menu_->menuAction()->setObjectName(names::kRecentSectionsMenu);
}

void MainWindow::fill_recent_menu() {
    recent_menu_->clear();
    const std::vector<std::string> paths = recent_.paths();
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string path = paths[i];
        const QString shown = QString::fromStdString(path).replace('&', "&&");  // no mnemonic
        QAction* item = recent_menu_->addAction(QString("&%1 %2").arg(i + 1).arg(shown));
        connect(item, &QAction::triggered, this, [this, path] { perform(kOpenSectionCaption, [this, &path] { open_recent(path); }); });
    }
    recent_menu_->menuAction()->setEnabled(!paths.empty());
}

void MainWindow::open_recent(const std::string& path) {
    if (!QFileInfo::exists(QString::fromStdString(path))) {
        recent_.remove(path);
        fill_recent_menu();
        throw FileError("'" + path + "' no longer exists; it is taken off the recent sections.");
    }
    if (may_replace_section()) read_section_from(path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// The file is opened once the drop has ended, so that the question before
// it does not hold up the program the file was dragged from.
void MainWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    const QString path = urls.size() == 1 && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
    QMetaObject::invokeMethod(
        this, [this, path] { perform(dropped_caption(path), [this, &path] { open_dropped(path); }); }, Qt::QueuedConnection);
}

void MainWindow::open_dropped(const QString& path) {
    if (path.isEmpty()) throw RefusedDrop("Drop one section (.sec) or DXF (.dxf) file to open it.");
    const QString kind = QFileInfo(path).suffix().toLower();
    if (kind != "sec" && kind != "dxf")
        throw RefusedDrop("'" + QFileInfo(path).fileName().toStdString() +
                          "' is neither a section (.sec) nor a DXF (.dxf) file.");
    if (!may_replace_section()) return;
    if (kind == "sec") {
        read_section_from(path.toStdString());
        return;
    }
    messages_.message(dxf_import_message(import_dxf_file(model_, path.toStdString())));
    fit_view();
    redraw();
}

}  // namespace nuv
