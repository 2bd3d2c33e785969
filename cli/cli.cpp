/*
 * Dispatches a command line to an entry of a command table and turns its outcome into an exit
 * status. Version and help requests are answered first; otherwise the named command runs with its
 * standard output held back and its files staged. Both are released only after the command
 * returns, so one that throws leaves neither. Exceptions end here as a message on the error stream
 * and a status.
 */
#include "cli.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <new>
#include <sstream>

#include "common/file_output.h"

namespace nuv::cli {

namespace {

void print_tool_help(const std::vector<Command>& table, std::ostream& out) {
    out << "nuvsec - section checks of reinforced-concrete, steel and composite members\n\n"
           "Usage: nuvsec COMMAND [ARGS...]\n       nuvsec COMMAND --help (or nuvsec help COMMAND)\n"
           "       nuvsec --version\n\n"
           "A command that writes files (-o and the like) puts them in place only when it\n"
           "succeeds; a read-only file is replaced only with --force.\n\nCommands:\n";
    // Names are padded to 14 columns: bars gets 10 spaces. Longer names get one, and the
    // comparison keeps the unsigned subtraction from wrapping.
    for (const auto& c : table) out << "  " << c.name << std::string(c.name.size() < 14 ? 14 - c.name.size() : 1, ' ') << c.summary << "\n";
}

// Runs the command with its outputs planned: files are staged as the
// command writes them and its standard output is kept, and both go out only
// when it returns rather than throws.
int run_planned(const Command& command, CommandContext& ctx, std::ostream& out, std::ostream& err) {
    // Removed before the arguments are copied into the planned context, so commands never see
    // --force and cannot refuse it as unknown.
    const bool force = std::erase(ctx.args, std::string("--force")) > 0;
    OutputTransaction outputs(OutputRules{force});
    std::ostringstream kept;
    // The error stream is passed through directly, so warnings appear before the kept output.
    CommandContext planned{ctx.args, kept, err, ctx.name, {}, ctx.open_pdf, ctx.open_picture};
    // A command that returns has written all it means to, even with a
    // status that reports some inputs refused (check-all's rows).
    const int status = command.run(planned);
    // Files are committed before anything is printed; if that throws, standard output stays empty.
    outputs.commit();
    // Cleared so that a value found after the flush belongs to this write. A reader that closed
    // the pipe early (EPIPE) does not count as a failure.
    errno = 0;
    out << kept.str();
    if (!out.flush() && errno != EPIPE) {
        const int e = errno;
        err << "nuvsec " << command.name << ": cannot write to standard output"
            << (e != 0 ? ": " + file_failure_reason(e, "") : std::string()) << "\n";
        return kExitInputError;
    }
    return status;
}

}  // namespace

int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const PdfJobOpener& open_pdf, const PictureSurfaceOpener& open_picture) {
    return run_cli(commands(), args, out, err, open_pdf, open_picture);
}

int run_cli(const std::vector<Command>& table, const std::vector<std::string>& args, std::ostream& out,
            std::ostream& err, const PdfJobOpener& open_pdf, const PictureSurfaceOpener& open_picture) {
    if (args.size() == 1 && args[0] == "--version") {
        out << "nuvsec " << NUV_VERSION << "\n";
        return kExitOk;
    }
    // Rewrites help bars as bars --help. For help help the second call sees --help as its first
    // word and prints the general help, so the recursion ends.
    if (args.size() == 2 && args[0] == "help")
        return run_cli(table, {args[1], "--help"}, out, err, open_pdf, open_picture);
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        // Help that was asked for is a result on the output stream; a bare call is a usage error,
        // with the same text on the error stream.
        print_tool_help(table, args.empty() ? err : out);
        return args.empty() ? kExitUsageError : kExitOk;
    }
    for (const auto& command : table) {
        if (command.name != args[0]) continue;
        CommandContext ctx{{args.begin() + 1, args.end()}, out, err, command.name, {}, open_pdf, open_picture};
        // A help request anywhere among the arguments wins before the command runs, even when the
        // rest is wrong.
        for (const auto& a : ctx.args) {
            if (a == "--help" || a == "-h") {
                out << command.usage;
                return kExitOk;
            }
        }
        // The order of the handlers matters: UsageError derives from UserError and bad_alloc from
        // std::exception, so the broader types must come after them to keep the statuses and
        // messages distinct.
        try {
            return run_planned(command, ctx, out, err);
        } catch (const UsageError& e) {
            err << "nuvsec " << command.name << ": " << e.what() << "\n";
            return kExitUsageError;
        } catch (const UserError& e) {
            err << "nuvsec " << command.name << ": " << e.what() << "\n";
            return kExitInputError;
        } catch (const std::bad_alloc&) {
            err << "nuvsec " << command.name << ": there is not enough memory for this command\n";
            return kExitInputError;
        } catch (const std::exception& e) {
            err << "nuvsec " << command.name << ": internal error: " << e.what() << "\n";
            return kExitInternalError;
        }
    }
    err << "nuvsec: unknown command '" << args[0] << "' (try nuvsec --help)\n";
    return kExitUsageError;
}

}  // namespace nuv::cli
