#pragma once
// Whether read lines are text at all: a file with NUL bytes (UTF-16, a
// binary file) or bytes that are not UTF-8 is no text file of this program.

#include <optional>
#include <string>
#include <string_view>

#include "common/text_file.h"

namespace nuv {

// The first place where the lines stop being UTF-8 text.
struct TextFault {
    int line;          // 1-based
    std::string what;  // "holds a NUL byte", "is not UTF-8 text"
};

std::optional<TextFault> first_text_fault(const TextLines& lines);
// The first line holding a NUL byte, for readers that take legacy 8-bit
// text as well: no text file has one.
std::optional<TextFault> first_nul_fault(const TextLines& lines);

bool is_utf8(std::string_view bytes);

// The text as UTF-8: kept when it is UTF-8 already, else its bytes taken as
// Windows-1252, the code page other programs write such files in.
std::string as_utf8(const std::string& text);

// A UTF-8 byte order mark at the start of `line` removed.
std::string without_byte_order_mark(const std::string& line);

}  // namespace nuv
