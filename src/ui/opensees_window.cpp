/*
 * Generates OpenSees Tcl from the model into an editable text box and saves whatever the box then
 * holds. generate() first brings the mesh up to date, then picks the fibre section or one of three
 * standalone scripts by the list's index. save_text() reads the box and not the model, so edits
 * made by hand are saved and later model changes are not until Generate is pressed again.
 */
#include "ui/opensees_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "exchange/opensees_standalone.h"
#include "exchange/opensees_tcl.h"
#include "ui/form_parts.h"
#include "ui/object_names.h"
#include "ui/text_output.h"
#include "ui/window_command.h"

namespace nuv {

namespace {

QPlainTextEdit* make_tcl_box() {
    auto* box = new QPlainTextEdit(kOpenSeesInitialText);
    box->setObjectName("TclText");
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Where "Fixedsys" is not installed, the hint and the fixed pitch steer Qt to another
    // monospaced font, so columns still line up.
    QFont font("Fixedsys");
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(16);
    box->setFont(font);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, QColor(0, 128, 0));
    box->setPalette(palette);
    return box;
}

}  // namespace

// The model and the dialogs are held by reference and must outlive the window; the mesh function
// is held as a copy.
OpenSeesWindow::OpenSeesWindow(const WindowContext& context, QWidget* owner)
    : QWidget(owner, Qt::Window), model_(context.model), dialogs_(context.dialogs),
      current_mesh_(context.current_mesh) {
    setObjectName(names::kOpenSeesWindow);
    setWindowTitle("Gen OpenSEES Tcl");

    text_ = make_tcl_box();
    auto* generate_button = push_button("Generate", "Generate");
    auto* save_button = push_button("SaveText", "Save Text");
    auto* close_button = push_button("Close", "Close");

    // The first entry is the fibre section the receiving model completes;
    // the others are scripts OpenSees runs by itself.
    kind_ = new QComboBox;
    kind_->setObjectName("TclKind");
    // The order matters: generate() turns the index of entries 1 to 3 into a place in kModels.
    kind_->addItems({"Fibre section (materials from your model)", "Standalone script, 3-D model",
                     "Standalone script, 2-D bending about X", "Standalone script, 2-D bending about Y"});
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(kind_);
    buttons->addStretch(1);
    for (QPushButton* b : {generate_button, save_button, close_button}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("OPENSEES TCL Command"));
    layout->addWidget(text_, 1);
    layout->addLayout(buttons);
    resize(640, 480);

    connect(generate_button, &QPushButton::clicked, this, [this] { generate(); });
    connect(save_button, &QPushButton::clicked, this, [this] { save_text(); });
    // Hides rather than closes, so the window object stays and its text is there at the next
    // showing.
    connect(close_button, &QPushButton::clicked, this, &QWidget::hide);
}

// A refused section leaves the text as it was.
void OpenSeesWindow::generate() {
    run_guarded_command(dialogs_, messages_, [this] {
        // Runs before the model is read, because the lines below are made from the mesh.
        current_mesh_(messages_);
        static constexpr OpenSeesModel kModels[] = {OpenSeesModel::k3d, OpenSeesModel::k2dAboutX,
                                                    OpenSeesModel::k2dAboutY};
        const int kind = kind_->currentIndex();
        // Index 0, or -1 when nothing is chosen, gives the fibre section. Index 2 gives
        // kModels[1], bending about X. The lines are complete before show_lines is called, so an
        // exception while making them leaves the old text.
        show_lines(text_, kind <= 0 ? opensees_section_lines(model_) : opensees_standalone_lines(model_, kModels[kind - 1]));
    });
}

void OpenSeesWindow::save_text() {
    run_window_command(dialogs_, [this] {
        const std::optional<std::string> path = dialogs_.save_file_name("");
        // No path means no file was chosen, and nothing is written.
        if (path) write_text_file(*path, shown_lines(text_));
    });
}

}  // namespace nuv
