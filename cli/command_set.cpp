/*
 * Changes the stored choices of a section and writes the section out again, without meshing it.
 * run_set collects the options first, then opens the section, applies what was given and passes
 * the saved text to the section output. An option left out stays an empty optional on the way.
 */
#include "analysis_options.h"
#include "args.h"
#include "commands.h"
#include "commands/mesh_size_input.h"
#include "grade_options.h"
#include "model/section_file.h"
#include "output.h"
#include "section_argument.h"
#include "transverse_options.h"

namespace nuv::cli {

std::string set_usage() {
    return std::string("Usage: nuvsec set SECTION [grade options] [--mesh-size S] [--mesher M]\n"
                       "                  [transverse steel options] [-o OUT.sec]\n\n"
                       "Changes the choices a section file keeps (the grades, the mesh size, the\n"
                       "mesher and the transverse steel) and writes the section file (to standard\n"
                       "output without -o).\n\n") +
           kGradeOptionsHelp + "  --mesh-size S   Mesh Size in mm, a positive number\n" + kMesherHelp +
           kTransverseOptionsHelp + kSectionHelp;
}

int run_set(CommandContext& ctx) {
    const OutputOptions options = take_output_option(ctx.args);
    const GradeOptions grades = take_grade_options(ctx.args);
    const std::optional<std::string> mesh_size = take_option(ctx.args, "--mesh-size");
    // The middle field is the mesh size, empty until its text has been read below.
    SectionChoices choices{grades.positions, std::nullopt, take_mesher_option(ctx.args)};
    const std::optional<TransverseSteel> transverse = take_transverse_options(ctx.args);
    Model m = open_section_argument(ctx, take_section_argument(ctx.args));

    if (mesh_size) {
        try {
            choices.mesh_size = read_mesh_size(*mesh_size);
        } catch (const UserError& e) {
            // The reader's message does not have to know the option, so its name is put in front
            // here.
            throw UserError(std::string("--mesh-size: ") + e.what());
        }
    }
    apply_section_choices(m, choices);
    // The whole transverse record is replaced, not merged field by field.
    if (transverse) m.TRANSVERSE = *transverse;
    emit_section_output(ctx, options, SAVE_NUV_SEC_DATA(m));
    return kExitOk;
}

}  // namespace nuv::cli
