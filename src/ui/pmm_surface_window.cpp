/*
 * Runs the surface analysis on the model, keeps its result in the shared results holder and shows
 * it as text and as a 3-D scene. Commands build the scene from the result, while pointer, wheel,
 * view buttons and check boxes change only the camera or settings and then go through redraw().
 * The four command buttons run guarded, so their failures are reported through the dialogs and
 * messages. The scene, camera and settings are shared by the panel, its label overlay and the
 * saved SVG, which keeps the three in step.
 */
#include "ui/background_command.h"
#include "ui/pmm_surface_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "common/parse.h"
#include "reports/convergence_notes.h"
#include "reports/curve_text.h"
#include "reports/pmm_axis_labels.h"
#include "reports/pmm_picture.h"
#include "ui/form_parts.h"
#include "ui/gl_panel.h"
#include "ui/object_names.h"
#include "ui/picture_saving.h"
#include "ui/text_output.h"
#include "ui/window_command.h"

namespace nuv {

namespace {

QCheckBox* check_box(const char* name, const char* caption, bool checked) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

// Other buttons, such as the side buttons of a mouse, give nothing, and the press handler then
// leaves camera and picture alone.
std::optional<PmmPointerButton> pointer_button(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return PmmPointerButton::Left;
        case Qt::MiddleButton:
            return PmmPointerButton::Middle;
        case Qt::RightButton:
            return PmmPointerButton::Right;
        default:
            return std::nullopt;
    }
}

}  // namespace

