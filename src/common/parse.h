#pragma once
// Conversion of typed or read text into numbers.

#include <string>

#include "common/user_error.h"

namespace nuv {

// A text that does not convert; the message is ready to show to the user.
class ConversionError : public UserError {
public:
    using UserError::UserError;
};

// Accepts surrounding blanks and "." as the decimal separator; throws
// ConversionError ("'abc' is not a valid floating point value").
double parse_double(const std::string& text);

// Accepts surrounding blanks; throws ConversionError
// ("'abc' is not a valid integer value").
int parse_int(const std::string& text);

// Removes leading and trailing blanks and control characters.
std::string trim(const std::string& text);

}  // namespace nuv
