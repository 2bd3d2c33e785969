#pragma once
// One table of the model or of the results as plain text: the grid, the CSV
// writer and the workbook writer all read this value.

#include <string>
#include <vector>

namespace nuv {

struct DataCell {
    std::string text;
    bool number = false;  // the text is a finite number, written to a workbook as one
};

struct DataTable {
    std::string caption;               // the tree node's text
    std::vector<std::string> headers;  // row 0 of the grid
    std::vector<std::vector<DataCell>> rows;  // rows 1.. of the grid, each as wide as the headers

    int column_count() const { return static_cast<int>(headers.size()); }
    // Grid rows including the header row.
    int grid_row_count() const { return static_cast<int>(rows.size()) + 1; }
};

DataCell int_cell(long long value);
// "%0.<decimals>F"; a value that is not finite is text, not a number.
DataCell fixed_cell(double value, int decimals);
DataCell text_cell(const std::string& text);

// The cleared grid: three columns with a blank in each header cell, no rows.
DataTable cleared_table();

}  // namespace nuv
