#include "common/parse.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>

namespace nuv {

std::string trim(const std::string& text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
    return text.substr(first, last - first);
}

namespace {

// Past one leading "+"; a second sign after it ("+-5") is left for the
// conversion to refuse.
const char* skip_plus(const std::string& t) {
    const bool plus = !t.empty() && t[0] == '+' && !(t.size() > 1 && (t[1] == '+' || t[1] == '-'));
    return t.data() + (plus ? 1 : 0);
}

}  // namespace

double parse_double(const std::string& text) {
    const std::string t = trim(text);
    double value = 0.0;
    // from_chars is locale independent and rejects hex, "inf" and "nan"
    // forms other than its own; a leading "+" is accepted as typed numbers allow it.
    const char* first = skip_plus(t);
    const char* last = t.data() + t.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (t.empty() || ec != std::errc() || ptr != last || !std::isfinite(value))
        throw ConversionError("'" + text + "' is not a valid floating point value");
    return value;
}

int parse_int(const std::string& text) {
    const std::string t = trim(text);
    int value = 0;
    const char* first = skip_plus(t);
    const char* last = t.data() + t.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (t.empty() || ec != std::errc() || ptr != last)
        throw ConversionError("'" + text + "' is not a valid integer value");
    return value;
}

}  // namespace nuv
