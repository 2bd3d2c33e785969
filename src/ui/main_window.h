#pragma once
// The main window (Form1): owns the section model and the results of the
// last runs for the life of the program, shows the drawing, the tool bar, the menu, the command panel and
// the two status bars, and routes every command.

#include <QKeyEvent>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "loads/analysis_results.h"
#include "mesh/mesh_section.h"
#include "model/model.h"
#include "model/model_history.h"
#include "model/saved_state.h"
#include "platform/cad_automation.h"
#include "platform/user_dialogs.h"
#include "ui/deferred_messages.h"
#include "ui/recent_sections.h"
#include "ui/report_printing.h"
#include "ui/session_places.h"

class QLockFile;
class QMenu;
class QTimer;

namespace nuv {

class CommandPanel;
class PanelStatusBar;
class SecondaryWindows;
class SectionView;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Questions and file names go through `dialogs` (the Qt dialogs when null)
    // and the CAD import through `cad` (when null, the platform's, which
    // reaches no CAD application); tests pass doubles that must outlive the
    // window. The recovery file and the recent sections live in `places`.
    explicit MainWindow(UserDialogs* dialogs = nullptr, CadAutomation* cad = nullptr,
                        const SessionPlaces& places = SessionPlaces::standard(), QWidget* parent = nullptr);
    ~MainWindow() override;

    Model& model() { return model_; }
    const AnalysisResults& results() const { return results_; }
    SectionView* view() const { return view_; }
    CommandPanel* panel() const { return panel_; }
    const SecondaryWindows& windows() const { return *windows_; }
    // The panel of StatusBar2 that says when the mesh is out of date.
    static constexpr int kMeshStatePanel = 4;
    // Text of panel `index` of StatusBar1 (bar 1) or StatusBar2 (bar 2).
    QString status_text(int bar, int index) const;

    // Runs the command of a control by its object name: a menu item
    // ("NewSection1"), a tool button ("ToolButton7") or a panel button
    // ("SpeedButton3"). Messages raised on the way are shown once each when
    // the command ends. A name with no command is a bug: it is reported as
    // an internal error.
    void run(const QString& control);
    // The names every command is registered under.
    QStringList command_names() const;

    // Repaints the whole section and refreshes the count panels.
    void redraw();
    // Fits the view to the section on the drawing surface.
    void fit_view();

    // Edit > Undo and Redo: take back the last change of the section, or
    // make the last undone one again, as the menu items name them.
    void undo();
    void redo();
    // Once shown: offers the work a crash left unsaved, then opens `file`
    // (a section named on the command line) when one is given.
    void start(const QString& file = {});
    // Opens a section file as Open Section does once a file is chosen,
    // after the unsaved-changes question.
    void open_section(const QString& path);
    bool has_unsaved_changes() const { return saved_.changed(model_); }
    // Before a command that reads fibres: when the section changed since it
    // was meshed, meshes it again as "Fiber Section Mesh" does, with a note
    // in `messages`.
    void mesh_current(Messages& messages);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Whether the key is the shortcut of one of the window's actions.
    bool is_window_shortcut(const QKeyEvent& key) const;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static constexpr char kSectionFilter[] = "SectionModel|*.sec";

    void build_layout();
    void build_menus();
    void build_tool_bar();
    void register_commands();
    void register_file_commands();
    void register_cad_commands();
    void set_mode(int operation, const QString& text);
    void mesh_in_background(Messages& messages);
    void show_window(const QString& name);
    void build_edit_menu();
    // Names the undo step of the command being run; an empty label keeps
    // the name an outer command gave it.
    void note_command(const QString& label);
    // Makes what the section changed an undo step named `label`.
    void record_step(const QString& label);
    void apply_history(bool applied, const char* nothing_text);
    void refresh_edit_menu();
    QString caption_of(const QString& control) const;

    // The panel button or tool button a menu item runs.
    static constexpr char kRunsProperty[] = "nuvRuns";
    // Runs `action` as a command runs: a failure is shown as a message, and
    // what it changed in the section becomes an undo step named `label`.
    void perform(const QString& label, const std::function<void()>& action);

    // The unsaved-changes question before the section is replaced or the
    // program closes: false when the user cancels it or the file name of
    // the save it asked for. A save that fails throws.
    bool may_replace_section();
    void start_session();
    void build_recent_menu(QMenu* file_menu);
    void note_user_input(const QEvent* event);
    void save_section_to(const std::string& path);
    void read_section_from(const std::string& path);
    void open_dropped(const QString& path);
    void open_recent(const std::string& path);
    void remember(const std::string& path);
    void fill_recent_menu();
    void refresh_caption();
    void autosave();
    void offer_recovery();
    void remove_recovery_file();
    // Only the copy of the program holding the recovery lock keeps and
    // offers unsaved work, so two copies never take each other's; empty for
    // the others.
    void take_recovery_lock();
    QString recovery_file() const;

    Model model_;
    AnalysisResults results_;
    ModelHistory history_;
    QString step_label_;
    QAction* undo_item_ = nullptr;
    QAction* redo_item_ = nullptr;
    PrinterSetting printer_;
    std::unique_ptr<UserDialogs> own_dialogs_;
    UserDialogs& dialogs_;
    std::unique_ptr<CadAutomation> own_cad_;
    CadAutomation& cad_;
    DeferredMessages messages_;
    SavedState saved_;
    SessionPlaces places_;
    RecentSections recent_;
    QMenu* recent_menu_ = nullptr;
    QTimer* autosave_timer_ = nullptr;
    bool autosave_failed_ = false;
    std::unique_ptr<QLockFile> recovery_lock_;
    bool caption_due_ = false;
    std::map<QString, std::function<void()>> commands_;
    int running_ = 0;
    bool delete_key_down_ = false;

    SectionView* view_ = nullptr;
    CommandPanel* panel_ = nullptr;
    PanelStatusBar* status1_ = nullptr;
    PanelStatusBar* status2_ = nullptr;
    std::unique_ptr<SecondaryWindows> windows_;
};

}  // namespace nuv
