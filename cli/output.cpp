#include "output.h"

#include "common/text_file.h"

namespace nuv::cli {

OutputOptions take_output_option(std::vector<std::string>& args) {
    OutputOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "-o") continue;
        if (i + 1 >= args.size()) throw UsageError("option -o needs a file name");
        options.file = args[i + 1];
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
        break;
    }
    return options;
}

void emit_output(CommandContext& ctx, const OutputOptions& options, const std::string& text) {
    if (!options.file) {
        ctx.out << text;
        return;
    }
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 20);
    for (char c : text) {
        if (c == '\n' && (crlf.empty() || crlf.back() != '\r')) crlf += '\r';
        crlf += c;
    }
    write_file_atomically(*options.file, crlf);
}

}  // namespace nuv::cli
