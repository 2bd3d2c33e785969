#pragma once
// A spreadsheet application driven from the program: a new workbook, named
// worksheets and cell values. The desktop's implementation writes an .xlsx
// file; tests use the in-memory workbook, which refuses what a spreadsheet
// refuses.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/user_error.h"

namespace nuv {

// What a worksheet cannot take: a name in use or not allowed, a cell beyond
// the sheet, a number that is not finite.
class SpreadsheetError : public UserError {
public:
    using UserError::UserError;
};

inline constexpr int kWorksheetRows = 1048576;
inline constexpr int kWorksheetColumns = 16384;

class SpreadsheetApp {
public:
    virtual ~SpreadsheetApp() = default;
    // Starts a workbook with no worksheets.
    virtual void new_workbook() = 0;
    // Adds a worksheet named `name` before the active one (the first when
    // there is none) and makes it active.
    virtual void add_worksheet(const std::string& name) = 0;
    virtual void activate_worksheet(const std::string& name) = 0;
    // Cells of the active worksheet; row and column count from 1.
    virtual void set_cell_text(int row, int column, const std::string& text) = 0;
    // `decimals` is the number of decimals shown (-1: as the sheet likes).
    virtual void set_cell_number(int row, int column, double value, int decimals = -1) = 0;
    // Lets go of the workbook: it is the user's from now on.
    virtual void finish() = 0;
};

struct SheetCell {
    std::string text;  // the text of a text cell
    double number = 0.0;
    bool is_number = false;
    int decimals = -1;  // of a number: the decimals shown, -1 when not fixed
};

struct Worksheet {
    std::string name;
    std::map<std::pair<int, int>, SheetCell> cells;  // by (row, column), from 1
};

// The workbook kept in memory. Using it out of order (no workbook, no
// active sheet, after finish) is a bug and throws std::logic_error.
class MemorySpreadsheet : public SpreadsheetApp {
public:
    void new_workbook() override;
    void add_worksheet(const std::string& name) override;
    void activate_worksheet(const std::string& name) override;
    void set_cell_text(int row, int column, const std::string& text) override;
    void set_cell_number(int row, int column, double value, int decimals = -1) override;
    void finish() override;

    // In tab order.
    const std::vector<Worksheet>& sheets() const { return sheets_; }
    const Worksheet* sheet(const std::string& name) const;
    bool finished() const { return finished_; }

private:
    SheetCell& cell(int row, int column);
    void require_open() const;

    std::vector<Worksheet> sheets_;
    int active_ = -1;
    bool open_ = false;
    bool finished_ = false;
};

}  // namespace nuv
