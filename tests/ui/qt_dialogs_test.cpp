// The real dialogs: which answer Enter gives, and the extension a save name
// typed without one gets.

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ui/qt_dialogs.h"
#include "ui_test.h"

namespace nuv::test {

class QtDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void enterGivesTheDefaultAnswer() {
        QWidget owner;
        QtUserDialogs dialogs(&owner);
        for (const bool yes_by_default : {true, false}) {
            // The timer is queued before the question because ask_yes_no() does not return until
            // the box is answered. It fires inside the box's own event loop, when the box is the
            // active modal widget, and the Return key then ends the wait.
            QTimer::singleShot(0, [] {
                QWidget* box = QApplication::activeModalWidget();
                QVERIFY(qobject_cast<QMessageBox*>(box));
                QTest::keyClick(box, Qt::Key_Return);
            });
            QCOMPARE(dialogs.ask_yes_no("Restore it?", yes_by_default), yes_by_default);
        }
    }

    void saveNamesWithoutExtensionGetTheFiltersOne() {
        struct Case {
            const char* typed;
            const char* filter;
            const char* saved;
        };
        // "/tmp/v1.2/col" shows that a dot in a folder name is not taken for an extension: ".csv"
        // is still added. The filter "All (*)" names no extension, so that name comes back as
        // typed.
        const Case cases[] = {
            {"/tmp/col", "SectionModel (*.sec)", "/tmp/col.sec"},
            {"/tmp/col.sec", "SectionModel (*.sec)", "/tmp/col.sec"},
            {"/tmp/col.old", "SectionModel (*.sec)", "/tmp/col.old"},  // an extension of its own stays
            {"/tmp/v1.2/col", "csv_File (*.csv)", "/tmp/v1.2/col.csv"},
            {"/tmp/col", "All (*)", "/tmp/col"},
            {"", "SectionModel (*.sec)", ""},  // cancelled
        };
        for (const Case& c : cases) QCOMPARE(with_filter_extension(c.typed, c.filter), QString(c.saved));
    }
};

NUV_UI_TEST(QtDialogsTest)

}  // namespace nuv::test

#include "qt_dialogs_test.moc"
