#pragma once
// Number formatting with the system's format codes. The decimal separator is
// always "." whatever the locale.

#include <string>

#include "common/user_error.h"

namespace nuv {

// "%0.NF": fixed, exactly `decimals` decimals, "-" for negatives.
std::string format_fixed(double value, int decimals);

// A number a file must not hold, since no reader takes it back; what() is
// ready to show.
class NonFiniteValue : public UserError {
public:
    using UserError::UserError;
};

// format_fixed for what goes into a file: throws NonFiniteValue, naming
// `what`, for a value that is infinite or not a number.
std::string format_fixed_finite(double value, int decimals, const std::string& what);

// The shortest fixed-notation text that reads back as exactly `value`
// (NonFiniteValue naming `what` for a value that is not finite).
std::string format_exact(double value, const std::string& what);

// "%0.NE": `digits` significant digits in all, one before the point,
// upper-case E, the exponent's sign and at least three exponent digits
// (100 with 6 digits is 1.00000E+002).
std::string format_sci(double value, int digits);

// "%D": decimal integer.
std::string format_int(long long value);

// Formats one value with a code such as "%0.3F", "%0.5E", "%0.3e", "%D" or
// "%s" embedded in surrounding text ("X=%0.2F" gives "X=1.50"). Only one
// code per call.
std::string format_code(const std::string& pattern, double value);

// Round to the nearest integer with halves going to the even neighbour.
long long round_half_even(double value);

// Pads with blanks to `width`, never cutting the text.
std::string RIGHT_JUSTIFY(const std::string& text, int width);
std::string LEFT_JUSTIFY(const std::string& text, int width);

}  // namespace nuv
