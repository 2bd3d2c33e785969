// Every registered command of the main window does something a user can see:
// it changes the section, the view or the pointer mode, asks or tells
// something, or opens a window with controls in it. A blank window or a
// click that does nothing fails.

#include <QApplication>

#include "model/section_file.h"
#include "ui/secondary_windows.h"
#include "ui_test.h"
#include "window_fixture.h"

namespace nuv::test {

namespace {

// What a user could notice of the program's state.
struct Seen {
    std::string state;
    size_t asked = 0;
    QStringList windows;

    bool operator==(const Seen& o) const { return state == o.state && asked == o.asked && windows == o.windows; }
};

Seen seen(WindowFixture& f) {
    const Model& m = f.model();
    Seen s;
    for (const std::string& line : SAVE_NUV_SEC_DATA(m)) s.state += line + "\n";
    for (int i = 1; i <= m.NFIB; ++i) s.state += std::to_string(m.FIB[i].TY) + "/" + std::to_string(m.FIB[i].MAT) + " ";
    s.state += std::to_string(m.NFIB) + " " + std::to_string(m.OPERATION) + " " + std::to_string(m.VIEW_SCALE) + " " +
               std::to_string(m.SEL_BAR.count) + " " + std::to_string(m.SEL_MESH.count);
    s.asked = f.dialogs.messages.size() + f.dialogs.questions.size() + f.dialogs.filters.size();
    for (const WindowCaption& c : std::vector<WindowCaption>(kSecondaryWindowCaptions,
                                                             kSecondaryWindowCaptions + kSecondaryWindowCount))
        if (QWidget* w = f.window->windows().find(c.name); w && w->isVisible()) s.windows << c.name;
    if (!f.window->isVisible()) s.windows << "main window closed";
    return s;
}

// Runs the command on the sample section with `picked` bars selected and one
// fibre; empty when it was seen to act, else what was wrong.
QString run_once(const QString& command, std::initializer_list<int> picked) {
    WindowFixture f;
    f.build_section();
    Model& m = f.model();
    for (const int i : picked) m.SEL_BAR.add(i);
    m.SEL_MESH.add(1);
    m.VIEW_SCALE *= 2;  // off the fitted view, so a fit shows
    const Seen before = seen(f);
    f.window->run(command);
    QApplication::processEvents();
    const Seen after = seen(f);
    if (!internal_errors(f.dialogs.messages).empty()) return QString::fromStdString(f.dialogs.messages.back());
    for (const QString& name : after.windows) {
        QWidget* w = f.window->windows().find(name);
        if (w && !before.windows.contains(name) && w->findChildren<QWidget*>().isEmpty())
            return "opens the empty window " + name;
    }
    if (after == before) return "does nothing";
    return {};
}

}  // namespace

class CommandWalkTest : public QObject {
    Q_OBJECT

private slots:
    void everyCommandActsOrSaysWhy() {
        // A repaint of an unchanged section shows no difference by design.
        const QStringList repaint_only{names::kRedrawTool};
        WindowFixture f;
        const QStringList commands = f.window->command_names();
        QVERIFY(commands.size() > 90);
        QStringList faults;
        for (const QString& command : commands) {
            if (repaint_only.contains(command)) continue;
            // Some commands need two bars picked, some three.
            const QString two = run_once(command, {1, 2});
            if (two.isEmpty()) continue;
            const QString three = run_once(command, {1, 2, 3});
            if (!three.isEmpty()) faults << command + ": " + three;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }
};

NUV_UI_TEST(CommandWalkTest)

}  // namespace nuv::test

#include "command_walk_test.moc"
