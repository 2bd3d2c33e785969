/*
 * Prints a material library or edits the one a section holds. With --set and --into the edits are
 * applied in turn to a loaded model, which is then saved as a section file. Otherwise the library
 * of a given section, or that of a new model, comes out as text or JSON.
 */
#include "args.h"
#include "commands.h"
#include "json_output.h"
#include "commands/material_fields.h"
#include "model/section_file.h"
#include "output.h"
#include "reports/material_table.h"
#include "section_argument.h"

namespace nuv::cli {

namespace {

struct TableKind {
    const char* name;
    MaterialTable table;
};

// The names are both the KIND words of --set and the keys of the JSON document, so renaming one
// changes both.
constexpr TableKind kTableKinds[] = {
    {"core", MaterialTable::CoreConcrete}, {"cover", MaterialTable::CoverConcrete}, {"steel", MaterialTable::Steel}};

MaterialTable table_kind(const std::string& kind) {
    for (const TableKind& k : kTableKinds)
        if (kind == k.name) return k.table;
    // The valid kinds are written out by hand in this message and have to follow kTableKinds.
    throw UsageError("--set: unknown material kind '" + kind + "' (valid: core, cover, steel)");
}

// Applies one KIND:NAME:FIELD=VALUE edit; errors name the edit.
void apply_edit(Model& m, const std::string& text) {
    // In steel:STEEL2:FY=400 the marks are at 5, 12 and 15, which gives steel, STEEL2, FY and 400.
    // Each search starts behind the previous mark, so the order ':', ':', '=' is required. After a
    // miss npos + 1 wraps to 0 and the next search restarts at the front; its result is not used,
    // as the test below refuses the edit if one mark is missing.
    const size_t first = text.find(':'), second = text.find(':', first + 1), eq = text.find('=', second + 1);
    if (first == std::string::npos || second == std::string::npos || eq == std::string::npos)
        throw UsageError("--set '" + text + "': expected KIND:NAME:FIELD=VALUE");
    const MaterialTable table = table_kind(text.substr(0, first));
    const std::string name = text.substr(first + 1, second - first - 1);
    const std::optional<int> index = material_index(m, table, name);
    if (!index)
        throw UserError("--set '" + text + "': the section has no " + text.substr(0, first) + " material '" + name +
                        "'");
    try {
        set_material_field(m, table, *index, text.substr(second + 1, eq - second - 1), text.substr(eq + 1));
    } catch (const UserError& e) {
        throw UserError("--set '" + text + "': " + e.what());
    }
}

// The library at full precision; FY1 as FY x RF, as the table shows it.
Json library_json(const Model& m) {
    Json doc;
    for (const TableKind& k : kTableKinds) {
        Json entries = Json::array();
        const std::vector<TMAT>& table = material_table(m, k.table);
        // Entries are numbered from 1, so slot 0 of the table is left out; the same number is
        // given as "no".
        for (int i = 1; i <= material_count(m, k.table); ++i) {
            const TMAT& t = table[static_cast<size_t>(i)];
            Json entry = {{"no", i}, {"name", t.NAME}};
            if (k.table == MaterialTable::Steel) {
                entry.update({{"ES_MPa", t.ES}, {"FY_MPa", t.FY}, {"FY1_MPa", t.FY * t.RF}, {"RF", t.RF}});
                // Set to null first, so a steel entry has the key even when the grade has no
                // hardening values of its own.
                entry["hardening"] = nullptr;
                if (t.HARDENING)
                    entry["hardening"] = {{"eps_sh", t.HARDENING->eps_sh},
                                          {"eps_su", t.HARDENING->eps_su},
                                          {"fsu_fy", t.HARDENING->fsu_ratio}};
            } else {
                entry.update({{"EC_MPa", t.EC}, {"FC_MPa", t.FC}, {"EPS_0", t.EPS_0}, {"EPS_CU", t.EPS_CU}});
            }
            entry["colour"] = {t.RV, t.GV, t.BV};
            entries.push_back(entry);
        }
        doc[k.name] = entries;
    }
    return doc;
}

}  // namespace

std::string materials_usage() {
    return std::string(
               "Usage: nuvsec materials [SECTION] [--json] [-o FILE]\n"
               "       nuvsec materials --set KIND:NAME:FIELD=VALUE ... --into SECTION [-o OUT.sec]\n\n"
               "Prints a material library: the core and cover concrete grades (EC, FC, EPS_0,\n"
               "EPS_CU) and the steel grades (ES, FY, FY1, RF); the program's own library, or\n"
               "with SECTION the one the section holds. --json prints it as a JSON document\n"
               "(\"core\", \"cover\", \"steel\": the entries at full precision).\n\n"
               "With --set, edits entries of the section's library as the \"Concrete and Steel\n"
               "Material\" window's \"Modify\" does and writes the section file (to standard\n"
               "output without -o); all edits apply or none. KIND is core, cover or steel,\n"
               "NAME the entry's name (C40, C40_Cover, STEEL2), FIELD one of EC, FC, EPS_0,\n"
               "EPS_CU (concrete), ES, FY, RF (steel; FY1 follows as FY x RF), the steel's\n"
               "strain hardening for M-Phi to failure EPS_SH, EPS_SU, FSU_FY and RV, GV, BV\n"
               "(the display colour, 0 to 255). A steel grade without hardening values of its\n"
               "own runs on the defaults of its use (" + default_hardening_text() + ");\n"
               "setting one of the three starts from those, and the value default returns to\n"
               "them.\n\n") +
           kSectionHelp;
}

int run_materials(CommandContext& ctx) {
    const OutputOptions options = take_output_option(ctx.args);
    // take_option is called until it finds no further --set, since the option may be repeated.
    std::vector<std::string> edits;
    while (const std::optional<std::string> edit = take_option(ctx.args, "--set")) edits.push_back(*edit);
    const std::optional<std::string> into = take_option(ctx.args, "--into");
    // True when just one of the two is given: edits without --into compare false with true, --into
    // alone compares true with false.
    if (edits.empty() != !into) throw UsageError("--set and --into go together");
    if (into) {
        // --json is not taken on this path, so it is still among the arguments and counts as a
        // leftover.
        refuse_leftovers(ctx.args);
        Model m = load_section_argument(*into);
        // apply_edit throws at the first bad edit, before anything is written, so the edits are
        // saved together or not at all. A later edit works on the result of the earlier ones.
        for (const std::string& edit : edits) apply_edit(m, edit);
        emit_section_output(ctx, options, SAVE_NUV_SEC_DATA(m));
        return kExitOk;
    }
    const bool json = take_flag(ctx.args, "--json");
    refuse_unknown_options(ctx.args);
    const Model m = ctx.args.empty() ? Model{} : load_section_argument(take_section_argument(ctx.args));
    // dump adds no line end of its own, so one is appended.
    emit_output(ctx, options, json ? library_json(m).dump(2) + "\n" : material_library_text(m));
    return kExitOk;
}

}  // namespace nuv::cli
