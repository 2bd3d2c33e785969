#include "common/text_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace nuv {

TextLines read_lines(std::istream& in) {
    TextLines lines;
    std::string current;
    bool pending = false;  // characters since the last line end
    char c;
    while (in.get(c)) {
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            pending = false;
            if (c == '\r' && in.peek() == '\n') in.get();
        } else {
            current += c;
            pending = true;
        }
    }
    if (pending) lines.push_back(current);
    return lines;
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
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError("Cannot open file \"" + path + "\".");
    TextLines lines = read_lines(in);
    if (in.bad()) throw FileError("Cannot read file \"" + path + "\".");
    return lines;
}

void write_file_atomically(const std::string& path, const std::string& bytes) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::random_device rd;
    const fs::path temp = target.parent_path() /
                          ("." + target.filename().string() + ".tmp" + std::to_string(rd()));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw FileError("Cannot create file \"" + path + "\".");
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            fs::remove(temp, ignored);
            throw FileError("Cannot write file \"" + path + "\".");
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw FileError("Cannot write file \"" + path + "\": " + ec.message());
    }
}

void write_text_file(const std::string& path, const TextLines& lines) {
    write_file_atomically(path, join_lines(lines));
}

}  // namespace nuv
