#pragma once
// The "-o FILE" option shared by every command.

#include <optional>
#include <string>
#include <vector>

#include "cli.h"

namespace nuv::cli {

struct OutputOptions {
    std::optional<std::string> file;
};

// Removes "-o FILE" from args; throws UsageError when FILE is missing.
OutputOptions take_output_option(std::vector<std::string>& args);

// Writes text to the file atomically (CR LF line ends; lines that already
// end with CR LF keep them) or to ctx.out.
void emit_output(CommandContext& ctx, const OutputOptions& options, const std::string& text);

}  // namespace nuv::cli
