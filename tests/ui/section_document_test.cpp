// The section as a document: the unsaved-changes question, the caption, the
// recent sections, opening at start and by drop, and the recovery of work a
// crash left unsaved.

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>

#include "builders/opening_section.h"
#include "builders/typical_section.h"
#include "common/text_file.h"
#include "exchange/dxf_writer.h"
#include "model/section_file.h"
#include "ui/command_panel.h"
#include "ui/object_names.h"
#include "ui_test.h"
#include "window_fixture.h"

namespace nuv::test {

namespace {

// The caption of a section with no file and no changes. The tests append " - name" for the file
// and " *" for unsaved changes.
const QString kCaption = "NUV Section v1.0 (2022-04-07)";

// One string for a whole model, used to compare a model with an earlier state of itself.
// Comparisons with a saved file call SAVE_NUV_SEC_DATA without the second argument instead, so the
// two forms must not be mixed.
std::string text(const Model& m) { return join_lines(SAVE_NUV_SEC_DATA(m, true)); }

// The default column saved as `name` in `dir`.
std::string column_file(const QTemporaryDir& dir, const QString& name) {
    // A model of its own, so that making the file does not touch the section of a window under
    // test.
    Model m;
    build_default_rectangle_column(m);
    const std::string path = dir.filePath(name).toStdString();
    save_section_file(m, path);
    return path;
}

std::string file_bytes(const std::string& path) { return join_lines(read_text_file(path)); }

// Puts the bar straight into the model, not through a command of the window, so redraw() is needed
// for the window to take note of the change.
void add_bar(MainWindow& w) {
    ADD_SINGLE_REBAR(w.model(), 10, 20, 16);
    w.redraw();
}

QMenu* recent_menu(MainWindow& w) { return w.findChild<QMenu*>(names::kRecentSectionsMenu); }

// The files of "Recent Sections", top to bottom.
QStringList recent_files(MainWindow& w) {
    QStringList files;
    // Drops the text before the first space of the item and keeps the rest, so a path that itself
    // contains spaces stays whole.
    for (const QAction* item : recent_menu(w)->actions()) files << item->text().section(' ', 1);
    return files;
}

// A file dropped on the window; it is opened once the drop has ended.
void drop(MainWindow& w, const QList<QUrl>& urls) {
    // The events hold only a pointer to this data, so it has to live until both have been
    // delivered. sendEvent() returns after the window has handled the event, which makes a local
    // object enough.
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    // A failed check in a helper leaves the helper but not the test that called it; the test is
    // marked as failed and runs on.
    QVERIFY(enter.isAccepted());
    QDropEvent event(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
    QVERIFY(event.isAccepted());
    // Runs the opening that the drop has put off, so callers can check the section, the caption
    // and the messages as soon as drop() returns.
    QCoreApplication::processEvents();
}

void drop(MainWindow& w, const std::string& path) { drop(w, {QUrl::fromLocalFile(QString::fromStdString(path))}); }

// `what` names the command in a failure message, since the same checks run for each command in a
// loop. `run` takes the fixture as an argument, so one entry can be used on several windows.
struct Replacing {
    const char* what;
    std::function<void(WindowFixture&)> run;
};

// The commands that replace the section, and closing the program; a file
// dialog they show is cancelled.
const std::vector<Replacing>& replacing() {
    static const std::vector<Replacing> commands{
        {"New Section", [](WindowFixture& f) { f.window->run(names::kNewSectionTool); }},
        {"Open Section", [](WindowFixture& f) { f.window->run(names::kOpenSectionItem); }},
        {"DXF import", [](WindowFixture& f) { f.window->run(names::kImportDxfButton); }},
        {"closing", [](WindowFixture& f) { f.window->close(); }},
    };
    return commands;
}

}  // namespace

// The tests queue the answers for the scripted dialogs first, then run a command, then check which
// questions, messages and file dialogs it led to. Answers have to be in place before the command,
// because the dialogs are answered while it runs.
class SectionDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void onlyAChangedSectionIsAskedAboutAndCancelKeepsEverything() {
        QTemporaryDir dir;
        const std::string path = column_file(dir, "column.sec");
        for (const Replacing& command : replacing()) {
            // Unchanged: no question of its own (New Section asks its own).
            {
                // A new window for each command, because a command may close the window or replace
                // its section. The block ends this one before the second case starts.
                WindowFixture f;
                f.window->open_section(QString::fromStdString(path));
                // False answers the question that New Section asks by itself, and the empty file
                // name cancels the file dialog of the other commands.
                f.dialogs.answers = {false};
                f.dialogs.file_names = {std::nullopt};
                command.run(f);
                // Only a question that begins with "Save changes" is a failure here; other
                // questions are allowed.
                for (const std::string& q : f.dialogs.questions)
                    QVERIFY2(q.rfind("Save changes", 0) != 0, command.what);
            }
            // Changed, then Cancel: the model, the file and the window stay.
            WindowFixture f;
            f.window->open_section(QString::fromStdString(path));
            add_bar(*f.window);
            const std::string before = text(f.model());
            const std::string on_disk = file_bytes(path);
            f.dialogs.save_answers = {SaveChoice::Cancel};
            command.run(f);
            // The whole list is compared, so New Section must not go on to its own question after
            // the cancel.
            QCOMPARE(f.dialogs.questions, std::vector<std::string>({"Save changes to column.sec?"}));
            QVERIFY2(f.dialogs.filters.empty(), command.what);  // no file dialog followed
            QCOMPARE(text(f.model()), before);
            QCOMPARE(file_bytes(path), on_disk);
            QVERIFY2(f.window->isVisible(), command.what);
            QCOMPARE(f.window->windowTitle(), kCaption + " - column.sec *");
        }
    }

