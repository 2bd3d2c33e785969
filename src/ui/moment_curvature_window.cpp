/*
 * Runs two kinds of moment-curvature analysis from one form and shows the result as text and as a
 * plot. The laws list decides which: it enables the inputs that apply and directs the run button
 * to the design-law run or the run to failure. Both bring the mesh up to date through
 * current_mesh_, turn the typed texts into settings, calculate in the background and then display
 * from results_. The two curves have separate places there, so one run does not overwrite the
 * other, and the printed report uses the stored failure curve.
 */
#include "ui/background_command.h"
#include "ui/moment_curvature_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "commands/analysis_inputs.h"
#include "commands/failure_curve_inputs.h"
#include "common/user_error.h"
#include "exchange/show_table.h"
#include "reports/convergence_notes.h"
#include "reports/curve_text.h"
#include "reports/curve_plots.h"
#include "reports/failure_curve_plot.h"
#include "reports/failure_curve_report.h"
#include "reports/printed_reports.h"
#include "reports/failure_curve_text.h"
#include "ui/confined_law_boxes.h"
#include "ui/form_parts.h"
#include "ui/object_names.h"
#include "ui/plot_picture.h"
#include "ui/text_output.h"
#include "ui/window_command.h"

namespace nuv {

namespace {

QRadioButton* radio(const char* name, const char* caption, QLayout* layout) {
    auto* r = new QRadioButton(caption);
    r->setObjectName(name);
    layout->addWidget(r);
    return r;
}

}  // namespace

// Model, results, dialogs and printer setting are held by reference, so they must outlive the
// window; the two callbacks are copies.
MomentCurvatureWindow::MomentCurvatureWindow(const WindowContext& context, QWidget* owner)
    : QWidget(owner, Qt::Window), model_(context.model), results_(context.results), dialogs_(context.dialogs),
      printer_(context.printer), section_file_(context.section_file), current_mesh_(context.current_mesh) {
    setObjectName(names::kMomentCurvatureWindow);
    setWindowTitle("Section M-Phi Analysis");

    auto* axis_group = new QGroupBox("M-Phi Analysis");
    axis_group->setObjectName("MPhiAxis");
    auto* axis_layout = new QVBoxLayout(axis_group);
    about_x_ = radio("MxxAboutX", "Mxx about X Axis", axis_layout);
    about_x_->setChecked(true);
    about_y_ = radio("MyyAboutY", "Myy aoubt Y Axis", axis_layout);
    // Any angle for the run to failure only: the design laws run about X or Y.
    auto* angle_row = new QHBoxLayout;
    at_angle_ = radio("AtAngle", kAxisAngleCaption, angle_row);
    angle_ = new QLineEdit("45");
    angle_->setObjectName("AxisAngle");
    angle_row->addWidget(angle_);
    // Adding the row to the layout of the group makes its radio button a child of the same box as
    // the other two. Qt makes radio buttons with one parent exclusive, so the three axis choices
    // exclude one another.
    axis_layout->addLayout(angle_row);

    auto* sign_group = new QGroupBox("Moment");
    sign_group->setObjectName("MomentSign");
    auto* sign_layout = new QVBoxLayout(sign_group);
    // The button is not kept: the sign is read from negative_ alone, and anything else counts as
    // positive.
    radio("Positive", "Positive", sign_layout)->setChecked(true);
    negative_ = radio("Negative", "Negative", sign_layout);

    auto* inputs = new QGroupBox("M-Phi Analysis");
    inputs->setObjectName("MPhiInputs");
    auto* grid = new QGridLayout(inputs);
    axial_force_ = labelled_edit(grid, 0, "Axial Force (kN)", "AxialForce", "1000");
    max_strain_ = labelled_edit(grid, 1, "Max Comp strain", "MaxCompStrain", "0.0035");
    steps_ = labelled_edit(grid, 2, "Num of Steps", "NumOfSteps", "20");
    laws_ = new QComboBox;
    laws_->setObjectName("MPhiLaws");
    // confined() tests for position 1, so the confined laws must stay second.
    laws_->addItems({"Design Laws", "Confined Laws (to failure)"});
    grid->addWidget(new QLabel("Laws"), 3, 0);
    grid->addWidget(laws_, 3, 1);
    confined_laws_ = new ConfinedLawBoxes;
    confined_laws_->setEnabled(false);

    auto* run = push_button("RunMPhiAnalysis", "Run M-Phi Analysis");
    auto* export_csv = push_button("ExportCsv", "Export CSV");
    print_ = push_button("PrintMPhiReport", "Print Report");
    text_ = make_text_output();

    auto* left = new QVBoxLayout;
    left->addWidget(axis_group);
    left->addWidget(sign_group);
    left->addWidget(inputs);
    left->addWidget(confined_laws_);
    left->addWidget(run);
    left->addWidget(new QLabel("Text Output"));
    left->addWidget(text_, 1);
    auto* outputs = new QHBoxLayout;
    outputs->addWidget(export_csv);
    outputs->addWidget(print_);
    left->addLayout(outputs);

    picture_ = new PlotPicture;
    picture_->setObjectName("Picture");
    picture_->offer_saving(dialogs_, messages_);
    auto* right = new QVBoxLayout;
    right->addWidget(picture_);
    right->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    // Room for the text box beside the picture.
    resize(sizeHint().width(), 640);

    // The laws are looked up at the click, so one button serves both runs without being
    // reconnected.
    connect(run, &QPushButton::clicked, this, [this] { confined() ? run_to_failure() : run_m_phi_analysis(); });
    connect(laws_, &QComboBox::currentIndexChanged, this, [this] { laws_chosen(); });
    connect(at_angle_, &QRadioButton::toggled, angle_, &QLineEdit::setEnabled);
    connect(print_, &QPushButton::clicked, this, [this] { print_failure_report(); });
    // Brings the enabled states in line with the initial choice, the design laws; no index change
    // has called it yet.
    laws_chosen();
    connect(export_csv, &QPushButton::clicked, this,
            [this] { run_guarded_command(dialogs_, messages_, [this] { export_text_output(dialogs_, text_); }); });
}

void MomentCurvatureWindow::run_m_phi_analysis() {
    // The order matters: the mesh is made current before the axial force is checked against the
    // model, and both come before the run. An exception from any of these steps ends the lambda
    // early and leaves the previous curve in place.
    run_guarded_command(dialogs_, messages_, [this] {
        current_mesh_(messages_);
        const MPhiSettings settings = read_m_phi_settings(
            about_y_->isChecked() ? MPhiAxis::kAboutY : MPhiAxis::kAboutX, negative_->isChecked(),
            text_of(axial_force_), text_of(max_strain_), text_of(steps_));
        check_m_phi_axial_force(model_, settings.axial_force);
        // The lambda holds settings by reference and the next line reads the result, so this call
        // must not return before the calculation has ended. Inside it, the nuv:: prefix is needed
        // because the member function of the same name hides the free one.
        run_analysis_in_background(this, model_, "M-Phi Analysis", [&](Progress& progress) {
            results_.m_phi = nuv::run_m_phi_analysis(model_, ws_, settings, messages_, &progress);
        });
        // A curve with values that are not finite is reported but still shown.
        if (!results_.m_phi->finite()) messages_.message(kNonFiniteCurveMessage);
        show_lines(text_, GEN_M_fai_CURVE_TEXT(*results_.m_phi));
        if (const auto note = unconverged_points_message(results_.m_phi->unconverged, "steps", kMPhiLikelyCause)) messages_.message(*note);
        // The curve is copied into the callback, so a later repaint does not depend on results_,
        // which the next run replaces.
        picture_->draw([curve = *results_.m_phi](Canvas& canvas) { GEN_M_fai_CURVE_IMAGE(canvas, curve); });
    });
}

bool MomentCurvatureWindow::confined() const { return laws_->currentIndex() == 1; }

BendingAxisChoice MomentCurvatureWindow::axis_choice() const {
    // The angle is tested first; with neither it nor Y checked, the axis is X.
    if (at_angle_->isChecked()) return BendingAxisChoice::kAtAngle;
    return about_y_->isChecked() ? BendingAxisChoice::kAboutY : BendingAxisChoice::kAboutX;
}

void MomentCurvatureWindow::laws_chosen() {
    confined_laws_->setEnabled(confined());
    max_strain_->setEnabled(!confined());
    at_angle_->setEnabled(confined());
    // The design run looks at about_y_ alone and would take a checked angle for X. Moving the
    // check to X makes the form show the axis that will be used; it also unchecks the angle, so
    // the next line has to come after it.
    if (!confined() && at_angle_->isChecked()) about_x_->setChecked(true);
    angle_->setEnabled(at_angle_->isChecked());
    // Going back to the design laws does not discard a failure curve, so it can be printed again
    // once the confined laws are chosen.
    print_->setEnabled(confined());
}

void MomentCurvatureWindow::run_to_failure() {
    run_guarded_command(dialogs_, messages_, [this] {
        current_mesh_(messages_);
        const BendingDirection direction =
            read_bending_direction(axis_choice(), text_of(angle_), negative_->isChecked());
        // The inputs stay as text until read_failure_curve_settings: two come from this form and
        // the rest from the confined law boxes. The maximum strain is left out, as its box is
        // disabled under these laws.
        FailureCurveTexts typed;
        typed.axial_force = text_of(axial_force_);
        typed.steps = text_of(steps_);
        confined_laws_->fill(typed);
        const FailureCurveSettings settings = read_failure_curve_settings(direction, typed);
        run_analysis_in_background(this, model_, "M-Phi Analysis to Failure", [&](Progress& progress) {
            results_.m_phi_failure = run_failure_curve(model_, settings, &progress);
        });
        show_lines(text_, failure_curve_text(*results_.m_phi_failure));
        picture_->draw([curve = *results_.m_phi_failure](Canvas& canvas) { draw_failure_curve_plot(canvas, curve); });
    });
}

void MomentCurvatureWindow::print_failure_report() {
    run_guarded_command(dialogs_, messages_, [this] {
        // Confined laws can be chosen before any run, so the button may be enabled with nothing to
        // print; the throw comes before the print is started.
        if (!results_.m_phi_failure) throw UserError(kNoFailureRunMessage);
        // The report shows the stored run, even if the boxes have changed since. The section file
        // is asked for now, so the title follows the name the section has when it is printed.
        print_report(dialogs_, printer_, report_title(section_file_(), "mphi"),
                     [curve = *results_.m_phi_failure](PrintJob& job) { print_failure_curve_report(job, curve); });
    });
}

}  // namespace nuv
