/*
 * Builds the program's secondary windows in one pass, hidden, and later shows them by object name.
 * The caption table fixes the order of creation; the constructor walks it, makes the window that
 * belongs to each name and records it in a map, which is also handed to the factory so that a
 * later window can reach an earlier one. Once the map is full, the load window is wired to the
 * analysis window. Showing a window places it on its first appearance and marks it with a
 * property, so later calls keep the position the user gave it.
 */
#include "ui/secondary_windows.h"

#include <QBoxLayout>
#include <QLayout>
#include <QScreen>
#include <algorithm>
#include <stdexcept>

#include "ui/about_window.h"
#include "ui/analysis_window.h"
#include "ui/load_dialog.h"
#include "ui/composite_section_window.h"
#include "ui/display_setting_window.h"
#include "ui/export_data_window.h"
#include "ui/form_parts.h"
#include "ui/general_setting_window.h"
#include "ui/line_rebars_window.h"
#include "ui/material_window.h"
#include "ui/mesh_material_window.h"
#include "ui/mesh_type_window.h"
#include "ui/moment_curvature_window.h"
#include "ui/move_rebars_window.h"
#include "ui/object_names.h"
#include "ui/opening_window.h"
#include "ui/opensees_window.h"
#include "ui/pmm_surface_window.h"
#include "ui/printer_setting_window.h"
#include "ui/rebar_diameter_window.h"
#include "ui/splash_window.h"
#include "ui/steel_section_window.h"
#include "ui/typical_section_window.h"

