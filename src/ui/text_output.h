#pragma once
// The "Text Output" box of the analysis windows: read-only, fixed pitch,
// both scroll bars; its lines can be saved as a CSV file.

#include <QPlainTextEdit>

#include "common/text_file.h"
#include "platform/user_dialogs.h"

namespace nuv {

QPlainTextEdit* make_text_output(QWidget* parent = nullptr);

// Replaces the box's content with the lines.
void show_lines(QPlainTextEdit* box, const TextLines& lines);
// The lines the box shows; none when it is empty.
TextLines shown_lines(const QPlainTextEdit* box);

// "Export CSV": asks for a file name ("csv_File|*.csv") and writes the lines
// of the box to it; a cancelled dialog does nothing. FileError on failure.
void export_text_output(UserDialogs& dialogs, const QPlainTextEdit* box);

}  // namespace nuv
