/*
 * Edits the bars of a section file with one action chosen from a table. The table drives the
 * lookup, the number of values read, the selection check and the list of actions in the help, so
 * they stay in step. The command line is taken apart before the section is loaded; the selection
 * is then checked against the model's bar count and stored in it, where the edits find it. The
 * section is compared as saved text before and after the edit to tell whether anything changed.
 */
#include <functional>

#include "analysis_options.h"
#include "args.h"
#include "commands.h"
#include "commands/bar_commands.h"
#include "common/format.h"
#include "common/parse.h"
#include "model/rebar_edits.h"
#include "model/rebar_tools.h"
#include "model/remove_repeated_rebars.h"
#include "model/section_file.h"
#include "output.h"
#include "section_argument.h"

namespace nuv::cli {

namespace {

// How many bars an action needs selected.
enum class Needs { Nothing, AtLeastOne, AtLeastThree, ExactlyTwo };

// One editing tool: its words, the values it takes (each read before the
// bars are touched) and the edit.
struct BarAction {
    const char* name;
    const char* values;  // for the help text, blank-separated
    // Must agree with the number of words in values and with the indices the edit reads, since v
    // is indexed without a check.
    int value_count;
    Needs needs;
    std::function<void(Model&, const std::vector<std::string>&)> edit;
};

// Conversion happens when the edit runs, after the section is loaded. A bad number throws before
// anything is written.
double real(const std::vector<std::string>& v, size_t i) { return parse_double(v[i]); }

const std::vector<BarAction>& bar_actions() {
    // Built once and kept for the whole run, so the references bar_action returns stay valid.
    static const std::vector<BarAction> actions = {
        {"add-line", "N D", 2, Needs::ExactlyTwo,
         [](Model& m, const auto& v) {
             // C++ leaves the order of evaluating call arguments open. Reading the first value in
             // its own statement means that, with two bad values, the first is the one reported.
             const int n = parse_int(v[0]);
             add_line_rebars_command(m, n, real(v, 1));
         }},
        {"move", "DX DY", 2, Needs::AtLeastOne,
         [](Model& m, const auto& v) {
             // Read ahead of the call for the same reason as in add-line: DX is converted before
             // DY.
             const double dx = real(v, 0);
             move_rebars(m, dx, real(v, 1));
         }},
        {"replicate", "DX DY", 2, Needs::AtLeastOne,
         [](Model& m, const auto& v) {
             const double dx = real(v, 0);
             replicate_rebars(m, dx, real(v, 1));
         }},
        {"move-to-x", "X", 1, Needs::AtLeastOne, [](Model& m, const auto& v) { move_rebars_to_x(m, real(v, 0)); }},
        {"move-to-y", "Y", 1, Needs::AtLeastOne, [](Model& m, const auto& v) { move_rebars_to_y(m, real(v, 0)); }},
        {"align-x", "", 0, Needs::AtLeastOne, [](Model& m, const auto&) { align_rebars_x(m); }},
        {"align-y", "", 0, Needs::AtLeastOne, [](Model& m, const auto&) { align_rebars_y(m); }},
        {"align-dir", "", 0, Needs::AtLeastThree, [](Model& m, const auto&) { align_rebars_dir(m); }},
        {"diameter", "D", 1, Needs::AtLeastOne, [](Model& m, const auto& v) { assign_rebar_diameter_command(m, real(v, 0)); }},
        {"delete", "", 0, Needs::AtLeastOne, [](Model& m, const auto&) { DELETE_REBARS(m); }},
        {"dedupe", "", 0, Needs::Nothing, [](Model& m, const auto&) { REMOVE_REP_REBAR(m); }},
    };
    return actions;
}

const BarAction& bar_action(const std::string& name) {
    for (const BarAction& a : bar_actions())
        if (name == a.name) return a;
    // No match: the message lists the known names in table order.
    std::string known;
    for (const BarAction& a : bar_actions()) known += (known.empty() ? "" : ", ") + std::string(a.name);
    throw UsageError("unknown action '" + name + "' (" + known + ")");
}

// "I,J,..." as bar numbers of the section, each once.
std::vector<int> selected_numbers(const std::string& text, int nbar) {
    std::vector<int> numbers;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // For 3,1 the first round takes one character at 0 and moves start to 2. The second finds
        // no comma, so the length is huge and substr clips it to the end of the text, giving 1.
        const int i = parse_int(text.substr(start, comma - start));
        // Bar numbers start at 1. A section without bars refuses any number here.
        if (i < 1 || i > nbar) throw UserError("--select: there is no bar " + format_int(i) + " (bars 1 to " + format_int(nbar) + ")");
        for (const int j : numbers)
            if (j == i) throw UserError("--select: bar " + format_int(i) + " is named twice");
        numbers.push_back(i);
        if (comma == std::string::npos) return numbers;
        start = comma + 1;
    }
}

void check_selection(const BarAction& action, int selected) {
    const std::string what = std::string(action.name) + " needs ";
    switch (action.needs) {
        case Needs::Nothing:
            // A selection that the action cannot use is a wrong command line and ends with the
            // usage status; too few or too many bars is an input error, as the other cases show.
            if (selected != 0) throw UsageError(std::string(action.name) + " takes no --select");
            return;
        case Needs::AtLeastOne:
            if (selected < 1) throw UserError(what + "at least one bar selected (--select)");
            return;
        case Needs::AtLeastThree:
            if (selected < 3) throw UserError(what + "at least three bars selected (--select)");
            return;
        case Needs::ExactlyTwo:
            if (selected != 2) throw UserError(what + "exactly two bars selected (--select)");
            return;
    }
}

std::string actions_help() {
    std::string text;
    // The blank is added only when there are values, so an action such as delete leaves no
    // trailing space.
    for (const BarAction& a : bar_actions()) text += "  " + std::string(a.name) + (*a.values ? " " : "") + a.values + "\n";
    return text;
}

}  // namespace

