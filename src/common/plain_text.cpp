/*
 * Checks whether bytes are UTF-8 and converts or trims text that is not plain UTF-8. is_utf8 is
 * the shared test: first_text_fault applies it line by line, and as_utf8 uses it to decide whether
 * to convert at all.
 */
#include "common/plain_text.h"

namespace nuv {

namespace {

// Windows-1252 0x80..0x9F as Unicode code points; 0 where the code page has
// no character (taken as the Latin-1 control then).
constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// Three bytes are the most written, enough for code points up to 0xFFFF and so for all that
// as_utf8 passes. 0x20AC becomes E2 82 AC.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

bool is_utf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        int follow = 0;
        // `least` is the smallest code point that needs this many bytes; C0 80 decodes to 0, below
        // 0x80, and is refused as overlong.
        char32_t c = 0, least = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            follow = 1, c = b & 0x1F, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            follow = 2, c = b & 0x0F, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            follow = 3, c = b & 0x07, least = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + static_cast<size_t>(follow) >= bytes.size()) return false;
        for (int k = 1; k <= follow; ++k) {
            const auto f = static_cast<unsigned char>(bytes[i + k]);
            if ((f & 0xC0) != 0x80) return false;
            c = (c << 6) | (f & 0x3F);
        }
        // Overlong forms, surrogates and code points past Unicode are no UTF-8.
        if (c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return false;
        i += static_cast<size_t>(follow) + 1;
    }
    return true;
}

std::optional<TextFault> first_nul_fault(const TextLines& lines) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find('\0') != std::string::npos) return TextFault{static_cast<int>(i) + 1, "holds a NUL byte"};
    return std::nullopt;
}

std::optional<TextFault> first_text_fault(const TextLines& lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        // NUL is tested separately because is_utf8 accepts it as an ordinary one-byte character.
        if (lines[i].find('\0') != std::string::npos) return TextFault{line, "holds a NUL byte"};
        if (!is_utf8(lines[i])) return TextFault{line, "is not UTF-8 text"};
    }
    return std::nullopt;
}

std::string as_utf8(const std::string& text) {
    // The choice is made for the whole text: a single invalid byte makes every byte count as one
    // Windows-1252 character, even those that form valid UTF-8 sequences.
    if (is_utf8(text)) return text;
    std::string out;
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        const char32_t mapped = b >= 0x80 && b < 0xA0 ? kWindows1252High[b - 0x80] : 0;
        append_utf8(out, mapped != 0 ? mapped : static_cast<char32_t>(b));
    }
    return out;
}

std::string without_byte_order_mark(const std::string& line) {
    // Searching backwards from position 0 can match only at the start, so a mark further along the
    // line stays.
    return line.rfind("\xEF\xBB\xBF", 0) == 0 ? line.substr(3) : line;
}

}  // namespace nuv
