#include "exchange/xlsx_spreadsheet.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <fstream>
#include <random>
#include <sstream>

#include "common/format.h"
#include "common/text_file.h"

namespace nuv {

namespace {

namespace fs = std::filesystem;

// The library writes to a file; it is made in the temporary folder and read
// back, so the user's file is only ever replaced whole.
class ScratchFile {
public:
    ScratchFile() {
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("nuv_workbook_" + std::to_string(rd()) + ".xlsx");
    }
    ~ScratchFile() {
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    std::string path() const { return path_.string(); }

private:
    fs::path path_;
};

void check(lxw_error error, const std::string& what) {
    if (error != LXW_NO_ERROR) throw FileError("Cannot write the workbook (" + what + "): " + lxw_strerror(error));
}

// The cell formats of a workbook: the bold header and one number format
// per count of decimals.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {
        header_ = workbook_add_format(book);
        format_set_bold(header_);
    }
    lxw_format* header() const { return header_; }
    lxw_format* number(int decimals) {
        if (decimals < 0) return nullptr;
        lxw_format*& f = numbers_[decimals];
        if (f == nullptr) {
            f = workbook_add_format(book_);
            const std::string code = decimals == 0 ? "0" : "0." + std::string(static_cast<size_t>(decimals), '0');
            format_set_num_format(f, code.c_str());
        }
        return f;
    }

private:
    lxw_workbook* book_;
    lxw_format* header_;
    std::map<int, lxw_format*> numbers_;
};

// How many characters a cell shows.
size_t shown_width(const SheetCell& cell) {
    if (!cell.is_number) return cell.text.size();
    return format_fixed(cell.number, cell.decimals < 0 ? 6 : cell.decimals).size();
}

// Row 1 is the header row of every sheet the program writes: bold and
// frozen, so it stays in view; every column is as wide as its widest cell.
void write_sheet(lxw_workbook* book, Formats& formats, const Worksheet& sheet) {
    lxw_worksheet* ws = workbook_add_worksheet(book, sheet.name.c_str());
    if (ws == nullptr) throw FileError("Cannot add the worksheet '" + sheet.name + "' to the workbook.");
    std::map<int, size_t> widths;
    for (const auto& [at, cell] : sheet.cells) {
        const auto row = static_cast<lxw_row_t>(at.first - 1);
        const auto column = static_cast<lxw_col_t>(at.second - 1);
        lxw_format* format = at.first == 1 ? formats.header() : nullptr;
        if (cell.is_number) format = formats.number(cell.decimals);
        check(cell.is_number ? worksheet_write_number(ws, row, column, cell.number, format)
                             : worksheet_write_string(ws, row, column, cell.text.c_str(), format),
              sheet.name);
        widths[at.second] = std::max(widths[at.second], shown_width(cell));
    }
    for (const auto& [column, width] : widths) {
        const auto c = static_cast<lxw_col_t>(column - 1);
        check(worksheet_set_column(ws, c, c, static_cast<double>(width) + 2.0, nullptr), sheet.name);
    }
    if (!sheet.cells.empty()) worksheet_freeze_panes(ws, 1, 0);
}

// The bytes of the .xlsx file of the worksheets, in tab order, numbers as
// numbers.
std::string xlsx_bytes(const std::vector<Worksheet>& sheets) {
    ScratchFile scratch;
    lxw_workbook* book = workbook_new(scratch.path().c_str());
    if (book == nullptr) throw FileError("Cannot create a workbook.");
    try {
        Formats formats(book);
        for (const Worksheet& sheet : sheets) write_sheet(book, formats, sheet);
        if (sheets.empty() && workbook_add_worksheet(book, nullptr) == nullptr)
            throw FileError("Cannot add a worksheet to the workbook.");
    } catch (...) {
        workbook_close(book);
        throw;
    }
    check(workbook_close(book), "closing");
    std::ifstream in(scratch.path(), std::ios::binary);
    if (!in) throw FileError("Cannot read back the workbook written.");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

XlsxSpreadsheet::XlsxSpreadsheet(std::string path, std::function<void(const std::string&)> shown)
    : path_(std::move(path)), shown_(std::move(shown)) {}

void XlsxSpreadsheet::finish() {
    MemorySpreadsheet::finish();
    write_file_atomically(path_, xlsx_bytes(sheets()));
    if (shown_) shown_(path_);
}

}  // namespace nuv
