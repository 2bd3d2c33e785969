#include "loads/force_table.h"

#include <algorithm>

#include "common/fields.h"
#include "common/format.h"
#include "common/parse.h"

namespace nuv {

namespace {

constexpr int kLoadFields = 5;

TFORCE read_combination(const std::string& line, int line_number, double force_factor, double moment_factor) {
    const LineFields f = getstr(line);
    if (f.count > kMaxFields)
        throw LineError(line_number, "more than " + std::to_string(kMaxFields) + " fields");
    if (f.count < kLoadFields)
        throw LineError(line_number, std::to_string(f.count) + (f.count == 1 ? " field" : " fields") +
                                         " where a load combination needs " + std::to_string(kLoadFields));
    try {
        TFORCE c;
        c.COMB_NAME = f[2];
        c.P = parse_double(f[3]) * force_factor;
        c.MX = parse_double(f[4]) * moment_factor;
        c.MY = parse_double(f[5]) * moment_factor;
        return c;
    } catch (const ConversionError& e) {
        throw LineError(line_number, e.what());
    }
}

}  // namespace

void LOAD_FORCE_CSV_FILE(Model& m, const TextLines& lines, UnitSystem units) {
    const double force_factor = units == UnitSystem::NewtonMillimetre ? 0.001 : 1.0;
    const double moment_factor = units == UnitSystem::NewtonMillimetre ? 0.001 * 0.001 : 1.0;
    // Blank lines at the end are what editors and spreadsheets leave; they
    // hold no combination.
    int last = static_cast<int>(lines.size());
    while (last > 1 && trim(lines[last - 1]).empty()) --last;
    const int count = std::max(last - 1, 0);
    std::vector<TFORCE> combinations(static_cast<size_t>(count) + 1);
    for (int i = 1; i <= count; ++i)
        combinations[i] = read_combination(lines[i], i + 1, force_factor, moment_factor);
    m.FORCE = std::move(combinations);
    m.NFORCE = count;
    m.CRIT_COMB = 0;
}

TextLines SAVE_FORCE_CSV_FILE(const Model& m) {
    TextLines lines{kForceCsvHeader};
    for (int i = 1; i <= m.NFORCE; ++i) {
        const TFORCE& c = m.FORCE[i];
        std::string line = format_int(i) + "," + c.COMB_NAME + ",";
        for (double value : {c.P, c.MX, c.MY, c.LOAD_FRACTION})
            line += format_fixed_finite(value, 3, "a value of combination " + c.COMB_NAME) + ",";
        lines.push_back(std::move(line));
    }
    return lines;
}

void import_force_csv_file(Model& m, const std::string& path, UnitSystem units) {
    LOAD_FORCE_CSV_FILE(m, read_text_file(path), units);
}

void export_force_csv_file(const Model& m, const std::string& path) {
    write_text_file(path, SAVE_FORCE_CSV_FILE(m));
}

}  // namespace nuv