    void saveWritesTheFileBeforeTheCommandGoesOn() {
        QTemporaryDir dir;
        const std::string path = column_file(dir, "column.sec");
        WindowFixture f;
        f.window->open_section(QString::fromStdString(path));
        add_bar(*f.window);
        // Taken before the command, because New Section empties the model and the saved file has
        // to be compared with what was there.
        const TextLines edited = SAVE_NUV_SEC_DATA(f.model());
        f.dialogs.save_answers = {SaveChoice::Save};
        f.window->run(names::kNewSectionTool);
        QCOMPARE(f.dialogs.questions, std::vector<std::string>({"Save changes to column.sec?"}));  // asked once
        QCOMPARE(read_text_file(path), edited);
        QCOMPARE(f.model().NBAR, 0);
        QCOMPARE(f.window->windowTitle(), kCaption);

        // A section never saved asks for a name; cancelling it cancels the command.
        f.build_section();
        // Two forms of the same section: the first is compared with the model after the cancelled
        // save, the second with the file written later.
        const std::string built = text(f.model());
        const TextLines built_file = SAVE_NUV_SEC_DATA(f.model());
        const std::string named = dir.filePath("named.sec").toStdString();
        f.dialogs.save_answers = {SaveChoice::Save, SaveChoice::Save};
        // The answers serve two runs. In the first, Save leads to the name dialog, which takes the
        // empty entry and so cancels the command. In the second, Save takes named.sec for the save
        // dialog, and the open dialog then takes column.sec.
        f.dialogs.file_names = {std::nullopt, named, path};
        f.window->run(names::kOpenSectionTool);
        QCOMPARE(f.dialogs.questions.back(), std::string("Save changes to Untitled?"));
        QCOMPARE(text(f.model()), built);
        QCOMPARE(f.dialogs.filters.size(), size_t(1));  // the save dialog only
        f.window->run(names::kOpenSectionTool);
        QCOMPARE(read_text_file(named), built_file);
        // The file is loaded into a separate model to get the expected bar count, without relying
        // on the window being tested.
        Model column;
        load_section_file(column, path);
        QCOMPARE(f.model().NBAR, column.NBAR);
        QCOMPARE(f.window->windowTitle(), kCaption + " - column.sec");
    }

