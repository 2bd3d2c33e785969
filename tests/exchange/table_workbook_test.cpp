/*
 * Drives the table export with small hand-made tables and checks the workbook that results. The
 * first tests write to MemorySpreadsheet, whose sheets and cells can be read back directly; the
 * last writes a real file through XlsxSpreadsheet. Both take the same calls in the same order:
 * new_workbook, then sheets and cells, then finish, after which the in-memory one accepts no more
 * cells.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "cli/cli_runner.h"
#include "common/text_file.h"
#include "exchange/data_tables.h"
#include "exchange/table_workbook.h"
#include "exchange/xlsx_spreadsheet.h"

namespace nuv::test {
namespace {

// Each cell is a text with a flag that says whether it is exported as a number. NAN carries false,
// so it must arrive as text, while -2.500 must arrive as the number -2.5.
DataTable small_table(const std::string& caption) {
    return DataTable{caption, {"NUM", "Name", "X"}, {{{"1", true}, {"C20", false}, {"-2.500", true}},
                                                     {{"2", true}, {"C25", false}, {"NAN", false}}}};
}

TEST(TableWorkbookTest, AllTablesOneSheetEachFilledFromTheLastIndex) {
    MemorySpreadsheet app;
    std::vector<int> shown;
    export_all_tables(app, [&](int index) {
        shown.push_back(index);
        return small_table(kTableNodes[index].caption);
    });
    // Two results are checked apart: the order in which the tables are asked for, and below it the
    // order of the sheets. Indexes 7 and 12 are not asked for.
    EXPECT_EQ(shown, (std::vector<int>{18, 17, 16, 15, 14, 13, 11, 10, 9, 8, 6, 5, 4, 3, 2, 1}));
    ASSERT_EQ(app.sheets().size(), 16u);
    EXPECT_EQ(app.sheets().front().name, "M_Phi_Failure_Values");
    EXPECT_EQ(app.sheets().back().name, "Concrete_Section");
    EXPECT_TRUE(app.finished());

    const Worksheet& sheet = *app.sheet("Cover Line");
    EXPECT_EQ(sheet.cells.at({1, 2}).text, "Name");
    EXPECT_TRUE(sheet.cells.at({2, 1}).is_number);
    EXPECT_EQ(sheet.cells.at({2, 3}).number, -2.5);
    EXPECT_EQ(sheet.cells.at({2, 2}).text, "C20");
    EXPECT_FALSE(sheet.cells.at({3, 3}).is_number);
    EXPECT_EQ(sheet.cells.at({3, 3}).text, "NAN");
    // Cells are keyed by row and column from 1, with the headings in row 1: three columns by three
    // rows give 9 and nothing else is written.
    EXPECT_EQ(sheet.cells.size(), 9u);
}

TEST(TableWorkbookTest, SelectedTableAndGroups) {
    MemorySpreadsheet cover;
    export_selected_table(cover, 10, small_table("ConcCover"));
    ASSERT_EQ(cover.sheets().size(), 1u);
    EXPECT_EQ(cover.sheets()[0].name, "Cover_Material");
    EXPECT_EQ(cover.sheets()[0].cells.at({1, 1}).text, "NUM");

    MemorySpreadsheet group;
    // Index 7 is a group without a table of its own, so the workbook is made and finished but gets
    // no sheet.
    export_selected_table(group, 7, cleared_table());
    EXPECT_TRUE(group.sheets().empty());
    EXPECT_TRUE(group.finished());
}

// The in-memory workbook refuses what a spreadsheet refuses.
TEST(TableWorkbookTest, MemorySpreadsheetIsStrict) {
    MemorySpreadsheet app;
    EXPECT_THROW(app.add_worksheet("A"), std::logic_error);
    app.new_workbook();
    EXPECT_THROW(app.set_cell_text(1, 1, "x"), std::logic_error);
    app.add_worksheet("Loading");
    // In turn: an empty name, a forbidden colon, forbidden brackets, a name that differs from
    // Loading only in case, and one of 32 characters, one more than a sheet name may have.
    for (const char* name : {"", "a:b", "[x]", "loading", "a234567890123456789012345678901X"})
        EXPECT_THROW(app.add_worksheet(name), SpreadsheetError) << name;
    EXPECT_THROW(app.activate_worksheet("Nope"), SpreadsheetError);
    EXPECT_THROW(app.set_cell_text(0, 1, "x"), SpreadsheetError);
    EXPECT_THROW(app.set_cell_text(kWorksheetRows + 1, 1, "x"), SpreadsheetError);
    EXPECT_THROW(app.set_cell_number(1, 1, std::numeric_limits<double>::infinity()), SpreadsheetError);
    app.add_worksheet("Second");  // before the active one
    EXPECT_EQ(app.sheets()[0].name, "Second");
    app.finish();
    EXPECT_THROW(app.set_cell_text(1, 1, "x"), std::logic_error);
}

// The file appears only when the workbook is finished; a table that fails
// half-way leaves the user's file as it was and shows nothing.
TEST(TableWorkbookTest, XlsxFileIsAllOrNothing) {
    const ScratchDir dir;
    const std::string path = dir.file("tables.xlsx");
    std::ofstream(path) << "old";
    std::vector<std::string> shown;
    const auto show = [&](const std::string& p) { shown.push_back(p); };
    {
        // The inner scope destroys the spreadsheet before the file is read, so the check also
        // covers what its destructor does.
        XlsxSpreadsheet app(path, show);
        EXPECT_THROW(export_all_tables(app,
                                       [](int index) -> DataTable {
                                           // Tables come from index 18 down, so five have been
                                           // delivered when 13 fails.
                                           if (index == 13) throw std::runtime_error("run failed");
                                           return small_table("t");
                                       }),
                     std::runtime_error);
    }
    EXPECT_EQ(read_bytes(path), "old");
    EXPECT_TRUE(shown.empty());

    XlsxSpreadsheet app(path, show);
    export_selected_table(app, 10, small_table("ConcCover"));
    EXPECT_EQ(shown, std::vector<std::string>{path});
    EXPECT_EQ(read_bytes(path).substr(0, 2), "PK");  // a zip package

    // The missing folder matters only at finish: the constructor and new_workbook must pass, and
    // the failed finish must not call show, so the count stays at 1.
    XlsxSpreadsheet missing(dir.file("no/such/folder/t.xlsx"), show);
    missing.new_workbook();
    EXPECT_THROW(missing.finish(), FileError);
    EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
}  // namespace nuv::test
