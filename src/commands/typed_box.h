#pragma once
// A typed box converted as a number, the conversion error naming the box
// ("Spacing (mm): 'x' is not a valid floating point value").

#include <optional>
#include <string>

namespace nuv {

double typed_real(const char* caption, const std::string& text);
int typed_whole(const char* caption, const std::string& text);
// A box that may be left blank: nothing then.
std::optional<double> typed_optional_real(const char* caption, const std::string& text);

}  // namespace nuv
