#pragma once
// A shown main window with the default Rectangle Column meshed at its
// default size, and helpers to reach the analysis windows' controls.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "mesh/mesh_section.h"
#include "platform/recording_canvas.h"
#include "ui/plot_picture.h"
#include "ui/secondary_windows.h"
#include "window_fixture.h"

namespace nuv::test {

struct AnalysisFixture : WindowFixture {
    QTemporaryDir dir;

    AnalysisFixture() {
        build_default_rectangle_column(model());
        NullMessages quiet;
        mesh_section(model(), read_mesh_size(model().MESH_SIZE_TEXT), quiet);
    }

    template <typename T = QWidget>
    T* form(const char* name) {
        return qobject_cast<T*>(window->windows().find(name));
    }

    std::string path(const char* file) const { return dir.filePath(file).toStdString(); }
};

template <typename T>
T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(name);
    if (!c) qWarning("no control %s", name);
    return c;
}

inline void click(QWidget* w, const char* button) { child<QPushButton>(w, button)->click(); }
inline void type(QWidget* w, const char* edit, const QString& text) { child<QLineEdit>(w, edit)->setText(text); }

inline QStringList text_lines(QWidget* w) {
    const QString text = child<QPlainTextEdit>(w, "TextOutput")->toPlainText();
    return text.isEmpty() ? QStringList{} : text.split('\n');
}

inline std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string crlf_joined(const QStringList& lines) {
    std::string out;
    for (const QString& line : lines) out += line.toStdString() + "\r\n";
    return out;
}

// The texts of the window's last plot, drawn again on a recording canvas.
inline std::vector<std::string> plot_texts(QWidget* w) {
    RecordingCanvas canvas(PlotPicture::kWidth, PlotPicture::kHeight);
    child<PlotPicture>(w, "Picture")->redraw_on(canvas);
    return canvas.texts();
}

inline bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The texts of an SVG picture as an XML reader finds them; nothing when
// the document is not well-formed.
inline std::vector<std::string> svg_texts(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    std::vector<std::string> texts;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            texts.push_back(xml.readElementText().toStdString());
    if (xml.hasError()) return {};
    return texts;
}

// What a poppler tool prints for a PDF file: pdfinfo its document
// information, pdftotext its text ("-layout" keeps the lines).
inline QString poppler_output(const QString& tool, const std::string& path, QStringList options = {}) {
    QProcess process;
    options << QString::fromStdString(path);
    if (tool == "pdftotext") options << "-";
    process.start(tool, options);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString pdf_info(const std::string& path) { return poppler_output("pdfinfo", path); }
inline QString pdf_text(const std::string& path) { return poppler_output("pdftotext", path, {"-layout"}); }

// Pixels of the curve colour in the picture.
inline int red_pixels(QWidget* w) {
    const QImage& image = child<PlotPicture>(w, "Picture")->image();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == qRgb(255, 0, 0);
    return n;
}

}  // namespace nuv::test
