/*
 * Splits a line at its commas into 1-based trimmed fields and builds the error that carries a line
 * number.
 */
#include "common/fields.h"

#include "common/parse.h"

namespace nuv {

LineFields getstr(const std::string& line) {
    LineFields fields;
    size_t start = 0;
    while (true) {
        const size_t comma = line.find(',', start);
        const size_t end = comma == std::string::npos ? line.size() : comma;
        // Counted before the limit is tested, so a caller can tell that a line is too long; "a,,b"
        // counts 3 with an empty second field.
        ++fields.count;
        if (fields.count <= kMaxFields) fields.field[fields.count] = trim(line.substr(start, end - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return fields;
}

int fields_without_trailing_comma(const LineFields& fields) {
    // A lone empty field stays counted, and past kMaxFields the last field was not kept, so it
    // cannot be tested.
    const bool trailing = fields.count > 1 && fields.count <= kMaxFields && fields[fields.count].empty();
    return trailing ? fields.count - 1 : fields.count;
}

LineError::LineError(int line_number, const std::string& problem)
    : FileRefused("Line " + std::to_string(line_number) + ": " + problem), line_number_(line_number) {}

}  // namespace nuv
