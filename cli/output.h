#pragma once
// The "-o FILE" option shared by every command.

#include <optional>
#include <string>
#include <vector>

#include "cli.h"
#include "common/text_file.h"

namespace nuv::cli {

struct OutputOptions {
    std::optional<std::string> file;
};

// Removes "-o FILE" from args; throws UsageError when FILE is missing and
// FileError when FILE cannot take the output (checked before any work).
OutputOptions take_output_option(std::vector<std::string>& args);

// Removes "NAME FILE" from args, FILE checked as for -o.
std::optional<std::string> take_output_file_option(std::vector<std::string>& args, const std::string& name);

// Writes text to the file (CR LF line ends; lines that already end with
// CR LF keep them) or to ctx.out. Files are put in place when the command
// has succeeded (run_cli's output transaction).
void emit_output(CommandContext& ctx, const OutputOptions& options, const std::string& text);

// The same for a section file, which may replace the section file the
// command read: an edit in place.
void emit_section_output(CommandContext& ctx, const OutputOptions& options, const TextLines& lines);
void write_section_file(const std::string& path, const TextLines& lines);

}  // namespace nuv::cli
