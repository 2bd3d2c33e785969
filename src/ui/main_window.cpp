/*
 * Builds the main window and sends its commands through one path. Menu items, tool buttons, the
 * command panel and the view's zoom requests call run() with a control's name; run() finds the
 * action in commands_, and perform() executes it, turns exceptions into messages, records the step
 * and refreshes the caption. The model is the shared state: redraw() copies its counts to the
 * status bars, and the secondary windows reach it through a WindowContext. The layout has to be
 * built first, because redraw() and the status texts use the view and both bars.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLockFile>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "model/mesh_revision.h"
#include "reports/section_drawing.h"
#include "ui/command_failure.h"
#include "ui/command_panel.h"
#include "ui/icons.h"
#include "ui/object_names.h"
#include "ui/panel_status_bar.h"
#include "ui/qt_dialogs.h"
#include "ui/secondary_windows.h"
#include "ui/section_view.h"
#include "view/view_fit.h"

namespace nuv {

namespace {

// An item whose target is another control merely forwards to it. One that names itself as target,
// such as kCloseItem, needs a command of its own in commands_.
struct MenuItem {
    const char* name;
    const char* caption;
    const char* target;  // the control whose action it performs
    const char* shortcut = nullptr;
    bool separator_after = false;
};

struct Menu {
    const char* title;
    std::vector<MenuItem> items;
};

const std::vector<Menu>& menu_bar() {
    using namespace names;
    static const std::vector<Menu> menus{
        {"File",
         {{kNewSectionItem, "New Section", kNewSectionTool},
          {kOpenSectionItem, "Open Section", kOpenSectionTool},
          {kSaveSectionItem, "Save Section", kSaveSectionTool, nullptr, true},
          {kCloseItem, "Close", kCloseItem}}},
        {"Define",
         {{kMaterialItem, "Material Setting", kMaterialTool},
          {kDisplaySettingItem, "Display Setting", kDisplaySettingTool},
          {kGeneralSettingItem, "General Setting", kGeneralSettingTool, nullptr, true},
          {kPrinterSettingItem, "Printer Setting", kPrinterSettingTool}}},
        {"Section",
         {{kBuildTypicalItem, "Build Typical Section", kBuildTypicalButton},
          {kBuildSteelItem, "Build Steel Section", kBuildSteelButton},
          {kBuildOpeningItem, "Build Section Opening", kBuildOpeningButton},
          {kMeshItem, "Mesh Section", kMeshButton, nullptr, true},
          {kDeleteSectionItem, "Delete All Section", kDeleteSectionButton},
          {kDeleteMeshItem, "Delete All Mesh", kDeleteMeshButton},
          {kDeleteSteelItem, "Delete Steel Section", kDeleteSteelButton}}},
        {"Rebar",
         {{kSelectFibersItem, "Select Rebar Fibers", kSelectFibersItem, "Ctrl+S"},
          {kAssignPropertiesItem, "Assign Rebar Properties", kAssignPropertiesItem, "Ctrl+B", true},
          {kAddRebarItem, "Add Single Point Rebar", kAddRebarTool},
          {kAddLineRebarItem, "Add Along Line Rebar", kAddLineRebarsTool},
          {kDeleteRebarsItem, "Delete Selected Rebar", kDeleteRebarsTool},
          {kMoveRebarsItem, "Move/Replicate Rebars", kMoveRebarsTool, nullptr, true},
          {kAlignXItem, "Aligning Rebars along X", kAlignXTool},
          {kAlignYItem, "Aligning Rebars along Y", kAlignYTool},
          {kAlignDirItem, "Aligning Rebars Along Dir", kAlignDirTool}}},
        {"CAD",
         {{kImportCadItem, "Import From AutoCAD", kImportCadButton},
          {kImportDxfItem, "Import DXF File", kImportDxfButton, nullptr, true},
          {kExportDxfItem, "Export DXF File", kExportDxfButton}}},
        {"Analysis",
         {{kAnalysisItem, "P-M Curve Analysis", kAnalysisButton},
          {kImportLoadingItem, "Import Loading", kLoadTool, nullptr, true},
          {kShowTableItem, "Show Table", kExportDataTool}}},
        {"Help", {{kAboutItem, "About NUV-Section", kAboutItem}, {kHelpItem, "Help", kHelpItem}}},
    };
    return menus;
}

// Tool buttons left to right; an empty name is a separator.
const std::vector<const char*>& tool_bar() {
    using namespace names;
    static const std::vector<const char*> buttons{
        kNewSectionTool, kOpenSectionTool, kSaveSectionTool, kXtractTool, kBuildCompositeTool, kGeneralSettingTool,
        kMaterialTool, kPrinterSettingTool, "",
        kMoveViewTool, kZoomFitTool, kZoomInTool, kZoomOutTool, kRedrawTool, kDisplaySettingTool, "",
        kBuildTypicalTool, kBuildSteelTool, kMeshTool, kBuildOpeningTool, "",
        kDeleteSectionTool, kDeleteSteelTool, kDeleteMeshTool, "",
        kCadGroupAlignDirTool, kExportDxfTool, kImportDxfTool, kOpenSeesTool, "",
        kAnalysisTool, kMomentCurvatureTool, kPmmSurfaceTool, kLoadTool, kExportDataTool, "",
        kSelectRebarsTool, kAddRebarTool, kAddLineRebarsTool, kAssignRebarTool, kDeleteRebarsTool, kMoveRebarsTool,
        kAlignXTool, kAlignYTool, kAlignDirTool,
    };
    return buttons;
}

constexpr int kClientWidth = 1181;
constexpr int kClientHeight = 778;
const std::string kCaption = "NUV Section v1.0 (2022-04-07)";

}  // namespace

// The caller may supply the dialogs and the CAD link; for a null pointer the window makes and owns
// its own. The references bind to the owned objects, so own_dialogs_ and own_cad_ must be declared
// before dialogs_ and cad_.
MainWindow::MainWindow(UserDialogs* dialogs, CadAutomation* cad, const SessionPlaces& places, QWidget* parent)
    : QMainWindow(parent),
      history_(model_),
      own_dialogs_(dialogs ? nullptr : std::make_unique<QtUserDialogs>(this)),
      dialogs_(dialogs ? *dialogs : *own_dialogs_),
      own_cad_(cad ? nullptr : std::make_unique<UnavailableCadAutomation>()),
      cad_(cad ? *cad : *own_cad_),
      saved_(model_),
      places_(places),
      recent_(places.settings_file) {
    setObjectName(names::kMainWindow);
    setFont(QFont("MS Sans Serif", 8));
    build_layout();
    build_menus();
    build_edit_menu();
    build_tool_bar();
    register_commands();
    register_file_commands();
    register_cad_commands();
    // The client area lies below the menu bar.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    // The centre of rect() is relative to the window, so the difference is the top-left corner
    // that centres it. On a free area of 1920 by 1040 at the origin, a window of 1181 by 800 moves
    // to (959 - 590, 519 - 399) = (369, 120).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    const auto record = [this](const std::string& label) { record_step(QString::fromStdString(label)); };
    const auto section_file = [this] { return saved_.display_name(); };
    // A changed section is fitted to the view before it is drawn, as fit_view() itself repaints
    // nothing.
    const auto section_changed = [this] {
        fit_view();
        redraw();
    };
    const auto mesh = [this](Messages& messages) { mesh_current(messages); };
    // The functions handed over capture this window, so they must not be called once it is gone.
    windows_ = std::make_unique<SecondaryWindows>(
        this, WindowContext{model_, results_, dialogs_, printer_, section_file, section_changed, [this] { redraw(); },
                            record, mesh});
    // From here on eventFilter sees the events of every object in the program, other windows
    // included, which is why it tests the window of the watched widget.
    qApp->installEventFilter(this);
    start_session();
    redraw();
}

// The children outlive the members: their last signals (a box losing the
// focus records an edit) must not reach a window half taken down.
MainWindow::~MainWindow() {
    disconnect(panel_, nullptr, this, nullptr);
    disconnect(view_, nullptr, this, nullptr);
}

// Closing the main window ends the program, whatever other window is open,
// once the unsaved-changes question lets it; a save that fails keeps it open.
void MainWindow::closeEvent(QCloseEvent* event) {
    // Stays false when the question throws, because perform() catches the exception; a failure
    // thus keeps the window open.
    bool may_close = false;
    perform({}, [this, &may_close] { may_close = may_replace_section(); });
    if (!may_close) {
        event->ignore();
        return;
    }
    // The recovery file goes only once closing is allowed, so a refused close keeps it.
    remove_recovery_file();
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) QCoreApplication::quit();
}

void MainWindow::build_layout() {
    // The view, panel and bars are made without a parent; the central widget's layout gives them
    // one, and Qt then deletes them with the window.
    view_ = new SectionView(model_);
    panel_ = new CommandPanel(model_);
    status2_ = new PanelStatusBar(names::kPointerStatusBar);
    status2_->add_panel("Mouse Point", 100);
    status2_->add_panel("", 200);
    status2_->add_panel("Timer", 50);
    status2_->add_panel("", 50);
    status2_->add_panel("", 260);  // the mesh's state, when it is not the section's
    status1_ = new PanelStatusBar(names::kModeStatusBar);
    // Captions stand at the even indices and their values at the odd ones. Panel 1 takes the mode
    // text, and redraw() writes 3, 5, 7, 9 and 11, so a panel added in between shifts those
    // numbers.
    const std::pair<const char*, int> panels[] = {{"Operation", 100},    {"None", 150},         {"Num of Fibers", 100},
                                                  {"0", 50},             {"Points of Poly", 100}, {"0", 50},
                                                  {"Num of Rebars", 100}, {"0", 50},            {"Select Bars", 100},
                                                  {"0", 50},             {"SteelSec", 80},      {"0", 50}};
    for (const auto& [text, width] : panels) status1_->add_panel(text, width);

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(view_, 1);
    row->addWidget(panel_);
    column->addLayout(row, 1);
    column->addWidget(status2_);
    column->addWidget(status1_);
    setCentralWidget(central);

    connect(panel_, &CommandPanel::command_requested, this, &MainWindow::run);
    connect(view_, &SectionView::redraw_requested, this, &MainWindow::redraw);
    connect(view_, &SectionView::mode_text_changed, this, [this](const QString& t) { status1_->set_panel_text(1, t); });
    connect(view_, &SectionView::readout_changed, this, [this](const QString& t) { status2_->set_panel_text(1, t); });
    // Zooming asked for by the view runs the tool button's command, so it is handled and recorded
    // exactly like a click on that button.
    connect(view_, &SectionView::zoom_requested, this,
            [this](bool in) { run(in ? names::kZoomInTool : names::kZoomOutTool); });
}

void MainWindow::build_menus() {
    for (const Menu& menu : menu_bar()) {
        QMenu* m = menuBar()->addMenu(menu.title);
        for (const MenuItem& item : menu.items) {
            QAction* action = m->addAction(item.caption);
            action->setObjectName(item.name);
            // The target's name is kept on the action as a property, so that code holding only the
            // action can tell which control it runs.
            action->setProperty(kRunsProperty, item.target);
            if (item.shortcut) action->setShortcut(QKeySequence(item.shortcut));
            const QString name = item.name, target = item.target;
            // A forwarding item calls run() from within run(). An item that is its own target is
            // left out, since it would call itself without end; its command is registered
            // elsewhere.
            if (name != target) commands_[name] = [this, target] { run(target); };
            connect(action, &QAction::triggered, this, [this, name] { run(name); });
            // The recent files come directly after Save Section, ahead of the separator that the
            // same item asks for.
            if (name == names::kSaveSectionItem) build_recent_menu(m);
            if (item.separator_after) m->addSeparator();
        }
    }
}

void MainWindow::build_tool_bar() {
    QToolBar* bar = addToolBar(names::kToolBar);
    bar->setObjectName(names::kToolBar);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setFixedHeight(29);
    bar->setIconSize(QSize(20, 20));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const char* name : tool_bar()) {
        if (!*name) {
            bar->addSeparator();
            continue;
        }
        QAction* action = bar->addAction(tool_icon(name), QString());
        action->setObjectName(name);
        const QString control = name;
        connect(action, &QAction::triggered, this, [this, control] { run(control); });
        QWidget* button = bar->widgetForAction(action);
        // The button gets the same object name as its action, so a search by name must also give
        // the type.
        button->setObjectName(name);
        button->setFixedSize(27, 26);
        // A click on a tool button leaves the focus where it was, so a box being edited does not
        // lose it.
        button->setFocusPolicy(Qt::NoFocus);
    }
}

QString MainWindow::status_text(int bar, int index) const {
    // Bar 1 is the mode bar; any other number means the pointer bar.
    return (bar == 1 ? status1_ : status2_)->panel_text(index);
}

void MainWindow::run(const QString& control) {
    // The lookup takes place inside perform(), so the logic_error for an unknown name also ends as
    // a message. Capturing the name by reference is enough because perform() calls the action
    // before it returns.
    perform(caption_of(control), [this, &control] {
        const auto it = commands_.find(control);
        // Every control of the window has a command, if only an empty one;
        // any other name is a bug, not a control to ignore.
        if (it == commands_.end()) throw std::logic_error("no command is registered as " + control.toStdString());
        it->second();
    });
}

// Calls may nest, and running_ counts the depth. A menu item that forwards to a tool button raises
// it to 2; the inner call brings it back to 1 and records nothing, and the outer one reaches 0,
// records one step and shows the gathered messages. Actions must report failure by exceptions
// derived from std::exception: these are caught here, which keeps the count balanced.
void MainWindow::perform(const QString& label, const std::function<void()>& action) {
    note_command(label);
    ++running_;
    try {
        action();
    } catch (const std::exception& e) {
        messages_.message(failure_text(e));
    }
    if (--running_ == 0) {
        // The step is recorded before the messages appear, and also after a failed action, which
        // may have changed the model before it threw.
        record_step(step_label_);
        messages_.show_pending(dialogs_);
    }
    refresh_caption();
}

QStringList MainWindow::command_names() const {
    QStringList names;
    for (const auto& entry : commands_) names << entry.first;
    return names;
}

void MainWindow::redraw() {
    // Only marks the view as out of date. Every command that changes the model has to get here, or
    // the counts below keep their old values.
    view_->invalidate();
    status1_->set_panel_text(3, QString::number(model_.NFIB));
    status1_->set_panel_text(5, QString::number(model_.CONC_POLY.NPOINT));
    status1_->set_panel_text(7, QString::number(model_.NBAR));
    status1_->set_panel_text(9, QString::number(model_.SEL_BAR.count));
    status1_->set_panel_text(11, QString::number(model_.NSTEELSEC));
    status2_->set_panel_text(kMeshStatePanel, mesh_is_stale(model_, model_) ? kStaleMeshNote : "");
    refresh_caption();
}

void MainWindow::refresh_caption() { setWindowTitle(QString::fromStdString(saved_.caption(kCaption, model_))); }

void MainWindow::fit_view() {
    // The fit depends on the view's present size, so it has to be worked out again when that size
    // changes.
    const Viewport v = view_->viewport();
    CALC_POLY_ZONE(model_, v.width, v.height);
}

void MainWindow::set_mode(int operation, const QString& text) {
    model_.OPERATION = operation;
    // An empty text changes the operation but leaves the mode shown in the status bar.
    if (!text.isEmpty()) status1_->set_panel_text(1, text);
}

void MainWindow::show_window(const QString& name) { windows_->show(name); }

namespace {

// A box the user types into: there the keys are the text's, not the window's.
bool is_text_box(const QObject* object) {
    // Read-only boxes do not count as text boxes, so Delete pressed in one still deletes the
    // selected bars. The same holds for a combo box that only offers a list.
    if (const auto* line = qobject_cast<const QLineEdit*>(object)) return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(object)) return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(object)) return !plain->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(object)) return combo->isEditable();
    return qobject_cast<const QAbstractSpinBox*>(object) != nullptr;
}

}  // namespace

bool MainWindow::is_window_shortcut(const QKeyEvent& key) const {
    const QKeySequence pressed(key.keyCombination());
    // The actions are searched anew for each key, so shortcuts added or changed later are covered.
    // Only a full match counts, not the first key of a longer sequence.
    for (const QAction* action : findChildren<QAction*>())
        for (const QKeySequence& shortcut : action->shortcuts())
            if (shortcut.matches(pressed) == QKeySequence::ExactMatch) return true;
    return false;
}

// The window sees key presses before its controls: Delete deletes the
// selected bars wherever the focus is, except in a box being typed into,
// and the key still reaches the control. A press travels up the parent
// chain until a widget takes it; it acts once. The window's own shortcuts
// are held back while a text box of the window has the focus, so that the
// box gets the key.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Comes before all the tests below, so it is given every event, whatever its type or window.
    note_user_input(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // Qt offers a key to the native window object before the widget. That object is no QWidget, so
    // the cast gives null and the press is not counted there.
    const bool in_this_window = widget && widget->window() == this;
    if (event->type() == QEvent::ShortcutOverride && in_this_window && is_text_box(watched) &&
        is_window_shortcut(*static_cast<QKeyEvent*>(event))) {
        // Accepting a ShortcutOverride tells Qt to deliver the key as an ordinary press. With the
        // focus in a text box, Ctrl+B therefore goes to the box and does not run the item for
        // assigning rebar properties.
        event->accept();
        return true;
    }
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!key || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete) return QMainWindow::eventFilter(watched, event);
    if (!in_this_window || is_text_box(watched)) return false;
    if (event->type() == QEvent::KeyRelease) {
        // The release ends the press, so the next Delete acts again.
        delete_key_down_ = false;
    } else if (!delete_key_down_ || static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        // The first widget offered the press finds the flag false, sets it and runs the command.
        // When the same press moves on to the parent, the flag is already true and nothing runs a
        // second time.
        delete_key_down_ = true;
        run(names::kDeleteRebarsButton);
    }
    // Returning false lets the key go on to the control.
    return false;
}

}  // namespace nuv