    void captionShowsTheFileAndUnsavedChanges() {
        QTemporaryDir dir;
        WindowFixture f;
        MainWindow& w = *f.window;
        Model& m = f.model();
        f.build_section();
        // A section that was built but has no file yet shows the star without a name.
        QCOMPARE(w.windowTitle(), kCaption + " *");
        f.dialogs.file_names = {dir.filePath("mine.sec").toStdString()};
        w.run(names::kSaveSectionTool);
        QCOMPARE(w.windowTitle(), kCaption + " - mine.sec");

        f.dialogs.answers = {true};
        w.run(names::kDeleteSectionButton);  // a command
        QCOMPARE(w.windowTitle(), kCaption + " - mine.sec *");
        f.dialogs.file_names = {dir.filePath("mine.sec").toStdString()};
        w.run(names::kOpenSectionTool);
        QCOMPARE(w.windowTitle(), kCaption + " - mine.sec");

        // A change made elsewhere shows once the click that made it is
        // handled; changing it back clears the star.
        m.STEEL_MAT[1].FY += 5;
        // The model was changed behind the window's back, and the click changes nothing itself.
        // The caption is updated some time after the click, so the next check polls for it.
        QTest::mouseClick(w.panel(), Qt::LeftButton);
        QTRY_COMPARE(w.windowTitle(), kCaption + " - mine.sec *");
        // FY is back at its saved value, so the star must go. Unsaved changes are a matter of what
        // the section holds compared with the file, not of whether it was ever edited.
        m.STEEL_MAT[1].FY -= 5;
        w.redraw();
        QCOMPARE(w.windowTitle(), kCaption + " - mine.sec");
        QVERIFY(!w.has_unsaved_changes());
    }

    void recentSectionsKeepTheLastEightAndOpenThroughTheQuestion() {
        QTemporaryDir dir;
        WindowFixture f;
        MainWindow& w = *f.window;
        // With no files to list, the menu is disabled.
        QVERIFY(!recent_menu(w)->menuAction()->isEnabled());
        QStringList expected;
        for (int i = 1; i <= 9; ++i) {
            const QString path = dir.filePath(QString("s%1.sec").arg(i));
            f.dialogs.file_names = {path.toStdString()};
            w.run(names::kSaveSectionTool);
            // Nine files are saved but eight are kept, so s1 falls off the end and is left out.
            // Prepending gives the newest first: s9, s8, down to s2.
            if (i > 1) expected.prepend(path);
        }
        f.dialogs.file_names = {dir.filePath("s4.sec").toStdString()};
        w.run(names::kOpenSectionTool);  // opened files count too, once each
        // s4 is moved from sixth place to the front and not listed twice: s4, s9, s8, s7, s6, s5,
        // s3, s2.
        expected.move(expected.indexOf(dir.filePath("s4.sec")), 0);
        QCOMPARE(recent_files(w), expected);
        QVERIFY(recent_menu(w)->menuAction()->isEnabled());

        // Kept with the settings: a new window lists them.
        {
            ScriptedDialogs other;
            MainWindow again(&other, nullptr, test_places(f.session_dir));
            QCOMPARE(recent_files(again), expected);
        }

        QFile::remove(dir.filePath("s7.sec"));
        // The item is still in the menu although its file is gone. Choosing it gives one message
        // that names the file and takes the entry out of the list, which leaves seven.
        recent_menu(w)->actions()[expected.indexOf(dir.filePath("s7.sec"))]->trigger();
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        QVERIFY(QString::fromStdString(f.dialogs.messages[0]).contains("s7.sec"));
        expected.removeAll(dir.filePath("s7.sec"));
        QCOMPARE(recent_files(w), expected);

        f.build_section();
        f.dialogs.save_answers = {SaveChoice::Discard};
        recent_menu(w)->actions()[expected.indexOf(dir.filePath("s2.sec"))]->trigger();
        // The question still names s4.sec: neither the failed opening of s7 nor building a new
        // section changes which file the document belongs to.
        QCOMPARE(f.dialogs.questions, std::vector<std::string>({"Save changes to s4.sec?"}));
        QCOMPARE(w.windowTitle(), kCaption + " - s2.sec");
        QCOMPARE(recent_files(w).front(), dir.filePath("s2.sec"));
    }

