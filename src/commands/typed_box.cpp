/*
 * Puts the box's caption in front of a conversion error, so the user learns which of several boxes
 * to correct.
 */
#include "commands/typed_box.h"

#include "common/parse.h"

namespace nuv {

namespace {

// The return type follows parse, so one wrapper serves both double and int.
template <typename Parse>
auto convert(const char* caption, const std::string& text, Parse parse) {
    try {
        return parse(text);
    } catch (const ConversionError& e) {
        throw ConversionError(std::string(caption) + ": " + e.what());
    }
}

}  // namespace

double typed_real(const char* caption, const std::string& text) {
    return convert(caption, text, [](const std::string& t) { return parse_double(t); });
}

int typed_whole(const char* caption, const std::string& text) {
    return convert(caption, text, [](const std::string& t) { return parse_int(t); });
}

std::optional<double> typed_optional_real(const char* caption, const std::string& text) {
    // A box of blanks counts as empty; other text must convert.
    if (trim(text).empty()) return std::nullopt;
    return typed_real(caption, text);
}

}  // namespace nuv
