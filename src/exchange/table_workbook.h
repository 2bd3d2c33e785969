#pragma once
// The tables written into a spreadsheet workbook, one worksheet per table
// named after its node, the header row in row 1.

#include <functional>

#include "exchange/data_table.h"
#include "platform/spreadsheet_app.h"

namespace nuv {

// A column head with its unit, as a worksheet shows it: "P [kN]".
std::string header_with_unit(const std::string& header);

// Writes the table into the active worksheet: the header row (with units)
// in row 1, row r of the table in row r + 1; cells holding a number as
// numbers shown with the decimals of the table's text.
void write_table_cells(SpreadsheetApp& app, const DataTable& table);

// "Export All Tables to Excel": a new workbook with one worksheet per table,
// added in ascending index order before the active one (so the last node's
// sheet stands first), then filled from the last index down to 1 with `table_of`
// (which may run analyses and throw: the workbook is then never finished).
void export_all_tables(SpreadsheetApp& app, const std::function<DataTable(int)>& table_of);

// "Export Selected Table to Excel": a new workbook with, when the index has
// a sheet name, that one worksheet holding the table as shown.
void export_selected_table(SpreadsheetApp& app, int index, const DataTable& shown);

}  // namespace nuv
