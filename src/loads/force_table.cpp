#include "loads/force_table.h"

#include <algorithm>
#include <cctype>

#include "common/fields.h"
#include "common/format.h"
#include "common/parse.h"
#include "common/plain_text.h"

namespace nuv {

namespace {

constexpr int kLoadFields = 5;

// A header cell as compared: lower case, without a unit in brackets at its
// end and without blanks, dots, underscores and dashes ("P (kN)" is "p").
std::string column_name(std::string cell) {
    const size_t unit = cell.find_first_of("([");
    if (unit != std::string::npos && unit > 0) cell.erase(unit);
    std::string name;
    for (const char c : cell)
        if (c != ' ' && c != '.' && c != '_' && c != '-') name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The names a header may give the three columns that are read: this
// program's own, its grid's and its sample file's.
struct ReadColumn {
    int field;
    const char* names[5];
    const char* shown;
};
constexpr ReadColumn kReadColumns[] = {
    {3, {"p", "n", "axial", "axialforce", nullptr}, "P, N or Axial"},
    {4, {"mx", "myy", "m2", "m22", nullptr}, "Mx, Myy, M2 or M22"},
    {5, {"my", "mxx", "mzz", "m3", "m33"}, "My, Mxx, Mzz, M3 or M33"},
};

bool is_number(const std::string& text) {
    try {
        parse_double(text);
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

LineFields fields_of(const std::string& line, int line_number) {
    LineFields f = getstr(line);
    if (f.count > kMaxFields) throw LineError(line_number, "more than " + std::to_string(kMaxFields) + " fields");
    return f;
}

// Whether line 1 is a header (false: it holds a combination). A line that
// is neither is refused: its first combination would be lost, or taken
// from columns that are not P, Mx and My.
bool is_header(const std::string& line) {
    const LineFields f = fields_of(line, 1);
    if (f.count >= kLoadFields && is_number(f[3]) && is_number(f[4]) && is_number(f[5])) return false;
    if (f.count < kLoadFields)
        throw LineError(1, "line 1 is not a header: it has " + std::to_string(f.count) +
                               (f.count == 1 ? " column" : " columns") + " where a load file has at least " +
                               std::to_string(kLoadFields) + " (No, LoadComb, P, Mx, My)");
    for (const ReadColumn& c : kReadColumns) {
        const std::string name = column_name(f[c.field]);
        bool known = false;
        for (const char* n : c.names) known = known || (n != nullptr && name == n);
        if (!known)
            throw LineError(1, "line 1 is not a header: column " + std::to_string(c.field) + " is '" + f[c.field] +
                                   "' where a load file has " + c.shown);
    }
    return true;
}

TFORCE read_combination(const std::string& line, int line_number, int header_fields, double force_factor,
                        double moment_factor) {
    const LineFields f = fields_of(line, line_number);
    if (f.count < kLoadFields)
        throw LineError(line_number, std::to_string(f.count) + (f.count == 1 ? " field" : " fields") +
                                         " where a load combination needs " + std::to_string(kLoadFields));
    // A field more or less than line 1 has shifts the columns: a decimal
    // comma, or a line cut short.
    if (f.count != header_fields)
        throw LineError(line_number, std::to_string(f.count) + " fields where line 1 has " +
                                         std::to_string(header_fields) +
                                         (f.count > header_fields ? " (a decimal comma?)" : " (is the line cut short?)"));
    try {
        TFORCE c;
        c.COMB_NAME = as_utf8(f[2]);
        c.P = parse_double(f[3]) * force_factor;
        c.MX = parse_double(f[4]) * moment_factor;
        c.MY = parse_double(f[5]) * moment_factor;
        return c;
    } catch (const ConversionError& e) {
        throw LineError(line_number, e.what());
    }
}

}  // namespace

std::vector<std::string> LOAD_FORCE_CSV_FILE(Model& m, const TextLines& lines, UnitSystem units) {
    const double force_factor = units == UnitSystem::NewtonMillimetre ? 0.001 : 1.0;
    const double moment_factor = units == UnitSystem::NewtonMillimetre ? 0.001 * 0.001 : 1.0;
    // Names in a legacy 8-bit encoding are read; a NUL byte, on any line, never.
    if (const auto fault = first_nul_fault(lines))
        throw LineError(fault->line, "not a load file: line " + std::to_string(fault->line) + " " + fault->what);
    // Blank lines at the end are what editors and spreadsheets leave; they
    // hold no combination.
    int last = static_cast<int>(lines.size());
    while (last > 0 && trim(lines[last - 1]).empty()) --last;
    std::vector<std::string> notes;
    int first = 1;  // index of the first combination line
    int header_fields = 0;
    if (last > 0) {
        const std::string line1 = without_byte_order_mark(lines[0]);
        header_fields = getstr(line1).count;
        if (!is_header(line1)) {
            first = 0;
            notes.push_back("line 1 holds numbers, not column names; it is read as the first combination");
        }
    }
    const int count = std::max(last - first, 0);
    std::vector<TFORCE> combinations(static_cast<size_t>(count) + 1);
    for (int i = 1; i <= count; ++i) {
        const int index = first + i - 1;
        const std::string line = index == 0 ? without_byte_order_mark(lines[0]) : lines[index];
        combinations[i] = read_combination(line, index + 1, header_fields, force_factor, moment_factor);
    }
    m.FORCE = std::move(combinations);
    m.NFORCE = count;
    return notes;
}

TextLines SAVE_FORCE_CSV_FILE(const SectionData& m, const std::optional<MemberCheckOutcome>& check) {
    TextLines lines{kForceCsvHeader};
    for (int i = 1; i <= m.NFORCE; ++i) {
        const TFORCE& c = m.FORCE[i];
        std::string line = format_int(i) + "," + c.COMB_NAME + ",";
        for (double value : {c.P, c.MX, c.MY, load_fraction_of(check, i)})
            line += format_fixed_finite(value, 3, "a value of combination " + c.COMB_NAME) + ",";
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> import_force_csv_file(Model& m, const std::string& path, UnitSystem units) {
    return LOAD_FORCE_CSV_FILE(m, read_text_file(path), units);
}

void export_force_csv_file(const SectionData& m, const std::optional<MemberCheckOutcome>& check,
                          const std::string& path) {
    write_text_file(path, SAVE_FORCE_CSV_FILE(m, check));
}

}  // namespace nuv