// The model, results and dialogs are held by reference and must outlive the window; the mesh
// callback is the window's own copy.
PmmSurfaceWindow::PmmSurfaceWindow(const WindowContext& context, QWidget* owner)
    : QWidget(owner, Qt::Window), model_(context.model), results_(context.results), dialogs_(context.dialogs),
      current_mesh_(context.current_mesh) {
    setObjectName(names::kPmmSurfaceWindow);
    setWindowTitle("Gen PMM Surface");

    panel_ = new GlPanel(kPanelWidth, kPanelHeight);
    panel_->setObjectName("ViewPanel");

    auto* scale_group = new QGroupBox("View Scale");
    scale_group->setObjectName("ViewScale");
    auto* grid = new QGridLayout(scale_group);
    scale_x_ = labelled_edit(grid, 0, "Scale in X-Dir", "ScaleX", "1.0");
    scale_y_ = labelled_edit(grid, 1, "Scale in Y-Dir", "ScaleY", "1.0");
    scale_z_ = labelled_edit(grid, 2, "Scale in Z-Dir", "ScaleZ", "1.0");
    auto_scale_ = check_box("AutoScale3D", "Auto Scale 3 Dimension", true);
    grid->addWidget(auto_scale_, 3, 0, 1, 2);

    auto* display_group = new QGroupBox("Display Setting");
    display_group->setObjectName("DisplaySetting");
    auto* display_layout = new QVBoxLayout(display_group);
    load_comb_ = check_box("PmmLoadComb", "PMM Load Comb", false);
    display_layout->addWidget(load_comb_);

    text_ = make_text_output();
    text_->setReadOnly(false);  // what is saved is what the box shows, edits included
    text_->setMinimumWidth(340);

    progress_ = new QProgressBar;
    progress_->setObjectName("RunProgress");
    progress_->setRange(0, 100);
    progress_->setValue(0);

    auto* run = push_button("Run", "Run");
    auto* draw = push_button("Draw", "Draw");
    auto* save_text = push_button("SaveText", "Save Text");
    auto* save_image = push_button("SaveImage", "Save Image");
    auto* fit = push_button("FitCenter", "Fit Center");
    auto* xy = push_button("XYView", "X-Y View");
    auto* xz = push_button("XZView", "X-Z View");
    auto* yz = push_button("YZView", "Y-Z View");

    auto* commands = new QGridLayout;
    commands->addWidget(run, 0, 0);
    commands->addWidget(draw, 0, 1);
    commands->addWidget(save_text, 1, 0);
    commands->addWidget(save_image, 1, 1);
    auto* views = new QHBoxLayout;
    for (QPushButton* b : {fit, xy, xz, yz}) views->addWidget(b);

    auto* left = new QVBoxLayout;
    left->addWidget(panel_);
    left->addLayout(views);
    auto* right = new QVBoxLayout;
    right->addWidget(scale_group);
    right->addWidget(display_group);
    right->addLayout(commands);
    right->addWidget(progress_);
    right->addWidget(new QLabel("Text Output"));
    right->addWidget(text_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    INIT_PMM_SCENE(panel_->gl());
    // The overlay reads scene, camera and settings when it is called, not here, so it follows
    // later changes without being set again.
    panel_->set_overlay([this](Canvas& canvas) { draw_pmm_axis_labels(canvas, scene_, camera_, settings_); });

    // Makes a slot from a member function. The inner lambda copies the member pointer, because the
    // slot is called long after the constructor has returned.
    auto guarded = [this](void (PmmSurfaceWindow::*command)()) {
        return [this, command] { run_guarded_command(dialogs_, messages_, [this, command] { (this->*command)(); }); };
    };
    connect(run, &QPushButton::clicked, this, guarded(&PmmSurfaceWindow::run));
    connect(draw, &QPushButton::clicked, this, guarded(&PmmSurfaceWindow::draw));
    connect(save_text, &QPushButton::clicked, this, guarded(&PmmSurfaceWindow::save_text));
    connect(save_image, &QPushButton::clicked, this, guarded(&PmmSurfaceWindow::save_image));
    connect(fit, &QPushButton::clicked, this, [this] { view_button(PmmViewButton::FitCenter); });
    connect(xy, &QPushButton::clicked, this, [this] { view_button(PmmViewButton::XY); });
    connect(xz, &QPushButton::clicked, this, [this] { view_button(PmmViewButton::XZ); });
    connect(yz, &QPushButton::clicked, this, [this] { view_button(PmmViewButton::YZ); });
    // The boxes change the picture at once: a box that does nothing until the
    // next drawing looks broken.
    connect(auto_scale_, &QCheckBox::toggled, this, [this] { redraw(); });
    connect(load_comb_, &QCheckBox::toggled, this, [this] { redraw(); });
    connect(panel_, &GlPanel::pressed, this, [this](Qt::MouseButton button, QPoint at) {
        const std::optional<PmmPointerButton> b = pointer_button(button);
        if (!b) return;
        pmm_button_down(camera_, *b, at.x(), at.y());
        redraw();
    });
    connect(panel_, &GlPanel::moved, this, [this](QPoint at) {
        // A move is drawn only when the camera reports that it used it, so a pointer merely
        // passing over the panel need not cost a redraw.
        if (pmm_pointer_move(camera_, at.x(), at.y())) redraw();
    });
    connect(panel_, &GlPanel::released, this, [this] { pmm_button_up(camera_); });
}

// Also reached from draw() when the stored result does not fit. The mesh callback goes first, so
// that whatever it does to the model is in place before the analysis reads it. Everything after
// the background call reads results_.pmm and so relies on the analysis having finished and stored
// a result.
void PmmSurfaceWindow::run() {
    current_mesh_(messages_);
    run_analysis_in_background(
        this, model_, "PMM Surface",
        [&](Progress& progress) { results_.pmm = run_pmm_surface(model_, ws_, messages_, &progress); },
        [this](int percent) { progress_->setValue(percent); });
    if (!results_.pmm->finite()) messages_.message(kNonFiniteCurveMessage);
    // One note for each curve with unconverged points; the row gives the angle, so row 0 is 0
    // degrees and row 5 is 150.
    for (int row = 0; row < 6; ++row)
        if (const auto note = unconverged_points_message(results_.pmm->unconverged[row],
                                                         "the curve at " + std::to_string(30 * row) + " degrees, points"))
            messages_.message(*note);
    // The text is filled before the surface is drawn, so the curve figures are already on show if
    // reading the scale boxes stops the drawing.
    show_lines(text_, GEN_PM_CURVE_TEXT(*results_.pmm));
    draw_surface();
}

// Reuses the stored result when its step count still equals the model's. With a result of 20 steps
// and a model now set to 30, the analysis is run again instead. Only the step count is compared,
// so other changes to the model do not start a new run here.
void PmmSurfaceWindow::draw() {
    read_user_scales();  // a box that is not a number stops "Draw" before anything runs
    // Arrays of another step count (or none yet) do not make a surface:
    // "Run" makes them and draws.
    if (!results_.pmm || results_.pmm->n != model_.PM_STEPS) {
        run();
        return;
    }
    draw_surface();
}

void PmmSurfaceWindow::read_user_scales() {
    settings_.USER_SCALE_X = parse_double(text_of(scale_x_));
    settings_.USER_SCALE_Y = parse_double(text_of(scale_y_));
    settings_.USER_SCALE_Z = parse_double(text_of(scale_z_));
}

void PmmSurfaceWindow::draw_surface() {
    // Read here as well as in draw(), because "Run" comes straight to this point without having
    // looked at the boxes.
    read_user_scales();
    GEN_PMM_NODE(*results_.pmm, model_, scene_);
    GEN_PMM_LINE(*results_.pmm, scene_);
    // Each newly built surface starts from this scale. It is set here and not in redraw(), so that
    // a turned or zoomed view is not reset by every repaint.
    camera_.VIEW_SCALE3D = 0.0001;
    redraw();
}

// Takes the check boxes afresh but not the scale boxes: a typed scale counts only from the next
// "Draw" or "Run". It can be called before the first run, as when a box is toggled, and then draws
// the scene as constructed.
void PmmSurfaceWindow::redraw() {
    settings_.auto_scale = auto_scale_->isChecked();
    settings_.show_loads = load_comb_->isChecked();
    DRAW_PMM_SCENE(panel_->gl(), scene_, camera_, settings_);
    panel_->update();
}

// A cancelled dialog gives no name and nothing is written.
void PmmSurfaceWindow::save_text() {
    if (const std::optional<std::string> name = dialogs_.save_file_name("TextFile|*.txt"))
        write_text_file(*name, shown_lines(text_));
}

void PmmSurfaceWindow::save_image() {
    // The proposed name ends in ".bmp", so accepting it saves the panel's pixels; the drawing
    // callback is needed only when the name asks for SVG.
    if (const std::optional<std::string> name = dialogs_.save_file_name_as(kPictureFilter, "Gant.bmp"))
        save_shown_picture(*name, panel_->picture(),
                           [&](Canvas& canvas) { draw_pmm_picture(canvas, scene_, camera_, settings_); });
}

void PmmSurfaceWindow::view_button(PmmViewButton button) {
    pmm_view_button(camera_, button);
    redraw();
}

void PmmSurfaceWindow::wheelEvent(QWheelEvent* event) {
    // Only the sign counts: a usual notch away from the user gives 120 and passes false, one
    // towards the user gives -120 and passes true. Purely horizontal scrolling gives 0 and is
    // ignored.
    const int step = event->angleDelta().y();
    if (step == 0) return;
    pmm_wheel(camera_, step < 0);
    redraw();
}

}  // namespace nuv