    void droppedSectionOpensAndDrawingImports() {
        QTemporaryDir dir;
        const std::string path = column_file(dir, "column.sec");
        Model holed;
        build_default_rectangle_column(holed);
        build_opening(holed, opening_defaults(kRectangleOpening));
        // The extension is in capitals to check that a drawing is recognised whatever the case.
        const std::string dxf = dir.filePath("holed.DXF").toStdString();
        write_dxf_file(holed, dxf);
        const std::string notes = dir.filePath("notes.txt").toStdString();
        write_text_file(notes, {"notes"});

        WindowFixture f;
        MainWindow& w = *f.window;
        drop(w, path);
        QCOMPARE(w.windowTitle(), kCaption + " - column.sec");
        QCOMPARE(recent_files(w), QStringList({QString::fromStdString(path)}));

        // The section is unchanged at this point, so no question comes first. The import replaces
        // the section but keeps column.sec as its file, hence the star in the caption.
        drop(w, dxf);
        QCOMPARE(f.model().NOPENING, 1);
        QCOMPARE(f.model().NBAR, holed.NBAR);
        QCOMPARE(w.windowTitle(), kCaption + " - column.sec *");
        // The import's summary, as from the menu command.
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        QVERIFY(f.dialogs.messages[0].find("\nLayer OPENING: 1 opening (") != std::string::npos);
        // Cleared so that the list checked below holds just the messages of the refused drops.
        f.dialogs.messages.clear();

        // Refused: other kinds of file, several files; a changed section
        // is asked about first.
        const std::string before = text(f.model());
        // Even this drop is accepted as an event, as drop() checks. The refusal comes afterwards
        // as a message, when the window looks at the file.
        drop(w, notes);
        drop(w, {QUrl::fromLocalFile(QString::fromStdString(path)), QUrl::fromLocalFile(QString::fromStdString(dxf))});
        // The import above left unsaved changes, so dropping column.sec asks first, and the cancel
        // keeps the imported section.
        f.dialogs.save_answers = {SaveChoice::Cancel};
        drop(w, path);
        QCOMPARE(f.dialogs.messages,
                 std::vector<std::string>({"'notes.txt' is neither a section (.sec) nor a DXF (.dxf) file.",
                                           "Drop one section (.sec) or DXF (.dxf) file to open it."}));
        QCOMPARE(f.dialogs.questions, std::vector<std::string>({"Save changes to column.sec?"}));
        QCOMPARE(text(f.model()), before);
    }

    void startOpensTheFileNamedOnTheCommandLine() {
        QTemporaryDir dir;
        const std::string path = column_file(dir, "column.sec");
        {
            WindowFixture f;
            f.window->start(QString::fromStdString(path));
            QCOMPARE(f.window->windowTitle(), kCaption + " - column.sec");
            QVERIFY(f.dialogs.questions.empty());
        }
        WindowFixture f;
        // A file that cannot be opened must not stop the program: one message names it, and the
        // window still comes up with an untitled section.
        f.window->start(dir.filePath("missing.sec"));
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        QVERIFY(QString::fromStdString(f.dialogs.messages[0]).contains("missing.sec"));
        QCOMPARE(f.window->windowTitle(), kCaption);
        QVERIFY(f.window->isVisible());
    }

