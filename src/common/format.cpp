/*
 * Turns numbers into text, with format_fixed and format_sci doing most of the work and format_code
 * choosing between them and format_int after reading a pattern. Both give NAN, INF or -INF for a
 * non-finite value, while the functions that take a `what` throw NonFiniteValue instead. No state
 * is kept between calls.
 */
#include "common/format.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace nuv {

namespace {

// snprintf follows LC_NUMERIC; this process never changes it from "C", but
// a host application might, so separators are normalised to ".".
std::string with_point(std::string text) {
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

// A value that rounds to zero is written as zero: "-0.000" would read as
// a result with a direction where there is none.
std::string without_negative_zero(std::string text) {
    // -0.0004 at 3 decimals arrives as "-0.000" and leaves as "0.000", while "-0.001" keeps its
    // sign because of the 1. The scan stops at E, since exponent digits do not tell whether the
    // mantissa is zero.
    if (text.empty() || text[0] != '-') return text;
    for (size_t i = 1; i < text.size() && text[i] != 'E'; ++i)
        if (text[i] >= '1' && text[i] <= '9') return text;
    text.erase(0, 1);
    return text;
}

}  // namespace

std::string format_fixed(double value, int decimals) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
    if (decimals < 0) decimals = 0;
    // to_chars rounds as printf does and reads no locale; long tables
    // format hundreds of thousands of values.
    char buf[512];
    const auto [end, error] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (error == std::errc()) return without_negative_zero(std::string(buf, end));
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return without_negative_zero(with_point(buf));
}

std::string format_fixed_finite(double value, int decimals, const std::string& what) {
    if (!std::isfinite(value))
        throw NonFiniteValue("Nothing was written: " + what + " is " + format_fixed(value, decimals) +
                             ", not a finite number.");
    return format_fixed(value, decimals);
}

std::string format_exact(double value, const std::string& what) {
    if (!std::isfinite(value)) format_fixed_finite(value, 5, what);
    char buf[400];  // the longest fixed double has about 330 characters
    // Without a precision to_chars writes the fewest digits that read back the same, so 0.1 gives
    // "0.1". A negative zero keeps its sign here, unlike in format_fixed.
    const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed).ptr;
    return std::string(buf, end);
}

std::string format_sci(double value, int digits) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
    if (digits < 1) digits = 1;
    char buf[64];
    // The precision counts digits after the point, hence one less than the significant digits
    // asked for. 1.5e-7 with 3 digits prints as "1.50E-07"; the steps below split it at E and
    // rejoin it as "1.50E-007".
    std::snprintf(buf, sizeof buf, "%.*E", digits - 1, value);
    std::string text = without_negative_zero(with_point(buf));
    const auto e = text.find('E');
    const std::string mantissa = text.substr(0, e);
    const char sign = text[e + 1];
    std::string exponent = text.substr(e + 2);
    while (exponent.size() < 3) exponent.insert(exponent.begin(), '0');
    return mantissa + 'E' + sign + exponent;
}

std::string format_int(long long value) { return std::to_string(value); }

std::string format_code(const std::string& pattern, double value) {
    const auto start = pattern.find('%');
    if (start == std::string::npos) return pattern;
    size_t pos = start + 1;
    // -1 means that no precision was given: "%F" then takes 2 decimals, while "%0.0F" asks for
    // none. Width digits before the point are skipped and pad nothing.
    int precision = -1;
    while (pos < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[pos]))) ++pos;
    if (pos < pattern.size() && pattern[pos] == '.') {
        size_t digits_end = pos + 1;
        while (digits_end < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[digits_end])))
            ++digits_end;
        precision = std::atoi(pattern.substr(pos + 1, digits_end - pos - 1).c_str());
        pos = digits_end;
    }
    if (pos >= pattern.size()) throw std::invalid_argument("incomplete format code: " + pattern);
    const char kind = pattern[pos];
    std::string text;
    switch (kind) {
        case 'F':
        case 'f': text = format_fixed(value, precision < 0 ? 2 : precision); break;
        case 'E':
        case 'e': text = format_sci(value, precision < 0 ? 15 : precision); break;
        case 'D':
        // The cast drops the fraction towards zero: 2.9 gives 2.
        case 'd': text = format_int(static_cast<long long>(value)); break;
        default: throw std::invalid_argument("unknown format code: " + pattern);
    }
    return pattern.substr(0, start) + text + pattern.substr(pos + 1);
}

long long round_half_even(double value) {
    // Non-finite and out-of-range values have no integer; they give the
    // nearest representable answer instead of undefined behaviour.
    if (std::isnan(value)) return 0;
    // 9.0e18 lies below 2^63, about 9.22e18, so the casts below stay within long long.
    constexpr double kLimit = 9.0e18;
    if (value >= kLimit) return static_cast<long long>(kLimit);
    if (value <= -kLimit) return -static_cast<long long>(kLimit);
    // In the default rounding mode nearbyint sends halves to the even side: 2.5 gives 2, 3.5 gives
    // 4.
    return static_cast<long long>(std::nearbyint(value));
}

std::string RIGHT_JUSTIFY(const std::string& text, int width) {
    // The early return also keeps the unsigned subtraction below from wrapping when the text is
    // longer than `width` or `width` is negative.
    if (static_cast<int>(text.size()) >= width) return text;
    return std::string(width - text.size(), ' ') + text;
}

std::string LEFT_JUSTIFY(const std::string& text, int width) {
    if (static_cast<int>(text.size()) >= width) return text;
    return text + std::string(width - text.size(), ' ');
}

}  // namespace nuv
