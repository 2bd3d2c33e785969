/*
 * Lets the user enter a composite section, previews it and builds it into the model. One set of
 * boxes, taken from the type that uses them all, serves every type; a change of type only shows or
 * hides some of them. Texts reach the result in two steps: capture checks the boxes and copies
 * them to captured_, and both the preview and the build read captured_, not the boxes. Text typed
 * after the last capture therefore has no effect until "Input Data" is pressed or the type
 * changes. The transverse steel is the exception, read from its boxes during the build.
 */
#include "ui/composite_section_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "builders/composite_preview.h"
#include "common/parse.h"
#include "ui/form_parts.h"
#include "ui/object_names.h"
#include "ui/transverse_steel_boxes.h"

namespace nuv {

namespace {

// Boxes whose names begin with a capital L or N, such as "NX", hold whole numbers; the others,
// such as "DX", may have decimals. The name must not be empty.
bool is_count(const std::string& name) { return name[0] == 'L' || name[0] == 'N'; }

}  // namespace

CompositeSectionWindow::CompositeSectionWindow(WindowContext context, QWidget* owner)
    : QWidget(owner, Qt::Window), context_(std::move(context)) {
    setObjectName(names::kCompositeSectionWindow);
    setWindowTitle("Build Composite Section");

    // The SRC column uses every box of the window.
    const CompositeSectionInput all = composite_section_defaults(kRectSrcColumn);

    auto* type_group = new QGroupBox("SRC Section");
    auto* type_row = new QHBoxLayout(type_group);
    types_ = new QComboBox;
    types_->setObjectName("Type");
    for (int k = 0; k < kCompositeTypeCount; ++k) types_->addItem(qt(composite_type_name(k)));
    type_row->addWidget(new QLabel("Type"));
    type_row->addWidget(types_, 1);
    picture_ = new CanvasPicture(260, 220);
    picture_->setObjectName("Image1");
    // Runs at each paint, so it draws the captured values and is not disturbed by a half-typed
    // number in a box.
    picture_->set_drawing([this](Canvas& c) { draw_composite_preview(c, captured()); });

    auto* left = new QVBoxLayout;
    left->addWidget(type_group);
    left->addWidget(picture_);
    left->addStretch();
    auto* middle = new QVBoxLayout;
    middle->addWidget(concrete_group(all.boxes));
    transverse_ = new TransverseSteelBoxes;
    middle->addWidget(transverse_);
    middle->addStretch();
    steel1_ = steel_group_box(all.boxes, "1");
    steel2_ = steel_group_box(all.boxes, "2");
    auto* right = new QVBoxLayout;
    right->addWidget(steel1_);
    right->addWidget(steel2_);
    right->addStretch();

    auto* input = push_button("InputData", "Input Data");
    auto* gen = push_button("GenSection", "Gen Section");
    auto* close_button = push_button("CloseButton", "Close");
    connect(input, &QPushButton::clicked, this, &CompositeSectionWindow::input_data);
    connect(gen, &QPushButton::clicked, this, &CompositeSectionWindow::generate);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    lay_out_window(this, {left, middle, right}, {input, gen, close_button});

    // Gives captured_ an entry for each box before anything reads it, so the lookups by at() in
    // captured() find their names even if a capture was refused.
    for (const BuilderBox& b : all.boxes.boxes()) captured_[b.name] = b.text;
    // Connected only now because adding the first item already changes the index, and show_type
    // needs the boxes to exist. The call below then sets up the first type.
    connect(types_, &QComboBox::currentIndexChanged, this, &CompositeSectionWindow::show_type);
    show_type();
}

// Registers the box under its name, with its caption in the column to the left. Boxes without a
// caption have no entry in captions_, so show_box in show_type cannot be used for them.
void CompositeSectionWindow::add_box(QGridLayout* grid, const BuilderBox& b, int row, int column,
                                     bool with_caption) {
    boxes_[b.name] = number_box(qt(b.name), qt(b.text));
    if (with_caption) {
        captions_[b.name] = new QLabel(qt(b.caption));
        grid->addWidget(captions_[b.name], row, column - 1);
    } else {
        boxes_[b.name]->setFixedWidth(60);
    }
    grid->addWidget(boxes_[b.name], row, column);
    keep_room_when_hidden(boxes_[b.name]);
}

QGroupBox* CompositeSectionWindow::concrete_group(const BuilderInput& all) {
    auto* group = new QGroupBox("Concrete Section and Rebar");
    auto* grid = new QGridLayout(group);
    int row = 0;
    for (const char* name : {"B", "H", "c", "s"}) add_box(grid, all.box(name), row++, 1, true);

    auto* rows = new QGridLayout;
    rows->addWidget(new QLabel("Layer"), 0, 1);
    rows->addWidget(new QLabel("Num"), 0, 2);
    rows->addWidget(new QLabel("Dia"), 0, 3);
    int r = 1;
    for (const char* axis : {"X", "Y", "C"}) {
        const std::string a = axis;
        const std::string num = "N" + a, dia = "D" + a;
        rows->addWidget(new QLabel(qt(all.box(num).group)), r, 0);
        // The names are put together from the axis: "X" gives "NX", "DX" and "LX". An axis without
        // an L box leaves its "Layer" cell empty.
        if (all.has("L" + a)) add_box(rows, all.box("L" + a), r, 1, false);
        add_box(rows, all.box(num), r, 2, false);
        add_box(rows, all.box(dia), r, 3, false);
        ++r;
    }
    // After the four captioned boxes row is 4; the table spans both the caption and the box column
    // there.
    grid->addLayout(rows, row, 0, 1, 2);
    return group;
}

// For n = "1" the boxes are W1, H1, T1 and t1. T1 and t1 differ only in case, so lookups by name
// must stay case-sensitive.
QGroupBox* CompositeSectionWindow::steel_group_box(const BuilderInput& all, const std::string& n) {
    auto* group = new QGroupBox(qt("Steel Section " + n));
    group->setObjectName(qt("SteelSection" + n));
    keep_room_when_hidden(group);
    auto* grid = new QGridLayout(group);
    int row = 0;
    for (const std::string& name : {"W" + n, "H" + n, "T" + n, "t" + n}) add_box(grid, all.box(name), row++, 1, true);
    return group;
}

void CompositeSectionWindow::show_type() {
    const int k = types_->currentIndex();
    auto show_box = [this](const std::string& name, bool on) {
        boxes_.at(name)->setVisible(on);
        captions_.at(name)->setVisible(on);
    };
    // All four are shown first, so nothing hidden for the previous type stays hidden; the branches
    // below then hide what the new type does not use.
    for (const char* name : {"W1", "H1", "T1", "t1"}) show_box(name, true);
    // Relies on the order of the type constants: types numbered below kRectSrcColumn show no steel
    // group.
    steel1_->setVisible(k >= kRectSrcColumn);
    steel2_->setVisible(k == kRectSrcColumn || k == kCircSrcColumn);
    // kRectCft is left with T1 and t1, kCircCft with T1 alone, and the two tube types with W1 and
    // T1.
    if (k == kRectCft) {
        show_box("W1", false);
        show_box("H1", false);
    } else if (k == kCircCft) {
        show_box("W1", false);
        show_box("H1", false);
        show_box("t1", false);
    } else if (k == kRectSrcTube || k == kCircSrcTube) {
        show_box("H1", false);
        show_box("t1", false);
    }
    input_data();
}

void CompositeSectionWindow::capture() {
    captured_type_ = types_->currentIndex();
    // The defaults of the type decide which boxes are read, not their visibility, so text left in
    // a box the type does not use is never checked.
    const CompositeSectionInput used = composite_section_defaults(captured_type_);
    for (const BuilderBox& b : used.boxes.boxes()) {
        const std::string text = text_of(boxes_.at(b.name));
        // The parsed numbers are dropped; the calls matter only for the exception on bad text,
        // which comes before the store, so a refused text never reaches captured_.
        if (is_count(b.name))
            parse_int(text);
        else
            parse_double(text);
        captured_[b.name] = text;
    }
}

void CompositeSectionWindow::input_data() {
    // The picture is redrawn only if the capture succeeded.
    if (run_window_command(context_.dialogs, [this] { capture(); })) picture_->update();
}

CompositeSectionInput CompositeSectionWindow::captured() const {
    // Starting from the defaults gives exactly the boxes of the captured type; their texts are
    // then replaced by the captured ones.
    CompositeSectionInput in = composite_section_defaults(captured_type_);
    for (const BuilderBox& b : in.boxes.boxes()) in.boxes.set(b.name, captured_.at(b.name));
    return in;
}

void CompositeSectionWindow::generate() {
    const auto build = [this] {
        // Read before the build, so bad transverse input is refused while the model is still
        // untouched.
        const TransverseSteel transverse = read_transverse_steel(transverse_->texts());
        build_composite_section(context_.model, captured());
        context_.model.TRANSVERSE = transverse;
    };
    // After a failure the window stays open with its entries, so they can be corrected and
    // generated again.
    if (!run_section_command(context_, "Build Composite Section", build)) return;
    context_.section_changed();
    close();
}

}  // namespace nuv
