#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "view/view_fit.h"
#include "ui/command_panel.h"
#include "ui/icons.h"
#include "ui/panel_status_bar.h"
#include "ui/qt_dialogs.h"
#include "ui/secondary_windows.h"
#include "ui/section_view.h"

namespace nuv {

namespace {

struct MenuItem {
    const char* name;
    const char* caption;
    const char* target;  // the control whose action it performs; null: none
    const char* shortcut = nullptr;
    bool separator_after = false;
};

struct Menu {
    const char* title;
    std::vector<MenuItem> items;
};

const std::vector<Menu>& menu_bar() {
    static const std::vector<Menu> menus{
        {"File",
         {{"NewSection1", "New Section", "ToolButton1"},
          {"OpenSection1", "Open Section", "ToolButton2"},
          {"Close1", "Save Section", "ToolButton3", nullptr, true},
          {"Close2", "Close", nullptr}}},
        {"Define",
         {{"SteelMaterial1", "Material Setting", "ToolButton17"},
          {"Setting1", "Display Setting", "ToolButton15"},
          {"GeneralSetting1", "General Setting", "ToolButton6", nullptr, true},
          {"PrinterSetting1", "Printer Setting", "ToolButton12"}}},
        {"Section",
         {{"ypicalSection1", "Build Typical Section", "SpeedButton1"},
          {"BuildSteelSection1", "Build Steel Section", "SpeedButton4"},
          {"BuildSectionOpening1", "Build Section Opening", "SpeedButton20"},
          {"UserDefineSection1", "Mesh Section", "SpeedButton3", nullptr, true},
          {"DeleteAllSection1", "Delete All Section", "SpeedButton5"},
          {"DeleteAllMesh1", "Delete All Mesh", "SpeedButton6"},
          {"DeleteSteelSection1", "Delete Steel Section", "SpeedButton7"}}},
        {"Rebar",
         {{"SelectFibers1", "Select Rebar Fibers", "SelectFibers1", "Ctrl+S"},
          {"AssignRebarProperties1", "Assign Rebar Properties", "AssignRebarProperties1", "Ctrl+B", true},
          {"AddRebar1", "Add Single Point Rebar", "ToolButton27"},
          {"AddAlongLineRebar1", "Add Along Line Rebar", "ToolButton36"},
          {"DeleteSelectedRebars1", "Delete Selected Rebar", "ToolButton32"},
          {"MoveReplicateRebars1", "Move/Replicate Rebars", "ToolButton35", nullptr, true},
          {"AligningRebarsalongX1", "Aligning Rebars along X", "ToolButton29"},
          {"AligningRebarsalongY1", "Aligning Rebars along Y", "ToolButton30"},
          {"AligningRebarsAlongDir1", "Aligning Rebars Along Dir", "ToolButton28"}}},
        {"CAD",
         {{"ImportCAD1", "Import From AutoCAD", "SpeedButton17"},
          {"ImportDXF1", "Import DXF File", "SpeedButton18", nullptr, true},
          {"ExportDXF1", "Export DXF File", "SpeedButton19"}}},
        {"Analysis",
         {{"PMCurveAnalysis1", "P-M Curve Analysis", "SpeedButton2"},
          {"ImportLoading1", "Import Loading", "ToolButton8", nullptr, true},
          {"ExportData1", "Show Table", "ToolButton34"}}},
        {"Help", {{"AboutNUVSection1", "About NUV-Section", "AboutNUVSection1"}, {"Help2", "Help", nullptr}}},
    };
    return menus;
}

// Tool buttons left to right; an empty name is a separator.
const std::vector<const char*>& tool_bar() {
    static const std::vector<const char*> buttons{
        "ToolButton1",  "ToolButton2",  "ToolButton3",  "ToolButton41", "ToolButton42", "ToolButton6",
        "ToolButton17", "ToolButton12", "",             "ToolButton16", "ToolButton7",  "ToolButton9",
        "ToolButton10", "ToolButton11", "ToolButton15", "",             "ToolButton13", "ToolButton24",
        "ToolButton20", "ToolButton43", "",             "ToolButton18", "ToolButton21", "ToolButton23",
        "",             "ToolButton14", "ToolButton37", "ToolButton38", "ToolButton44", "",
        "ToolButton25", "ToolButton39", "ToolButton40", "ToolButton8",  "ToolButton34", "",
        "ToolButton33", "ToolButton27", "ToolButton36", "ToolButton31", "ToolButton32", "ToolButton35",
        "ToolButton29", "ToolButton30", "ToolButton28",
    };
    return buttons;
}

constexpr int kClientWidth = 1181;
constexpr int kClientHeight = 778;

}  // namespace

MainWindow::MainWindow(UserDialogs* dialogs, QWidget* parent)
    : QMainWindow(parent),
      own_dialogs_(dialogs ? nullptr : std::make_unique<QtUserDialogs>(this)),
      dialogs_(dialogs ? *dialogs : *own_dialogs_) {
    setObjectName("Form1");
    setWindowTitle("NUV Section v1.0 (2022-04-07)");
    setFont(QFont("MS Sans Serif", 8));
    build_layout();
    build_menus();
    build_tool_bar();
    register_commands();
    register_file_commands();
    // The client area lies below the menu bar.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    windows_ = std::make_unique<SecondaryWindows>(this, WindowContext{model_, results_, dialogs_, [this] {
                                                      fit_view();
                                                      redraw();
                                                  }});
    qApp->installEventFilter(this);
    redraw();
}

