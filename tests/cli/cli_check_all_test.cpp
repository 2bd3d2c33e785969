/*
 * Checks that check-all gives one row per section, equal to what the single check command reports
 * for it. The sections are built and given their load combinations by earlier commands, so those
 * runs must come first. critical_value() picks the expected fields out of a single check's text,
 * and without_time() cuts the rows before the time, the one column that cannot be compared. A
 * broken section must become a row of its own, and the number of workers must not change the rows.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/cli_runner.h"

namespace nuv::test {
namespace {

// Splits at the newline only, so the carriage return of a CRLF file stays at the end of each line.
// A final newline does not add an empty line.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The value after a caption of the check's "Critical Load Comb" group.
std::string critical_value(const std::string& out, const std::string& caption) {
    // The newline in front ties the caption to the start of a line. The value runs from the first
    // character that is not a blank to the line end, and a missing caption gives an empty string.
    const size_t at = out.find("\n" + caption);
    if (at == std::string::npos) return "";
    const size_t start = out.find_first_not_of(' ', at + 1 + caption.size());
    return out.substr(start, out.find('\n', start) - start);
}

// Up to the time column, which differs from run to run.
std::string without_time(const std::string& row) {
    size_t cut = 0;
    // Each pass moves past one more comma, so after six the first six columns remain with their
    // closing comma. The row must have at least six commas, and a comma inside a path would shift
    // the cut.
    for (int commas = 0; commas < 6; ++commas) cut = row.find(',', cut) + 1;
    return row.substr(0, cut);
}

TEST(CliCheckAllTest, RowsMatchSingleChecksInInputOrderAndAFailureIsARow) {
    const ScratchDir dir;
    std::vector<std::string> sections;
    for (int i = 0; i < 20; ++i) {
        const std::string path = dir.file("s" + std::to_string(i) + ".sec");
        // Widths run from 400 to 875 and diameters cycle through 16, 20, 24 and 28, so i = 6 gives
        // B=550 and phi1=24. Different sections make a row in the wrong place show up.
        const std::string width = "B=" + std::to_string(400 + 25 * i), bar = "phi1=" + std::to_string(16 + i % 4 * 4);
        ASSERT_EQ(run_in_process({"build", "typical", width, bar, "-o", path}).status, cli::kExitOk);
        sections.push_back(path);
    }
    // Each section keeps its own combinations.
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(run_in_process({"check", sections[i], "sample", "--save-into", sections[i]}).status, cli::kExitOk);
    std::ofstream(dir.file("broken.sec")) << "GEN START\nUSE_CONC,x\nGEN END\n";
    // Not in name order: the rows follow the order given.
    std::vector<std::string> given(sections.rbegin(), sections.rend());
    // Puts the broken section eighth, so the rows after it show that a failure does not stop the
    // run.
    given.insert(given.begin() + 7, dir.file("broken.sec"));

    std::vector<std::string> args{"check-all"};
    args.insert(args.end(), given.begin(), given.end());
    args.insert(args.end(), {"--jobs", "2", "-o", dir.file("summary.csv")});
    const CliResult all = run_binary(args);
    // One failed section sets the status of the whole run, although the other rows are complete.
    EXPECT_EQ(all.status, cli::kExitInputError) << all.err;
    const std::vector<std::string> rows = lines_of(read_bytes(dir.file("summary.csv")));
    ASSERT_EQ(rows.size(), given.size() + 1);
    EXPECT_EQ(rows[0], "Section,Combinations,Critical Comb,Comb Name,Load Fraction,Converged,Time(s),Error\r");

    for (size_t i = 0; i < given.size(); ++i) {
        const std::string& row = rows[i + 1];
        if (given[i] == dir.file("broken.sec")) {
            // Six commas after the path mean that the five result columns are empty; the time
            // column is left open.
            EXPECT_EQ(row.rfind(given[i] + ",,,,,,", 0), 0u) << row;
            EXPECT_NE(row.find("broken.sec: Line 2: 'x' is not a valid integer"), std::string::npos) << row;
            continue;
        }
        const CliResult single = run_in_process({"check", given[i]});
        ASSERT_EQ(single.status, cli::kExitOk) << single.err;
        const std::string expected = given[i] + ",42," + critical_value(single.out, "Critical Load Comb") + "," +
                                     critical_value(single.out, "Comb Name") + "," +
                                     critical_value(single.out, "Min Load Fraction") + ",yes,";
        EXPECT_EQ(without_time(row), expected) << i;
        EXPECT_EQ(row.back(), '\r');
        // The last character is the carriage return, so a comma right before it means an empty
        // error column.
        EXPECT_EQ(row[row.size() - 2], ',') << "no error";
    }
}

TEST(CliCheckAllTest, OneWorkerAndManyGiveTheSameRows) {
    const ScratchDir dir;
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(run_in_process({"build", "typical", "H=" + std::to_string(600 + 100 * i), "-o",
                                  dir.file("c" + std::to_string(i) + ".sec")})
                      .status,
                  cli::kExitOk);
    const auto rows = [&](const std::string& jobs) {
        // Passes the scratch directory instead of single files, so the command has to find the
        // four sections itself.
        const CliResult r = run_in_process({"check-all", dir.file(""), "--loads", "sample", "--jobs", jobs});
        EXPECT_EQ(r.status, cli::kExitOk) << r.err;
        std::vector<std::string> kept;
        for (const std::string& row : lines_of(r.out)) kept.push_back(without_time(row));
        return kept;
    };
    const std::vector<std::string> one = rows("1");
    // A header and one row for each of the four sections.
    ASSERT_EQ(one.size(), 5u);
    EXPECT_EQ(one[1].rfind(dir.file("c0.sec") + ",42,", 0), 0u) << one[1];
    EXPECT_EQ(rows("4"), one);

    EXPECT_EQ(run_in_process({"check-all", dir.file(""), "--jobs", "0"}).status, cli::kExitUsageError);
    EXPECT_EQ(run_in_process({"check-all"}).status, cli::kExitUsageError);
}

}  // namespace
}  // namespace nuv::test
