/*
 * Copies tables cell by cell into a spreadsheet through the SpreadsheetApp interface. Cells go to
 * whichever worksheet is active, so a sheet has to be added and activated before write_table_cells
 * runs. Both exports start with new_workbook and end with finish, and an exception in between
 * skips finish.
 */
#include "exchange/table_workbook.h"

#include "common/parse.h"
#include "exchange/data_tables.h"

namespace nuv {

namespace {

// The decimals the text of the table shows, so the sheet shows them too.
int decimals_of(const std::string& text) {
    // "12.50" has five characters with the point at index 2, which gives 5 - 2 - 1 = 2 decimals;
    // "1200" has no point and gives 0.
    const auto point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

void write_cell(SpreadsheetApp& app, int row, int column, const DataCell& cell) {
    if (cell.number) app.set_cell_number(row, column, parse_double(cell.text), decimals_of(cell.text));
    else app.set_cell_text(row, column, cell.text);
}

}  // namespace

std::string header_with_unit(const std::string& header) {
    static const struct {
        const char* header;
        const char* unit;
    } kUnits[] = {{"X", "mm"},      {"Y", "mm"},        {"Dia", "mm"},       {"Area", "mm2"},
                  {"Ec", "MPa"},    {"Es", "MPa"},      {"fc", "MPa"},       {"fy", "MPa"},
                  {"P", "kN"},      {"Axial(P)", "kN"}, {"Mx", "kNm"},       {"My", "kNm"},
                  {"Moment(M)", "kNm"}, {"Moment(Mx)", "kNm"}, {"Moment(My)", "kNm"},
                  {"Curvature", "1/m"}, {"NA_depth", "mm"}};
    // The match is exact and case-sensitive; a header not listed comes back unchanged, without
    // brackets.
    for (const auto& u : kUnits)
        if (header == u.header) return header + " [" + u.unit + "]";
    return header;
}

void write_table_cells(SpreadsheetApp& app, const DataTable& table) {
    for (int c = 0; c < table.column_count(); ++c) app.set_cell_text(1, c + 1, header_with_unit(table.headers[c]));
    // Sheet rows and columns count from 1 and row 1 holds the headers, so table row 0 lands in
    // sheet row 2.
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        for (std::size_t c = 0; c < table.rows[r].size(); ++c)
            write_cell(app, static_cast<int>(r) + 2, static_cast<int>(c) + 1, table.rows[r][c]);
}

void export_all_tables(SpreadsheetApp& app, const std::function<DataTable(int)>& table_of) {
    app.new_workbook();
    for (const TableNode& node : kTableNodes)
        if (node.sheet != nullptr) app.add_worksheet(node.sheet);
    // Index 0 is never exported.
    for (int index = kTableNodeCount - 1; index >= 1; --index) {
        if (!has_table(index)) continue;
        const DataTable table = table_of(index);
        app.activate_worksheet(kTableNodes[index].sheet);
        write_table_cells(app, table);
    }
    app.finish();
}

void export_selected_table(SpreadsheetApp& app, int index, const DataTable& shown) {
    app.new_workbook();
    // An index without a table still gives a finished workbook, just with no worksheet added.
    if (has_table(index)) {
        app.add_worksheet(kTableNodes[index].sheet);
        app.activate_worksheet(kTableNodes[index].sheet);
        write_table_cells(app, shown);
    }
    app.finish();
}

}  // namespace nuv
