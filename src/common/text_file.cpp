/*
 * Splits bytes into lines, joins them again and moves whole files between memory and disk. Reading
 * checks type and size before opening, gathers the bytes in chunks and hands them to the splitter.
 * Writing joins the lines and stages the bytes with the current output transaction, or commits
 * them at once when there is none. The original line endings are not remembered, so a text read
 * with LF is written with CR LF.
 */
#include "common/text_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "common/file_output.h"

namespace nuv {

TextLines split_lines(const std::string& bytes) {
    TextLines lines;
    const size_t size = bytes.size();
    size_t start = 0;
    // For "a\r\n\nb" this gives "a", "" and "b": the LF right after a CR is skipped as part of the
    // same ending, while the second LF ends an empty line.
    for (size_t end = 0; end < size; ++end) {
        if (bytes[end] != '\r' && bytes[end] != '\n') continue;
        lines.emplace_back(bytes, start, end - start);
        if (bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n') ++end;
        start = end + 1;
    }
    if (start < size) lines.emplace_back(bytes, start);
    return lines;
}

TextLines read_lines(std::istream& in) {
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return split_lines(bytes.str());
}

void write_lines(std::ostream& out, const TextLines& lines) { out << join_lines(lines); }

std::string join_lines(const TextLines& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

TextLines read_text_file(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        throw FileError("Cannot open file \"" + path + "\": " + file_failure_reason(errno, path) + ".");
    if (S_ISDIR(st.st_mode)) throw FileError("Cannot read \"" + path + "\": it is a folder, not a file.");
    if (!S_ISREG(st.st_mode))
        throw FileError("Cannot read \"" + path + "\": it is not a regular file (a device, a pipe or a socket).");
    const auto too_large = [&] {
        return FileError("Cannot read \"" + path + "\": it is larger than " +
                         std::to_string(kMaxReadBytes / (1024 * 1024)) + " MB, more than any file this program reads.");
    };
    if (st.st_size > kMaxReadBytes) throw too_large();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError("Cannot open file \"" + path + "\": " + file_failure_reason(errno, path) + ".");
    // The file may grow while it is read; no more than the limit is taken.
    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char chunk[65536];
    // The last read usually comes up short and fails, yet still delivers bytes, hence the gcount()
    // test. A file of 70000 bytes arrives as 65536, then 4464.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.append(chunk, static_cast<size_t>(in.gcount()));
        if (static_cast<long long>(bytes.size()) > kMaxReadBytes) throw too_large();
    }
    if (in.bad()) throw FileError("Cannot read file \"" + path + "\".");
    // Reached only after a complete read, so a file that was refused is not noted as an input.
    if (OutputTransaction* t = OutputTransaction::current()) t->note_input(path, InputKind::kFile);
    return split_lines(bytes);
}

void write_file_atomically(const std::string& path, const std::string& bytes) {
    if (OutputTransaction* t = OutputTransaction::current()) {
        t->stage(path, bytes);
        return;
    }
    StagedFile(path, bytes).commit();
}

void write_text_file(const std::string& path, const TextLines& lines) {
    write_file_atomically(path, join_lines(lines));
}

}  // namespace nuv
