#pragma once
// The CSV file of a shown table: the header row, then every row, each cell
// followed by a comma.

#include <string>

#include "common/text_file.h"
#include "exchange/data_table.h"

namespace nuv {

// The save filter of the CSV export.
inline constexpr const char* kTableCsvFilter = "CSV File|*.csv";

TextLines table_csv_lines(const DataTable& table);

// Writes the lines atomically with CR LF ends; throws FileError.
void write_table_csv(const DataTable& table, const std::string& path);

}  // namespace nuv
