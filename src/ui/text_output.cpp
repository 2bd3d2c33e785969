/*
 * Makes the text box, moves lines in and out of it and saves them to a file the user names; the
 * box itself holds the lines, joined by newlines.
 */
#include "ui/text_output.h"

#include <QFontDatabase>

namespace nuv {

QPlainTextEdit* make_text_output(QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName("TextOutput");
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font("Courier New");
    // The hint makes Qt look for another monospace font where Courier New is not installed.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    box->setFont(font);
    return box;
}

void show_lines(QPlainTextEdit* box, const TextLines& lines) {
    QStringList text;
    for (const std::string& line : lines) text << QString::fromStdString(line);
    box->setPlainText(text.join('\n'));
}

TextLines shown_lines(const QPlainTextEdit* box) {
    const QString text = box->toPlainText();
    TextLines lines;
    // Splitting an empty text would give one empty line instead of none. A box given a single
    // empty line therefore also reads back as no lines.
    if (text.isEmpty()) return lines;
    for (const QString& line : text.split('\n')) lines.push_back(line.toStdString());
    return lines;
}

void export_text_output(UserDialogs& dialogs, const QPlainTextEdit* box) {
    const std::optional<std::string> name = dialogs.save_file_name("csv_File|*.csv");
    if (!name) return;
    write_text_file(*name, shown_lines(box));
}

}  // namespace nuv
