/*
 * Runs the two curve analyses from one window, shows each result as text and picture, and prints
 * the reports. The button handlers do their work inside run_guarded_command; the runs and reports
 * call current_mesh_ before anything else. Curves are stored in results_, which is also passed to
 * the report preparation and read for the load checking boxes. The text last shown is kept in
 * ANALYSIS_LINES_, and the section print takes its lines from there.
 */
#include "ui/background_command.h"
#include "ui/analysis_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/parse.h"
#include "commands/analysis_inputs.h"
#include "model/properties.h"
#include "reports/printed_reports.h"
#include "reports/printed_section.h"
#include "reports/section_texts.h"
#include "reports/convergence_notes.h"
#include "reports/curve_text.h"
#include "loads/member_check.h"
#include "reports/critical_comb_values.h"
#include "ui/critical_comb_boxes.h"
#include "ui/form_parts.h"
#include "ui/object_names.h"
#include "ui/plot_picture.h"
#include "ui/text_output.h"
#include "ui/window_command.h"

namespace nuv {

namespace {

QRadioButton* radio(const char* name, const char* caption) {
    auto* r = new QRadioButton(caption);
    r->setObjectName(name);
    return r;
}

}  // namespace

// Qt::Window makes this a separate top-level window although it has an owner, which still destroys
// it. Widgets and layouts made below without a parent are taken over by the window when the left
// and right columns join the top layout.
AnalysisWindow::AnalysisWindow(const WindowContext& context, QWidget* owner)
    : QWidget(owner, Qt::Window),
      model_(context.model),
      results_(context.results),
      dialogs_(context.dialogs),
      printer_(context.printer),
      section_file_(context.section_file),
      current_mesh_(context.current_mesh) {
    setObjectName(names::kAnalysisWindow);
    setWindowTitle("P-M/Myy-Mzz Curve Analysis");

    auto* pm_group = new QGroupBox("P-M Curve Analysis");
    pm_group->setObjectName("PmCurveAnalysis");
    mxx_ = radio("Mxx", "Mxx");
    myy_ = radio("Myy", "Myy");
    // Kept in a local only: pm_direction() takes this choice when neither of the other two is
    // checked. Radio buttons with the same parent exclude one another, so checking one clears the
    // rest.
    auto* with_angle = radio("MWithAngle", "M with Angle");
    mxx_->setChecked(true);
    auto* pm_layout = new QVBoxLayout(pm_group);
    for (QRadioButton* r : {mxx_, myy_, with_angle}) pm_layout->addWidget(r);
    auto* angle_row = new QHBoxLayout;
    angle_row->addWidget(new QLabel("Moment Angle"));
    moment_angle_ = number_box("MomentAngle", "45");
    angle_row->addWidget(moment_angle_);
    pm_layout->addLayout(angle_row);

    auto* mm_group = new QGroupBox("Myy-Mzz Curve Analysis");
    mm_group->setObjectName("MyyMzzCurveAnalysis");
    auto* mm_layout = new QHBoxLayout(mm_group);
    mm_layout->addWidget(new QLabel("Axial Force (kN)"));
    axial_force_ = number_box("AxialForce", "1000");
    mm_layout->addWidget(axial_force_);

    auto* run_pm = push_button("RunPmAnalysis", "Run P-M Analysis");
    auto* run_mm = push_button("RunMmAnalysis", "Run Myy-Mzz Analysis");
    auto* export_csv = push_button("ExportCsv", "Export CSV");
    text_ = make_text_output();
    auto* print_figure = push_button("PrintPmmReportFig", "Print PMM Report(Fig)");
    auto* print_text = push_button("PrintPmmReportTxt", "Print PMM Report(Txt)");
    auto* print_section = push_button("PrintSectionData", "Print Section Data");
    auto* section_image = push_button("ShowSectionImage", "Show Section Image");

    auto* left = new QVBoxLayout;
    left->addWidget(pm_group);
    left->addWidget(mm_group);
    left->addWidget(run_pm);
    left->addWidget(run_mm);
    left->addWidget(new QLabel("Text Output"));
    left->addWidget(text_, 1);
    left->addWidget(export_csv);

    picture_ = new PlotPicture;
    picture_->setObjectName("Picture");
    picture_->offer_saving(dialogs_, messages_);

    auto* checking = new QGroupBox("Load Checking");
    checking->setObjectName("LoadChecking");
    auto* grid = new QGridLayout(checking);
    critical_ = new QCheckBox("Critical Load Comb");
    critical_->setObjectName("ShowCriticalLoadComb");
    all_ = new QCheckBox("All Load Comb");
    all_->setObjectName("ShowAllLoadComb");
    grid->addWidget(critical_, 0, 0);
    grid->addWidget(all_, 0, 1);
    load_checking_ = std::make_unique<CriticalCombBoxes>(
        grid, 1,
        CriticalCombBoxes::Captions{"Critical LoadComb", "CriticalLoadComb", "Critical Load Fraction",
                                    "CriticalLoadFraction"});

    auto* reports = new QGridLayout;
    reports->addWidget(print_figure, 0, 0);
    reports->addWidget(print_text, 0, 1);
    reports->addWidget(print_section, 1, 0);
    reports->addWidget(section_image, 1, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(picture_);
    right->addWidget(checking);
    right->addLayout(reports);
    right->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    connect(run_pm, &QPushButton::clicked, this, [this] { run_pm_analysis(); });
    connect(run_mm, &QPushButton::clicked, this, [this] { run_mm_analysis(); });
    connect(print_figure, &QPushButton::clicked, this, [this] { print_figure_report(); });
    connect(print_text, &QPushButton::clicked, this, [this] { print_text_report(); });
    connect(print_section, &QPushButton::clicked, this, [this] { print_section_data(); });
    connect(section_image, &QPushButton::clicked, this, [this] { show_section_image(); });
    // The guard is placed here because export_text_output is a free function; the other handlers
    // set up their own inside the member they call.
    connect(export_csv, &QPushButton::clicked, this,
            [this] { run_guarded_command(dialogs_, messages_, [this] { export_text_output(dialogs_, text_); }); });
}

// Defined in this file, where CriticalCombBoxes is a complete type, as deleting the object held by
// load_checking_ requires.
AnalysisWindow::~AnalysisWindow() = default;

PmDirection AnalysisWindow::pm_direction() const {
    if (mxx_->isChecked()) return PmDirection::kMxx;
    if (myy_->isChecked()) return PmDirection::kMyy;
    return PmDirection::kWithAngle;
}

// Hands over the text of both boxes unparsed, so reading them as numbers is left to whoever uses
// the inputs.
TableInputs AnalysisWindow::table_inputs() const { return {text_of(moment_angle_), text_of(axial_force_)}; }

LoadCombMarks AnalysisWindow::marks() const { return {all_->isChecked(), critical_->isChecked()}; }

// Every text shown through here is also kept in ANALYSIS_LINES_, so what is printed from it
// matches what was displayed.
void AnalysisWindow::show_text(TextLines lines) {
    ANALYSIS_LINES_ = std::move(lines);
    show_lines(text_, ANALYSIS_LINES_);
}

void AnalysisWindow::run_pm_analysis() {
    run_guarded_command(dialogs_, messages_, [this] {
        current_mesh_(messages_);
        // The direction and angle are read from the widgets before the job starts, so the job
        // itself touches no widget.
        const PmDirection direction = pm_direction();
        const std::string angle = text_of(moment_angle_);
        // The job captures locals by reference and results_.pm is read right after the call, so
        // this must not return before the job has finished.
        run_analysis_in_background(this, model_, "P-M Analysis", [&](Progress& progress) {
            results_.pm = run_pm_analysis_command(model_, ws_, direction, angle, messages_, &progress);
        });
        // Values that are not finite bring up a message but do not stop the command; the text and
        // picture are still produced.
        if (!results_.pm->finite()) messages_.message(kNonFiniteCurveMessage);
        show_text(GEN_PM_CURVE_TEXT(*results_.pm));
        if (const auto note = unconverged_points_message(results_.pm->unconverged, "points")) messages_.message(*note);
        // The curve and the marks are copied into the callback, so a later run or a changed tick
        // does not alter this picture. The model and the check are captured by reference: they
        // must outlive the callback, and it sees their state at the time of drawing.
        picture_->draw([&m = model_, &check = results_.check, curve = *results_.pm, marks = marks()](Canvas& canvas) {
            GEN_PM_CURVE_IMAGE(canvas, curve, load_marks(m, check, marks), m.DESIGN_CODE);
        });
    });
}

// Follows the same steps as run_pm_analysis, with the axial force as its input. It stores into
// results_.mm and leaves results_.pm as it was, so both curves can be held at once.
void AnalysisWindow::run_mm_analysis() {
    run_guarded_command(dialogs_, messages_, [this] {
        current_mesh_(messages_);
        const std::string axial_force = text_of(axial_force_);
        run_analysis_in_background(this, model_, "Myy-Mzz Analysis", [&](Progress& progress) {
            results_.mm = run_mm_analysis_command(model_, ws_, axial_force, messages_, &progress);
        });
        if (!results_.mm->finite()) messages_.message(kNonFiniteCurveMessage);
        show_text(GEN_MM_CURVE_TEXT(*results_.mm));
        if (const auto note = unconverged_points_message(results_.mm->unconverged, "points")) messages_.message(*note);
        // Same capture rule as for the P-M picture: curve and marks by value, model and check by
        // reference.
        picture_->draw([&m = model_, &check = results_.check, curve = *results_.mm, marks = marks()](Canvas& canvas) {
            GEN_MM_CURVE_IMAGE(canvas, curve, load_marks(m, check, marks), m.DESIGN_CODE);
        });
    });
}

// Gathers both boxes and the two ticks. The direction chosen by the radio buttons is not included,
// so reports get no direction from here.
ReportInputs AnalysisWindow::report_inputs() const {
    return {text_of(moment_angle_), text_of(axial_force_), marks()};
}

// Each report runs and writes everything it shows before the page device is
// opened: a box that is not a number stops it with no file written.
void AnalysisWindow::print_figure_report() {
    run_guarded_command(dialogs_, messages_, [this] {
        current_mesh_(messages_);
        const FigureReport report = prepare_figure_report(model_, ws_, report_inputs(), messages_, results_);
        show_text(report.data_sheet);
        // The nuv:: prefix is needed because the member function of the same name hides the free
        // function inside this class. The callback holds the report by reference, so it must be
        // used before this command returns.
        print_report(dialogs_, printer_, report_title(section_file_(), "figure"),
                     [&](PrintJob& job) { nuv::print_figure_report(job, model_, report); });
    });
}

// Unlike the figure report, this one leaves the text box unchanged.
void AnalysisWindow::print_text_report() {
    run_guarded_command(dialogs_, messages_, [this] {
        current_mesh_(messages_);
        const TextReport report = prepare_text_report(model_, ws_, report_inputs(), messages_, results_);
        print_report(dialogs_, printer_, report_title(section_file_(), "text"),
                     [&](PrintJob& job) { nuv::print_text_report(job, report); });
    });
}

void AnalysisWindow::print_section_data() {
    run_guarded_command(dialogs_, messages_, [this] {
        current_mesh_(messages_);
        // A missing grade throws while the summary is being built, before show_text or
        // print_report is reached, so the old text stays and nothing is printed.
        show_text(GEN_SECTION_SUMMARY(model_));
        // Prints ANALYSIS_LINES_, so the show_text call above has to come first.
        print_report(dialogs_, printer_, report_title(section_file_(), "section"),
                     [this](PrintJob& job) { print_section_summary(job, ANALYSIS_LINES_); });
    });
}

// Unlike the runs and reports, this does not call current_mesh_.
void AnalysisWindow::show_section_image() {
    run_guarded_command(dialogs_, messages_, [this] {
        // The angle is read once and copied into the callback, so editing the box later does not
        // turn a picture already made.
        const double angle = parse_double(text_of(moment_angle_));
        CALC_POLY_CENTER_POINT(model_);
        // The size is asked of the canvas at the time of drawing, so the same callback fills a
        // canvas of any size.
        picture_->draw([&m = model_, angle](Canvas& canvas) {
            PRINT_DESIGN_SECTION(canvas, m, angle, 0, 0, canvas.width(), canvas.height(), true);
        });
    });
}

void AnalysisWindow::refresh_load_checking() {
    // Without values the boxes keep what they showed before; they are not cleared.
    if (const auto values = critical_comb_values(model_, results_.check)) load_checking_->fill(*values);
}

// Refilling on each show picks up a check that was made while the window was hidden.
void AnalysisWindow::showEvent(QShowEvent* event) {
    refresh_load_checking();
    QWidget::showEvent(event);
}

}  // namespace nuv
