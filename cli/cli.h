#pragma once
// The nuvsec command-line tool: commands are functions over parsed arguments
// that write to the given streams, so tests can run them in-process.

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "loads/analysis_results.h"

namespace nuv::cli {

// Exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitInputError = 1;
constexpr int kExitUsageError = 2;

// A wrong command line (unknown command or option, missing argument).
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandContext {
    std::vector<std::string> args;  // arguments after the command name
    std::ostream& out;
    std::ostream& err;
    std::string name;  // the command's name, for messages
    AnalysisResults results{};  // what the command's runs produced
};

struct Command {
    std::string name;
    std::string summary;
    std::string usage;  // shown by "nuvsec COMMAND --help"
    std::function<int(CommandContext&)> run;
};

const std::vector<Command>& commands();

// Runs `nuvsec args...` (args without the program name); returns the exit status.
int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace nuv::cli
