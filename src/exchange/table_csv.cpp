/*
 * Joins the headers and then each row into one text line apiece, and writes the file once all
 * lines exist.
 */
#include "exchange/table_csv.h"

namespace nuv {

TextLines table_csv_lines(const DataTable& table) {
    TextLines lines;
    std::string header;
    // Headers "P" and "Mx" give "P,Mx,".
    for (const std::string& h : table.headers) header += h + ",";
    lines.push_back(header);
    for (const auto& row : table.rows) {
        std::string line;
        for (const DataCell& cell : row) line += cell.text + ",";
        lines.push_back(line);
    }
    return lines;
}

void write_table_csv(const DataTable& table, const std::string& path) {
    write_text_file(path, table_csv_lines(table));
}

}  // namespace nuv