namespace nuv {

// The order matters: the export window looks up the analysis window while it is being made, so
// kAnalysisWindow has to stand above kExportDataWindow. A name must also be unique, because it is
// the key in SecondaryWindows' map and a second row would replace the first window there.
const WindowCaption kSecondaryWindowCaptions[] = {
    {names::kTypicalSectionWindow, "Build Typical Section"},
    {names::kAnalysisWindow, "P-M/Myy-Mzz Curve Analysis"},
    {names::kMaterialWindow, "Concrete and Steel Material"},
    {names::kDisplaySettingWindow, "Display Setting"},
    {names::kRebarDiameterWindow, "Assign Rebar Diameter"},
    {names::kMoveRebarsWindow, "Move Rebars"},
    {names::kGeneralSettingWindow, "General Setting "},
    {names::kLoadWindow, "Import Column internal Force"},
    {names::kPrinterSettingWindow, "Printer Setting"},
    {names::kLineRebarsWindow, "Add Rebar From Start Point to End Point"},
    {names::kAboutWindow, "About NUV Section"},
    {names::kSteelSectionWindow, "Build Steel Section"},
    {names::kExportDataWindow, "Export Data"},
    {names::kSplashWindow, ""},
    {names::kMomentCurvatureWindow, "Section M-Phi Analysis"},
    {names::kPmmSurfaceWindow, "Gen PMM Surface"},
    {names::kCompositeSectionWindow, "Build Composite Section"},
    {names::kOpeningWindow, "Build Section Openning"},
    {names::kOpenSeesWindow, "Gen OpenSEES Tcl"},
    {names::kMeshTypeWindow, "Assign Meshes Material Type"},
    {names::kMeshMaterialWindow, "Mesh Material Setting"},
};
const int kSecondaryWindowCount = static_cast<int>(std::size(kSecondaryWindowCaptions));

namespace {

// A window whose content has not been built yet: its caption only.
QWidget* captioned_window(const WindowCaption& c, QWidget* owner) {
    // The size is set explicitly, so place_first_time keeps 400 by 300 instead of shrinking the
    // empty window.
    auto* w = new QWidget(owner, Qt::Window);
    w->setObjectName(c.name);
    w->setWindowTitle(c.caption);
    w->resize(400, 300);
    return w;
}

// Windows are made in creation order, so a window finds those before it.
QWidget* make_window(const WindowCaption& c, QWidget* owner, const WindowContext& context,
                     const std::map<QString, QWidget*>& made) {
    const QString name = c.name;
    if (name == names::kTypicalSectionWindow) return new TypicalSectionWindow(context, owner);
    if (name == names::kAnalysisWindow) return new AnalysisWindow(context, owner);
    if (name == names::kMaterialWindow) return new MaterialWindow(context, owner);
    if (name == names::kDisplaySettingWindow) return new DisplaySettingWindow(context, owner);
    if (name == names::kRebarDiameterWindow) return new RebarDiameterWindow(context, owner);
    if (name == names::kMoveRebarsWindow) return new MoveRebarsWindow(context, owner);
    if (name == names::kGeneralSettingWindow) return new GeneralSettingWindow(context, owner);
    if (name == names::kLoadWindow) return new LoadDialog(context, owner);
    if (name == names::kLineRebarsWindow) return new LineRebarsWindow(context, owner);
    if (name == names::kMeshTypeWindow) return new MeshTypeWindow(context, owner);
    if (name == names::kMeshMaterialWindow) return new MeshMaterialWindow(context, owner);
    if (name == names::kSteelSectionWindow) return new SteelSectionWindow(context, owner);
    if (name == names::kMomentCurvatureWindow) return new MomentCurvatureWindow(context, owner);
    if (name == names::kCompositeSectionWindow) return new CompositeSectionWindow(context, owner);
    if (name == names::kOpeningWindow) return new OpeningWindow(context, owner);
    if (name == names::kOpenSeesWindow) return new OpenSeesWindow(context, owner);
    if (name == names::kPrinterSettingWindow) return new PrinterSettingWindow(context, owner);
    if (name == names::kPmmSurfaceWindow) return new PmmSurfaceWindow(context, owner);
    if (name == names::kExportDataWindow) {
        // at() throws std::out_of_range if the analysis window has not been made yet. The lambda
        // keeps the pointer and asks for table_inputs() when it is called, so the export gets the
        // inputs of that moment, not those at start-up.
        const auto* analysis = static_cast<const AnalysisWindow*>(made.at(names::kAnalysisWindow));
        return new ExportDataWindow(context, [analysis] { return analysis->table_inputs(); }, owner);
    }
    if (name == names::kAboutWindow) return new AboutWindow(owner);
    if (name == names::kSplashWindow) return new SplashWindow(owner);
    // A table row with no class above still gets a window, so find() and show() work for its name.
    // The caption column matters to make_window in this case alone.
    return captioned_window(c, owner);
}

constexpr char kPlaced[] = "nuvPlaced";

// The first time a window is shown it is laid out, centred on its owner and
// kept inside the owner's screen (its top-left corner first, when it is the
// larger); afterwards it opens where the user left it.
void place_first_time(QWidget* w) {
    // The size show() would give it: a window never sized takes its layout's.
    w->ensurePolished();
    // A window narrower than its caption would show it cut short.
    if (auto* column = qobject_cast<QBoxLayout*>(w->layout()); column && column->direction() == QBoxLayout::TopToBottom)
        column->addStrut(title_room(w));
    else
        w->setMinimumWidth(std::max(w->minimumWidth(), title_room(w)));
    // The layout is brought up to date first, so that the width asked for above counts in the size
    // taken next.
    if (w->layout()) w->layout()->activate();
    // Qt sets WA_Resized once resize() has been called, so a window given a size of its own keeps
    // it.
    if (!w->testAttribute(Qt::WA_Resized)) w->adjustSize();
    QWidget* owner = w->parentWidget();
    if (!owner) return;
    const QSize size = w->size();
    QPoint top_left = owner->geometry().center() - QPoint(size.width() / 2, size.height() / 2);
    if (const QScreen* screen = owner->screen()) {
        const QRect room = screen->availableGeometry();
        // The inner min keeps the right edge on the screen, then the outer max wins for the left
        // edge. With room from 0 to 1919 and a window 400 wide, a left of 1700 becomes 1520; for a
        // window 2000 wide, min gives at most -80, which max raises to 0. The + 1 is needed
        // because QRect::right() is the last pixel inside, not the one after it.
        top_left.setX(std::max(room.left(), std::min(top_left.x(), room.right() + 1 - size.width())));
        top_left.setY(std::max(room.top(), std::min(top_left.y(), room.bottom() + 1 - size.height())));
    }
    w->move(top_left);
}

}  // namespace

SecondaryWindows::SecondaryWindows(QWidget* owner, const WindowContext& context) {
    for (const WindowCaption& c : kSecondaryWindowCaptions) {
        // windows_ is passed while it is still being filled, so it holds the windows of the rows
        // above this one.
        QWidget* w = make_window(c, owner, context, windows_);
        w->hide();
        windows_[c.name] = w;
    }
    // A check refreshes the critical combination the analysis window shows.
    QObject::connect(static_cast<LoadDialog*>(find(names::kLoadWindow)), &LoadDialog::member_checked,
                     static_cast<AnalysisWindow*>(find(names::kAnalysisWindow)),
                     &AnalysisWindow::refresh_load_checking);
}

QWidget* SecondaryWindows::find(const QString& name) const {
    const auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : it->second;
}

void SecondaryWindows::show(const QString& name) const {
    QWidget* w = find(name);
    if (!w) throw std::logic_error("there is no window " + name.toStdString());
    // An unset property reads as false, so a window not shown before is placed now. The mark lives
    // on the window itself, which lets show() stay const.
    if (!w->property(kPlaced).toBool()) {
        place_first_time(w);
        w->setProperty(kPlaced, true);
    }
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace nuv
