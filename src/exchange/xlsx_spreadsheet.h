#pragma once
// The spreadsheet of this platform: the workbook is built in memory and,
// when the program lets go of it, written as an .xlsx file the user named
// and handed to whoever shows it.

#include <functional>
#include <string>

#include "platform/spreadsheet_app.h"

namespace nuv {

class XlsxSpreadsheet : public MemorySpreadsheet {
public:
    // `shown` is called with the path once the file is written.
    XlsxSpreadsheet(std::string path, std::function<void(const std::string&)> shown);

    // Writes the workbook atomically (a workbook without worksheets gets one
    // blank sheet, as a file needs one), then shows it. Throws FileError when
    // the file cannot be written.
    void finish() override;

private:
    std::string path_;
    std::function<void(const std::string&)> shown_;
};

}  // namespace nuv
