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
#include "reports/convergence_notes.h"
#include "reports/curve_text.h"
#include "reports/curve_plots.h"
#include "reports/failure_curve_plot.h"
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

MomentCurvatureWindow::MomentCurvatureWindow(const WindowContext& context, QWidget* owner)
    : QWidget(owner, Qt::Window), model_(context.model), results_(context.results), dialogs_(context.dialogs),
      current_mesh_(context.current_mesh) {
    setObjectName(names::kMomentCurvatureWindow);
    setWindowTitle("Section M-Phi Analysis");

    auto* axis_group = new QGroupBox("M-Phi Analysis");
    axis_group->setObjectName("MPhiAxis");
    auto* axis_layout = new QVBoxLayout(axis_group);
    radio("MxxAboutX", "Mxx about X Axis", axis_layout)->setChecked(true);
    about_y_ = radio("MyyAboutY", "Myy aoubt Y Axis", axis_layout);

    auto* sign_group = new QGroupBox("Moment");
    sign_group->setObjectName("MomentSign");
    auto* sign_layout = new QVBoxLayout(sign_group);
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
    laws_->addItems({"Design Laws", "Confined Laws (to failure)"});
    grid->addWidget(new QLabel("Laws"), 3, 0);
    grid->addWidget(laws_, 3, 1);
    confined_laws_ = new ConfinedLawBoxes;
    confined_laws_->setEnabled(false);

    auto* run = push_button("RunMPhiAnalysis", "Run M-Phi Analysis");
    auto* export_csv = push_button("ExportCsv", "Export CSV");
    text_ = make_text_output();

    auto* left = new QVBoxLayout;
    left->addWidget(axis_group);
    left->addWidget(sign_group);
    left->addWidget(inputs);
    left->addWidget(confined_laws_);
    left->addWidget(run);
    left->addWidget(new QLabel("Text Output"));
    left->addWidget(text_, 1);
    left->addWidget(export_csv);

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

    connect(run, &QPushButton::clicked, this, [this] { confined() ? run_to_failure() : run_m_phi_analysis(); });
    connect(laws_, &QComboBox::currentIndexChanged, this, [this] {
        confined_laws_->setEnabled(confined());
        max_strain_->setEnabled(!confined());
    });
    connect(export_csv, &QPushButton::clicked, this,
            [this] { run_guarded_command(dialogs_, messages_, [this] { export_text_output(dialogs_, text_); }); });
}

void MomentCurvatureWindow::run_m_phi_analysis() {
    run_guarded_command(dialogs_, messages_, [this] {
        current_mesh_(messages_);
        const MPhiSettings settings = read_m_phi_settings(
            about_y_->isChecked() ? MPhiAxis::kAboutY : MPhiAxis::kAboutX, negative_->isChecked(),
            text_of(axial_force_), text_of(max_strain_), text_of(steps_));
        check_m_phi_axial_force(model_, settings.axial_force);
        run_analysis_in_background(this, model_, "M-Phi Analysis", [&](Progress& progress) {
            results_.m_phi = nuv::run_m_phi_analysis(model_, ws_, settings, messages_, &progress);
        });
        if (!results_.m_phi->finite()) messages_.message(kNonFiniteCurveMessage);
        show_lines(text_, GEN_M_fai_CURVE_TEXT(*results_.m_phi));
        if (const auto note = unconverged_points_message(results_.m_phi->unconverged, "steps", kMPhiLikelyCause)) messages_.message(*note);
        picture_->draw([curve = *results_.m_phi](Canvas& canvas) { GEN_M_fai_CURVE_IMAGE(canvas, curve); });
    });
}

bool MomentCurvatureWindow::confined() const { return laws_->currentIndex() == 1; }

void MomentCurvatureWindow::run_to_failure() {
    run_guarded_command(dialogs_, messages_, [this] {
        current_mesh_(messages_);
        const BendingDirection direction{about_y_->isChecked() ? -90.0 : 0.0, negative_->isChecked()};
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

}  // namespace nuv
