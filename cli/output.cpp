/*
 * Sends a command's result to the output stream or to a file. Taking an option checks the target
 * at once; writing goes through write_staged, which gives the bytes to the current
 * OutputTransaction or, when there is none, writes the file itself. Plain text and section files
 * share that path and differ in how their lines are joined and in the edits_section flag.
 */
#include "output.h"

#include "args.h"
#include "common/file_output.h"
#include "section_argument.h"

namespace nuv::cli {

namespace {

std::string with_crlf(const std::string& text) {
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 20);
    for (char c : text) {
        // Only an LF without a CR before it gets one: "a\nb\r\n" becomes "a\r\nb\r\n", and
        // converting the result again changes nothing.
        if (c == '\n' && (crlf.empty() || crlf.back() != '\r')) crlf += '\r';
        crlf += c;
    }
    return crlf;
}

void check_target(const std::string& path) {
    const OutputTransaction* t = OutputTransaction::current();
    try {
        // Without a transaction the default rules apply. Only the read-only refusal gets the
        // --force hint; other failures keep their text.
        check_output_target(path, t != nullptr ? t->rules() : OutputRules{});
    } catch (const ReadOnlyOutput& e) {
        throw ReadOnlyOutput(std::string(e.what()) + " (--force replaces it)");
    }
}

void write_staged(const std::string& path, const std::string& bytes, bool edits_section) {
    // edits_section matters to a transaction only; the direct write has no use for it.
    if (OutputTransaction* t = OutputTransaction::current()) t->stage(path, bytes, edits_section);
    else write_file_atomically(path, bytes);
}

}  // namespace

OutputOptions take_output_option(std::vector<std::string>& args) {
    OutputOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "-o") continue;
        if (i + 1 >= args.size()) throw UsageError("option -o needs a file name");
        options.file = args[i + 1];
        // Option and name are removed together, so the name cannot be taken for a positional
        // argument later. Only the first -o is handled; another one stays in args.
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
        break;
    }
    if (options.file) check_target(*options.file);
    return options;
}

std::optional<std::string> take_output_file_option(std::vector<std::string>& args, const std::string& name) {
    std::optional<std::string> file = take_option(args, name);
    if (file) check_target(*file);
    return file;
}

void emit_output(CommandContext& ctx, const OutputOptions& options, const std::string& text) {
    if (!options.file) {
        ctx.out << text;
        return;
    }
    write_staged(*options.file, with_crlf(text), false);
}

void emit_section_output(CommandContext& ctx, const OutputOptions& options, const TextLines& lines) {
    if (!options.file) {
        ctx.out << lines_text(lines);
        return;
    }
    write_section_file(*options.file, lines);
}

void write_section_file(const std::string& path, const TextLines& lines) { write_staged(path, join_lines(lines), true); }

}  // namespace nuv::cli
