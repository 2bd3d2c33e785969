#pragma once
// The standard dialogs of the desktop: message boxes, file and colour
// choosers, printer set-up, and opening a written file.

#include <QWidget>

#include "platform/user_dialogs.h"

namespace nuv {

class QtUserDialogs : public UserDialogs {
public:
    explicit QtUserDialogs(QWidget* parent) : parent_(parent) {}

    bool ask_yes_no(const std::string& question, bool yes_by_default = false) override;
    SaveChoice ask_save_discard_cancel(const std::string& question) override;
    void show_message(const std::string& text) override;
    std::optional<std::string> open_file_name(const std::string& filter) override;
    std::optional<std::string> save_file_name(const std::string& filter) override;
    std::optional<std::string> save_file_name_as(const std::string& filter, const std::string& proposed_name) override;
    std::optional<std::string> any_file_name(const std::string& filter) override;
    std::optional<Color> choose_color(const Color& initial) override;
    std::optional<std::string> printer_setup(const std::string& current) override;
    void show_document(const std::string& path) override;

private:
    // The window the user is working in, so a box appears over the window
    // that raised it; the owner when no window of the program is active.
    QWidget* over() const;

    QWidget* parent_;
};

// "SectionModel|*.sec|All|*.*" in the form the Qt file dialogs take:
// "SectionModel (*.sec);;All (*.*)".
QString qt_file_filter(const std::string& filter);

// A name typed without an extension gets the first one of the chosen filter
// ("SectionModel (*.sec)" makes "col" "col.sec"), so that the file shows
// under that filter when it is opened again; other names stay as typed.
QString with_filter_extension(const QString& name, const QString& chosen_filter);

}  // namespace nuv
