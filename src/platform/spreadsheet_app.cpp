/*
 * Keeps a workbook in memory under the rules of a spreadsheet program. The order is
 * new_workbook(), then worksheets and cells, then finish(), after which only reading through
 * sheet() remains. Cells are written to the active worksheet, which adding or activating a sheet
 * changes. Calls out of order throw std::logic_error, while names, positions or values that a
 * worksheet cannot take throw SpreadsheetError.
 */
#include "platform/spreadsheet_app.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace nuv {

namespace {

// Lets sheet names be compared without regard to case. The unsigned char parameter matters, as
// std::tolower is undefined for negative char values.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The rules a spreadsheet applies to a worksheet name.
void check_sheet_name(const std::string& name) {
    // The empty test comes first because front() and back() need at least one character.
    const bool bad = name.empty() || name.size() > 31 || name.find_first_of("[]:*?/\\") != std::string::npos ||
                     name.front() == '\'' || name.back() == '\'';
    if (bad) throw SpreadsheetError("'" + name + "' is not a valid worksheet name.");
}

}  // namespace

void MemorySpreadsheet::new_workbook() {
    // One object serves one workbook: finishing does not allow a second.
    if (open_ || finished_) throw std::logic_error("the spreadsheet already has a workbook");
    open_ = true;
}

void MemorySpreadsheet::require_open() const {
    if (!open_) throw std::logic_error("the spreadsheet has no open workbook");
}

void MemorySpreadsheet::add_worksheet(const std::string& name) {
    require_open();
    check_sheet_name(name);
    for (const Worksheet& s : sheets_)
        if (lower(s.name) == lower(name)) throw SpreadsheetError("The worksheet name '" + name + "' is already taken.");
    // A new sheet goes in front of the active one and becomes active, so adding A, B, C in turn
    // gives the order C, B, A.
    const int at = active_ < 0 ? 0 : active_;
    sheets_.insert(sheets_.begin() + at, Worksheet{name, {}});
    active_ = at;
}

void MemorySpreadsheet::activate_worksheet(const std::string& name) {
    require_open();
    for (std::size_t i = 0; i < sheets_.size(); ++i)
        if (lower(sheets_[i].name) == lower(name)) {
            active_ = static_cast<int>(i);
            return;
        }
    throw SpreadsheetError("The workbook has no worksheet '" + name + "'.");
}

SheetCell& MemorySpreadsheet::cell(int row, int column) {
    require_open();
    if (active_ < 0) throw std::logic_error("the workbook has no active worksheet");
    // Rows and columns count from 1, and the limits themselves are still valid positions.
    if (row < 1 || row > kWorksheetRows || column < 1 || column > kWorksheetColumns)
        throw SpreadsheetError("The table does not fit in a worksheet (" + std::to_string(kWorksheetRows) +
                               " rows, " + std::to_string(kWorksheetColumns) + " columns).");
    return sheets_[active_].cells[{row, column}];
}

void MemorySpreadsheet::set_cell_text(int row, int column, const std::string& text) {
    cell(row, column) = SheetCell{text, 0.0, false};
}

void MemorySpreadsheet::set_cell_number(int row, int column, double value, int decimals) {
    // Tested before the cell is looked up, so a refused number leaves the sheet as it was.
    if (!std::isfinite(value)) throw SpreadsheetError("A worksheet cell cannot hold a number that is not finite.");
    cell(row, column) = SheetCell{"", value, true, decimals};
}

void MemorySpreadsheet::finish() {
    require_open();
    open_ = false;
    finished_ = true;
}

// Unlike activation, this matches the exact case and needs no open workbook; an unknown name gives
// null. Do not keep the pointer across add_worksheet(), which can move the sheets.
const Worksheet* MemorySpreadsheet::sheet(const std::string& name) const {
    for (const Worksheet& s : sheets_)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace nuv
