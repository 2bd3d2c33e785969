#pragma once
// The OpenSees window (Form21, "Gen OpenSEES Tcl"): generates the Tcl fibre
// section of the meshed section into an editable text box and saves the
// box's text as it stands. It keeps its text between showings.

#include <QWidget>

#include "model/model.h"
#include "platform/user_dialogs.h"
#include "ui/deferred_messages.h"
#include "ui/window_context.h"

class QComboBox;
class QPlainTextEdit;

namespace nuv {

class OpenSeesWindow : public QWidget {
    Q_OBJECT
public:
    OpenSeesWindow(const WindowContext& context, QWidget* owner);

private:
    void generate();
    void save_text();

    const Model& model_;
    UserDialogs& dialogs_;
    DeferredMessages messages_;
    std::function<void(Messages&)> current_mesh_;
    QPlainTextEdit* text_ = nullptr;
    QComboBox* kind_ = nullptr;  // the fibre section alone, or a standalone script
};

}  // namespace nuv
