#include "ui/secondary_windows.h"

#include "ui/about_window.h"
#include "ui/analysis_window.h"
#include "ui/load_dialog.h"
#include "ui/composite_section_window.h"
#include "ui/material_window.h"
#include "ui/moment_curvature_window.h"
#include "ui/opening_window.h"
#include "ui/splash_window.h"
#include "ui/steel_section_window.h"
#include "ui/typical_section_window.h"

namespace nuv {

const WindowCaption kSecondaryWindowCaptions[] = {
    {"Form2", "Build Typical Section"},
    {"Form3", "P-M/Myy-Mzz Curve Analysis"},
    {"Form4", "Concrete and Steel Material"},
    {"Form5", "Display Setting"},
    {"Form6", "Assign Rebar Diameter"},
    {"Form7", "Move Rebars"},
    {"Form8", "General Setting "},
    {"Form9", "Import Column internal Force"},
    {"Form10", "Printer Setting"},
    {"Form11", "Add Rebar From Start Point to End Point"},
    {"Form12", "About NUV Section"},
    {"Form13", "Build Steel Section"},
    {"Form14", "Export Data"},
    {"Form15", ""},
    {"Form16", "Section M-Phi Analysis"},
    {"Form17", "Gen PMM Surface"},
    {"Form18", "Build Composite Section"},
    {"Form20", "Build Section Openning"},
    {"Form21", "Gen OpenSEES Tcl"},
    {"Form22", "Assign Meshes Material Type"},
    {"Form23", "Mesh Material Setting"},
};
const int kSecondaryWindowCount = static_cast<int>(std::size(kSecondaryWindowCaptions));

namespace {

// A window whose content has not been built yet: its caption only.
QWidget* captioned_window(const WindowCaption& c, QWidget* owner) {
    auto* w = new QWidget(owner, Qt::Window);
    w->setObjectName(c.name);
    w->setWindowTitle(c.caption);
    w->resize(400, 300);
    return w;
}

QWidget* make_window(const WindowCaption& c, QWidget* owner, const WindowContext& context) {
    const QString name = c.name;
    if (name == "Form2") return new TypicalSectionWindow(context, owner);
    if (name == "Form3") return new AnalysisWindow(context, owner);
    if (name == "Form4") return new MaterialWindow(context, owner);
    if (name == "Form9") return new LoadDialog(context, owner);
    if (name == "Form13") return new SteelSectionWindow(context, owner);
    if (name == "Form16") return new MomentCurvatureWindow(context, owner);
    if (name == "Form18") return new CompositeSectionWindow(context, owner);
    if (name == "Form20") return new OpeningWindow(context, owner);
    if (name == "Form12") return new AboutWindow(owner);
    if (name == "Form15") return new SplashWindow(owner);
    return captioned_window(c, owner);
}

}  // namespace

SecondaryWindows::SecondaryWindows(QWidget* owner, const WindowContext& context) {
    for (const WindowCaption& c : kSecondaryWindowCaptions) {
        QWidget* w = make_window(c, owner, context);
        w->hide();
        windows_[c.name] = w;
    }
    // A check refreshes the critical combination the analysis window shows.
    QObject::connect(static_cast<LoadDialog*>(find("Form9")), &LoadDialog::member_checked,
                     static_cast<AnalysisWindow*>(find("Form3")), &AnalysisWindow::refresh_load_checking);
}

QWidget* SecondaryWindows::find(const QString& name) const {
    const auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : it->second;
}

void SecondaryWindows::show(const QString& name) const {
    if (QWidget* w = find(name)) {
        if (w->parentWidget()) w->move(w->parentWidget()->geometry().center() - w->rect().center());
        w->show();
        w->raise();
        w->activateWindow();
    }
}

}  // namespace nuv
