/*
 * Turns the program's dialog requests into Qt's standard dialogs and their answers back into plain
 * strings, choices and colours. File names pass through two helpers, one translating the filter
 * for Qt and one completing a name typed without an extension. A cancelled chooser comes back as
 * an empty optional, so callers can tell it from an answer. Each dialog is placed over the active
 * window, or over the parent when there is none.
 */
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace nuv {

namespace {

QString title() { return QApplication::applicationName(); }

// Qt's file dialogs return an empty string when cancelled.
std::optional<std::string> chosen(const QString& name) {
    if (name.isEmpty()) return std::nullopt;
    return name.toStdString();
}

}  // namespace

QString qt_file_filter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    // Parts are taken in pairs of caption and patterns, and a last caption without patterns is
    // dropped. Qt separates patterns by spaces, so "Pictures|*.bmp;*.png" becomes "Pictures (*.bmp
    // *.png)".
    for (int i = 0; i + 1 < parts.size(); i += 2) filters << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    return filters.join(";;");
}

QString with_filter_extension(const QString& name, const QString& chosen_filter) {
    // A dot anywhere in the last path part counts as an extension, so "col.v2" stays as it is,
    // while a dot in a folder name does not count. An empty name passes through, which keeps a
    // cancelled dialog cancelled.
    if (name.isEmpty() || QFileInfo(name).fileName().contains('.')) return name;
    // Needs a word character after the dot, so "All (*.*)" does not match and adds nothing.
    static const QRegularExpression first_extension(R"(\*\.(\w+))");
    const QRegularExpressionMatch match = first_extension.match(chosen_filter);
    return match.hasMatch() ? name + "." + match.captured(1) : name;
}

QWidget* QtUserDialogs::over() const {
    QWidget* active = QApplication::activeWindow();
    return active ? active : parent_;
}

// Closing the box without choosing Yes counts as no.
bool QtUserDialogs::ask_yes_no(const std::string& question, bool yes_by_default) {
    return QMessageBox::question(over(), title(), QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No,
                                 yes_by_default ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

SaveChoice QtUserDialogs::ask_save_discard_cancel(const std::string& question) {
    // Escape and the window's close button cancel.
    switch (QMessageBox::question(over(), title(), QString::fromStdString(question),
                                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
        case QMessageBox::Save: return SaveChoice::Save;
        case QMessageBox::Discard: return SaveChoice::Discard;
        default: return SaveChoice::Cancel;
    }
}

void QtUserDialogs::show_message(const std::string& text) {
    QMessageBox::information(over(), title(), QString::fromStdString(text));
}

std::optional<std::string> QtUserDialogs::open_file_name(const std::string& filter) {
    return chosen(QFileDialog::getOpenFileName(over(), QString(), QString(), qt_file_filter(filter)));
}

std::optional<std::string> QtUserDialogs::save_file_name(const std::string& filter) {
    QString chosen_filter;
    const QString name = QFileDialog::getSaveFileName(over(), QString(), QString(), qt_file_filter(filter), &chosen_filter);
    return chosen(with_filter_extension(name, chosen_filter));
}

std::optional<std::string> QtUserDialogs::any_file_name(const std::string& filter) {
    QString chosen_filter;
    // A save dialog lets the user name a file that does not exist yet, and the option stops it
    // asking about replacing one that does.
    const QString name = QFileDialog::getSaveFileName(over(), QString(), QString(), qt_file_filter(filter),
                                                      &chosen_filter, QFileDialog::DontConfirmOverwrite);
    return chosen(with_filter_extension(name, chosen_filter));
}

std::optional<std::string> QtUserDialogs::save_file_name_as(const std::string& filter, const std::string& proposed_name) {
    QString chosen_filter;
    // Qt takes the proposed name in the argument for the starting folder and preselects it.
    const QString name = QFileDialog::getSaveFileName(over(), QString(), QString::fromStdString(proposed_name),
                                                      qt_file_filter(filter), &chosen_filter);
    return chosen(with_filter_extension(name, chosen_filter));
}

std::optional<Color> QtUserDialogs::choose_color(const Color& initial) {
    const QColor c = QColorDialog::getColor(QColor(initial.r, initial.g, initial.b), over());
    // Qt reports a cancelled colour dialog as an invalid colour.
    if (!c.isValid()) return std::nullopt;
    return Color{c.red(), c.green(), c.blue()};
}

// An empty name stands for PDF files both ways. The result has three cases: nothing when
// cancelled, an empty string for PDF, otherwise the printer's name.
std::optional<std::string> QtUserDialogs::printer_setup(const std::string& current) {
    QPrinter printer;
    if (current.empty())
        printer.setOutputFormat(QPrinter::PdfFormat);
    else
        printer.setPrinterName(QString::fromStdString(current));
    // The dialog writes the user's choice into the printer object, which is why the answer is read
    // from there afterwards.
    QPrintDialog dialog(&printer, over());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // "Print to File (PDF)" leaves the reports to PDF files named when printed.
    if (printer.outputFormat() == QPrinter::PdfFormat) return std::string();
    return printer.printerName().toStdString();
}

// Without a program for the file's kind the user at least learns where it is.
void QtUserDialogs::show_document(const std::string& path) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path))))
        show_message("\"" + path + "\" was written; no program here opens it.");
}

}  // namespace nuv
