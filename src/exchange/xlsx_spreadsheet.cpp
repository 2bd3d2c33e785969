#include "exchange/xlsx_spreadsheet.h"

#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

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

void write_sheet(lxw_workbook* book, const Worksheet& sheet) {
    lxw_worksheet* ws = workbook_add_worksheet(book, sheet.name.c_str());
    if (ws == nullptr) throw FileError("Cannot add the worksheet '" + sheet.name + "' to the workbook.");
    for (const auto& [at, cell] : sheet.cells) {
        const auto row = static_cast<lxw_row_t>(at.first - 1);
        const auto column = static_cast<lxw_col_t>(at.second - 1);
        check(cell.is_number ? worksheet_write_number(ws, row, column, cell.number, nullptr)
                             : worksheet_write_string(ws, row, column, cell.text.c_str(), nullptr),
              sheet.name);
    }
}

// The bytes of the .xlsx file of the worksheets, in tab order, numbers as
// numbers.
std::string xlsx_bytes(const std::vector<Worksheet>& sheets) {
    ScratchFile scratch;
    lxw_workbook* book = workbook_new(scratch.path().c_str());
    if (book == nullptr) throw FileError("Cannot create a workbook.");
    try {
        for (const Worksheet& sheet : sheets) write_sheet(book, sheet);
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
