// A window command that fails tells the user why: a refusal of the input in
// its own words, anything else as an internal error, and the command is not
// reported as run.

#include <QTest>
#include <functional>
#include <stdexcept>

#include "analysis/load_fraction.h"
#include "common/fields.h"
#include "common/parse.h"
#include "ui/window_command.h"
#include "ui_test.h"

namespace nuv::test {

// Checks the order and wording of what the user sees when a command throws, and that a command
// which completes shows just its own messages.
class WindowCommandTest : public QObject {
    Q_OBJECT

private slots:
    void failuresAreShownBeforeTheCommandsMessages() {
        struct Case {
            std::function<void()> fail;
            std::string shown;
        };
        // The three refusal types are shown in their own words, LineError with its line number in
        // front. The other two get the "Internal error: " prefix; the runtime_error case shows
        // that a standard exception does not count as a refusal.
        const std::vector<Case> cases = {
            {[] { throw ConversionError("'abc' is not a valid floating point value"); },
             "'abc' is not a valid floating point value"},
            {[] { throw LineError(2, "more than 50 fields"); }, "Line 2: more than 50 fields"},
            {[] { throw AnalysisRefused("The section has no fibres: mesh it first."); },
             "The section has no fibres: mesh it first."},
            {[] { throw std::logic_error("index 7 out of range"); }, "Internal error: index 7 out of range"},
            {[] { throw std::runtime_error("not a refusal"); }, "Internal error: not a refusal"},
        };
        for (const Case& c : cases) {
            ScriptedDialogs dialogs;
            DeferredMessages messages;
            const bool completed = run_guarded_command(dialogs, messages, [&] {
                // The command leaves this message before it throws. It must not be lost, and it
                // must come second, after the reason for the failure.
                messages.message("Singular matrix.");
                c.fail();
            });
            QVERIFY(!completed);
            QCOMPARE(dialogs.messages, std::vector<std::string>({c.shown, "Singular matrix."}));
        }

        // The same message without a failure: the call returns true and the message is shown
        // alone.
        ScriptedDialogs dialogs;
        DeferredMessages messages;
        QVERIFY(run_guarded_command(dialogs, messages, [&] { messages.message("Singular matrix."); }));
        QCOMPARE(dialogs.messages, std::vector<std::string>({"Singular matrix."}));
    }
};

NUV_UI_TEST(WindowCommandTest)

}  // namespace nuv::test

#include "window_command_test.moc"
