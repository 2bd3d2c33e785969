#pragma once
// Splitting one line of a comma-separated text file into its fields, and the
// error a file reader raises for a line it cannot take.

#include <array>
#include <string>

#include "common/user_error.h"

namespace nuv {

constexpr int kMaxFields = 50;

// The fields of one line: entries 1..kMaxFields, entry 0 unused. Fields
// beyond the line's own are empty.
struct LineFields {
    std::array<std::string, kMaxFields + 1> field;
    int count = 0;  // fields on the line; may exceed kMaxFields

    const std::string& operator[](int k) const { return field[k]; }
};

// Splits at every comma (no quoting: a double quote is an ordinary character)
// and trims blanks and control characters from each field. A line of L commas
// has L + 1 fields, so an empty line has one empty field and a trailing comma
// gives an empty last field. Fields past kMaxFields are counted but not kept.
LineFields getstr(const std::string& line);

// The number of fields of a line, a trailing comma not counted: the writers
// end some lines with one.
int fields_without_trailing_comma(const LineFields& fields);

// A file whose content a reader refuses; the message is ready to show
// after the file's name.
class FileRefused : public UserError {
public:
    using UserError::UserError;
};

// A file line that a reader refuses; the message names the 1-based line
// number and the problem, ready to show to the user.
class LineError : public FileRefused {
public:
    LineError(int line_number, const std::string& problem);
    int line_number() const { return line_number_; }

private:
    int line_number_;
};

}  // namespace nuv