MainWindow::~MainWindow() = default;

// Closing the main window ends the program, whatever other window is open.
void MainWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) QCoreApplication::quit();
}

void MainWindow::build_layout() {
    view_ = new SectionView(model_);
    panel_ = new CommandPanel(model_);
    status2_ = new PanelStatusBar("StatusBar2");
    status2_->add_panel("Mouse Point", 100);
    status2_->add_panel("", 200);
    status2_->add_panel("Timer", 50);
    status2_->add_panel("", 50);
    status1_ = new PanelStatusBar("StatusBar1");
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
    connect(view_, &SectionView::zoom_requested, this, [this](bool in) { run(in ? "ToolButton9" : "ToolButton10"); });
}

void MainWindow::build_menus() {
    for (const Menu& menu : menu_bar()) {
        QMenu* m = menuBar()->addMenu(menu.title);
        for (const MenuItem& item : menu.items) {
            QAction* action = m->addAction(item.caption);
            action->setObjectName(item.name);
            if (item.shortcut) action->setShortcut(QKeySequence(item.shortcut));
            if (item.target) {
                const QString name = item.name, target = item.target;
                if (name != target) commands_[name] = [this, target] { run(target); };
                connect(action, &QAction::triggered, this, [this, name] { run(name); });
            }
            if (item.separator_after) m->addSeparator();
        }
    }
}

void MainWindow::build_tool_bar() {
    QToolBar* bar = addToolBar("ToolBar1");
    bar->setObjectName("ToolBar1");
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
        button->setObjectName(name);
        button->setFixedSize(27, 26);
        button->setFocusPolicy(Qt::NoFocus);
    }
}

QString MainWindow::status_text(int bar, int index) const {
    return (bar == 1 ? status1_ : status2_)->panel_text(index);
}

void MainWindow::run(const QString& control) {
    const auto it = commands_.find(control);
    if (it == commands_.end()) return;
    ++running_;
    try {
        it->second();
    } catch (const std::exception& e) {
        messages_.message(e.what());
    }
    if (--running_ == 0) messages_.show_pending(dialogs_);
}

void MainWindow::redraw() {
    view_->invalidate();
    status1_->set_panel_text(3, QString::number(model_.NFIB));
    status1_->set_panel_text(5, QString::number(model_.CONC_POLY.NPOINT));
    status1_->set_panel_text(7, QString::number(model_.NBAR));
    status1_->set_panel_text(9, QString::number(model_.SEL_BAR.count));
    status1_->set_panel_text(11, QString::number(model_.NSTEELSEC));
}

void MainWindow::fit_view() {
    const Viewport v = view_->viewport();
    CALC_POLY_ZONE(model_, v.width, v.height);
}

void MainWindow::set_mode(int operation, const QString& text) {
    model_.OPERATION = operation;
    if (!text.isEmpty()) status1_->set_panel_text(1, text);
}

void MainWindow::show_window(const QString& name) { windows_->show(name); }

// The window sees key presses before its controls: Delete deletes the
// selected bars wherever the focus is, and the key still reaches the control.
// A press travels up the parent chain until a widget takes it; it acts once.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!key || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete) return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return false;
    if (event->type() == QEvent::KeyRelease) {
        delete_key_down_ = false;
    } else if (!delete_key_down_ || static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        delete_key_down_ = true;
        run("SpeedButton10");
    }
    return false;
}

}  // namespace nuv