std::string bars_usage() {
    return "Usage: nuvsec bars SECTION ACTION [VALUES] [--select I,J,...] [-o OUT.sec]\n\n"
           "Edits the bars of a section as the bar tools of the desktop program do and\n"
           "writes the section file (to standard output without -o). --select names the\n"
           "bars by their numbers in the order they are picked. The actions:\n" +
           actions_help() +
           "add-line adds N bars of D mm between the two selected bars; replicate adds moved\n"
           "copies; align-dir respaces the inner bars between the first and the last picked;\n"
           "dedupe drops bars that repeat the position of an earlier bar.\n\n" +
           std::string(kSectionHelp);
}

int run_bars(CommandContext& ctx) {
    const OutputOptions options = take_output_option(ctx.args);
    const std::optional<std::string> select = take_option(ctx.args, "--select");
    // Done before the positionals are taken; otherwise the value of a mistyped option could be
    // read as SECTION.
    refuse_unknown_options(ctx.args);
    const std::string section = take_positional(ctx.args, "SECTION");
    const BarAction& action = bar_action(take_positional(ctx.args, "ACTION"));
    std::vector<std::string> values;
    // A missing value is reported with the whole list, for example missing DX DY, whichever of
    // them is absent. Negative numbers pass because they do not look like options.
    for (int k = 0; k < action.value_count; ++k) values.push_back(take_positional(ctx.args, std::string(action.values)));
    refuse_leftovers(ctx.args);

    Model m = load_section_argument(section);
    // Without --select the list is empty, which check_selection counts as zero bars.
    const std::vector<int> selection = select ? selected_numbers(*select, m.NBAR) : std::vector<int>{};
    check_selection(action, static_cast<int>(selection.size()));
    // The edits receive only the model and the values, so the selection has to be in SEL_BAR
    // before they run.
    for (const int i : selection) m.SEL_BAR.add(i);
    // Taken after the selection is set, so any difference from the later text comes from the edit
    // alone.
    const TextLines before = SAVE_NUV_SEC_DATA(m);
    action.edit(m, values);
    const TextLines after = SAVE_NUV_SEC_DATA(m);
    // The section is written even when nothing changed; that case only adds a warning, and the
    // status stays kExitOk.
    emit_section_output(ctx, options, after);
    if (after == before) ctx.err << "nuvsec bars: warning: " << action.name << " changed nothing\n";
    // Looks at the edited model, so it reports bars that the edit itself made overlap or moved
    // outside.
    report_section_warnings(ctx, m);
    return kExitOk;
}

}  // namespace nuv::cli
