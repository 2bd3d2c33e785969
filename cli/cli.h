#pragma once
// The nuvsec command-line tool: commands are functions over parsed arguments
// that write to the given streams, so tests can run them in-process.

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "common/user_error.h"
#include "loads/analysis_results.h"
#include "platform/picture_surface.h"
#include "platform/print_job.h"

namespace nuv {
class Progress;
struct Model;
}  // namespace nuv

namespace nuv::cli {

// Exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitInputError = 1;
constexpr int kExitUsageError = 2;
constexpr int kExitInternalError = 3;  // an exception that is not a UserError: a bug

// A wrong command line (unknown command or option, missing argument).
class UsageError : public UserError {
public:
    using UserError::UserError;
};

// Opens a print job that writes a PDF file; empty when the program was built
// without a page device.
using PdfJobOpener = std::function<std::unique_ptr<PrintJob>(const std::string& path)>;

struct CommandContext {
    std::vector<std::string> args;  // arguments after the command name
    std::ostream& out;
    std::ostream& err;
    std::string name;  // the command's name, for messages
    AnalysisResults results{};  // what the command's runs produced
    PdfJobOpener open_pdf{};
    PictureSurfaceOpener open_picture{};  // empty: pictures as SVG only
    // Set by the Python module, which runs the commands in-process: the
    // section SECTION names when it is held in memory rather than in a file,
    // the progress and cancel of the meshing and the analysis, and where the
    // --json document goes instead of the output.
    const Model* section = nullptr;
    Progress* progress = nullptr;
    nlohmann::ordered_json* document = nullptr;
};

struct Command {
    std::string name;
    std::string summary;
    std::string usage;  // shown by "nuvsec COMMAND --help"
    std::function<int(CommandContext&)> run;
};

const std::vector<Command>& commands();

// Runs `nuvsec args...` (args without the program name); returns the exit status.
int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const PdfJobOpener& open_pdf = {}, const PictureSurfaceOpener& open_picture = {});

// The same over another command table (tests give commands that fail on purpose).
int run_cli(const std::vector<Command>& table, const std::vector<std::string>& args, std::ostream& out,
            std::ostream& err, const PdfJobOpener& open_pdf = {}, const PictureSurfaceOpener& open_picture = {});

}  // namespace nuv::cli