    void workACrashLeftUnsavedIsOfferedBack() {
        QTemporaryDir dir;
        const std::string path = column_file(dir, "column.sec");
        // The windows of this test are given the same folder, so each finds the recovery file that
        // the one before it left.
        const QString recovery = test_places(dir).recovery_file();
        std::string unsaved;
        {
            ScriptedDialogs dialogs;
            MainWindow crashed(&dialogs, nullptr, test_places(dir, 10));
            crashed.show();
            crashed.open_section(QString::fromStdString(path));
            // That a file does not appear cannot be polled for, so the test waits a while and then
            // looks.
            QTest::qWait(50);
            QVERIFY(!QFile::exists(recovery));  // nothing unsaved, nothing kept
            add_bar(crashed);
            // The recovery file is written some time after the change, not by the change itself,
            // so this polls for it.
            QTRY_VERIFY(QFile::exists(recovery));
            dialogs.file_names = {path};
            crashed.run(names::kSaveSectionTool);
            QVERIFY(!QFile::exists(recovery));  // the save took it away
            add_bar(crashed);
            unsaved = text(crashed.model());
            // The save removed the earlier recovery file, so one that appears now was written
            // after the second bar was added. Leaving the block before that would lose the bar.
            QTRY_VERIFY(QFile::exists(recovery));
            QVERIFY(dialogs.messages.empty());
        }  // gone without closing

        {
            ScriptedDialogs dialogs;
            dialogs.answers = {true};
            MainWindow restarted(&dialogs, nullptr, test_places(dir));
            restarted.show();
            restarted.start();
            QCOMPARE(dialogs.questions,
                     std::vector<std::string>({"The section column.sec was not saved when the program last stopped. "
                                               "Restore it?"}));
            QCOMPARE(dialogs.yes_defaults, std::vector<bool>{true});  // Enter restores
            QCOMPARE(text(restarted.model()), unsaved);
            QCOMPARE(restarted.windowTitle(), kCaption + " - column.sec *");
            QVERIFY(QFile::exists(recovery));  // until saved or closed
            // No file name is queued: the restored section still knows that it belongs to
            // column.sec, so Save on closing writes there without a dialog.
            dialogs.save_answers = {SaveChoice::Save};
            QVERIFY(restarted.close());
            // close() hides the window but does not destroy it here, so its model can still be
            // read and compared with the file.
            QCOMPARE(read_text_file(path), SAVE_NUV_SEC_DATA(restarted.model()));
            QVERIFY(!QFile::exists(recovery));
        }

        // Declined: the file goes and the section stays as it starts.
        write_text_file(recovery.toStdString(), {"RECOVERED FILE,", "GEN START", "GEN END"});
        ScriptedDialogs dialogs;
        dialogs.answers = {false};
        MainWindow restarted(&dialogs, nullptr, test_places(dir));
        restarted.start();
        QCOMPARE(dialogs.questions.size(), size_t(1));
        // The recovery file written above has no name after its comma, so the question says "A
        // section" where the earlier one named column.sec.
        QVERIFY(dialogs.questions[0].rfind("A section was not saved", 0) == 0);
        QVERIFY(!QFile::exists(recovery));
        QCOMPARE(restarted.windowTitle(), kCaption);
    }

    // A second copy of the program beside the first offers nothing and
    // keeps nothing of its own: the first copy's recovery file stays its own.
    void aSecondCopyLeavesTheFirstCopysRecoveryAlone() {
        QTemporaryDir dir;
        const QString recovery = test_places(dir).recovery_file();
        ScriptedDialogs first_dialogs;
        // The first window stays alive to the end of the test. That is the difference from the
        // crash above, where the window was gone before the next one started.
        MainWindow first(&first_dialogs, nullptr, test_places(dir, 10));
        first.show();
        add_bar(first);
        QTRY_VERIFY(QFile::exists(recovery));
        // Taken once the first window has written its file, as the state that the second must
        // leave alone.
        const TextLines kept = read_text_file(recovery.toStdString());

        ScriptedDialogs second_dialogs;
        MainWindow second(&second_dialogs, nullptr, test_places(dir, 10));
        second.show();
        second.start();
        // Two bars against the first window's one, so the contents differ and the comparison below
        // would show it if the second window wrote to the file.
        add_bar(second);
        add_bar(second);
        // Gives the second window time to write, since a check made at once would pass even if it
        // were about to.
        QTest::qWait(50);
        QVERIFY(second_dialogs.questions.empty());
        QCOMPARE(read_text_file(recovery.toStdString()), kept);
    }
};

NUV_UI_TEST(SectionDocumentTest)

}  // namespace nuv::test

#include "section_document_test.moc"
