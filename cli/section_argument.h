#pragma once
// The SECTION argument of the commands: a section file or the word
// "default"; and the text of a result.

#include <string>
#include <vector>

#include "cli.h"
#include "common/text_file.h"
#include "model/model.h"

namespace nuv::cli {

// The SECTION argument's usage line, shared by the commands' help texts.
inline constexpr const char* kSectionHelp =
    "SECTION is a section file (.sec) or the word \"default\" for the default\n"
    "Rectangle Column (800 x 1000, 12 bars of 25 mm).\n";

// Loads "default" or a section file into a fresh model. A file that cannot
// be read or that the reader refuses throws, naming the file.
Model load_section_argument(const std::string& section);

// The section a command works on: a copy of the one the context holds in
// memory, else the SECTION argument loaded.
Model open_section_argument(const CommandContext& ctx, const std::string& section);

// Takes the one positional SECTION argument once the options are taken;
// UsageError for an unknown option, a missing SECTION or anything more.
std::string take_section_argument(std::vector<std::string>& args);

// The lines as text, each ending with "\n".
std::string lines_text(const TextLines& lines);

}  // namespace nuv::cli
