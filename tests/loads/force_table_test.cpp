/*
 * Checks the load CSV reader and writer against the built-in sample, short hand-written files and
 * files in the temporary directory. Most tests load lines into a fresh model and then look at
 * NFORCE and FORCE, where combinations start at index 1 and element 0 is a spare, so FORCE holds
 * NFORCE + 1 elements. The unit argument sets the scale: from N and N·mm, forces are divided by
 * 1,000 and moments by 1,000,000 to reach the stored kN and kN·m. Where a file must replace or
 * spare earlier loads, the test first loads a known combination.
 */
#include "loads/force_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/fields.h"
#include "common/format.h"
#include "loads/sample_load_file.h"

namespace nuv {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps each \r\n as it is on disk, which the byte comparisons rely on. A file that
// cannot be opened gives an empty string rather than an error.
std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Five columns and no closing comma; the refusal cases count their fields against this.
const std::string kHeader = "No,LoadComb,P,Mx,My";

TextLines sample_lines() {
    std::istringstream in{std::string(COLFORCE())};
    return read_lines(in);
}

TEST(SampleLoadFileTest, WritesTheStoredTextByteForByte) {
    const std::string expected = read_bytes(fs::path(NUV_TEST_DATA_DIR) / "colforce_sample.csv");
    // Stops the test early if the stored file is missing, which reads as empty, or has changed
    // length, for instance through converted line ends.
    ASSERT_EQ(expected.size(), 1655u);
    EXPECT_EQ(COLFORCE(), expected);

    const fs::path path = fs::temp_directory_path() / "nuv_sample_load_file.csv";
    // Writes the sample to the given path, despite its name; the bytes read back must match the
    // stored file.
    LOAD_SAMPLE_FILE(path.string());
    EXPECT_EQ(read_bytes(path), expected);
    fs::remove(path);
}

TEST(ForceTableTest, ImportsTheSampleInNewtonMillimetres) {
    Model m;
    LOAD_FORCE_CSV_FILE(m, sample_lines(), UnitSystem::NewtonMillimetre);
    ASSERT_EQ(m.NFORCE, 42);
    ASSERT_EQ(m.FORCE.size(), 43u);
    EXPECT_EQ(m.FORCE[1].COMB_NAME, "DCON1");
    EXPECT_DOUBLE_EQ(m.FORCE[1].P, -2487.03875);
    EXPECT_EQ(m.FORCE[1].MX, 0.0);
    EXPECT_DOUBLE_EQ(m.FORCE[2].MX, -42.13646765);
    EXPECT_DOUBLE_EQ(m.FORCE[2].MY, 42.13646766);
    EXPECT_EQ(m.FORCE[42].COMB_NAME, "DCON14");
    EXPECT_DOUBLE_EQ(m.FORCE[42].MX, 370.9973159);
    // The export shows MX in the "Mx" column, the grid labels it "Myy".
    const TextLines out = SAVE_FORCE_CSV_FILE(m, std::nullopt);
    // Three decimals are written, so -2487.03875 becomes -2487.039. The last number is the load
    // fraction, 0.000 when no check result is passed, and the line ends with a comma.
    EXPECT_EQ(out[1], "1,DCON1,-2487.039,0.000,0.000,0.000,");
    EXPECT_EQ(out[2], "2,DCON1,-2435.501,-42.136,42.136,0.000,");
}

TEST(ForceTableTest, ImportsInKilonewtonMetresAsWritten) {
    Model m;
    LOAD_FORCE_CSV_FILE(m, sample_lines(), UnitSystem::KilonewtonMetre);
    // The same sample number that gave -2487.03875 from newtons is now stored unscaled, so it is
    // 1,000 times larger.
    EXPECT_DOUBLE_EQ(m.FORCE[1].P, -2487038.75);
    EXPECT_DOUBLE_EQ(m.FORCE[3].MY, 84272935.3);
    EXPECT_EQ(SAVE_FORCE_CSV_FILE(m, std::nullopt)[1], "1,DCON1,-2487038.750,0.000,0.000,0.000,");
}

TEST(ForceTableTest, ExportThenImportInKilonewtonMetresKeepsTheLoads) {
    Model m;
    LOAD_FORCE_CSV_FILE(m, sample_lines(), UnitSystem::NewtonMillimetre);
    MemberCheckOutcome check;
    // One fraction for each of the 42 combinations plus the spare element 0, matching FORCE.
    check.LOAD_FRACTION.assign(43, 1.5);
    const fs::path path = fs::temp_directory_path() / "nuv_force_export.csv";
    export_force_csv_file(m, check, path.string());
    const std::string text = read_bytes(path);
    // The header is 34 characters and \r\n makes 36, so this also pins the line ending.
    EXPECT_EQ(text.substr(0, 36), "No,LoadComb,P,Mx,My,Load_Fraction,\r\n");
    EXPECT_NE(text.find("1,DCON1,-2487.039,0.000,0.000,1.500,\r\n"), std::string::npos);

    Model back;
    // The export is in kN and kN·m, so it must be read back in those units. Its load fraction
    // column is a sixth field, which the import accepts and ignores.
    import_force_csv_file(back, path.string(), UnitSystem::KilonewtonMetre);
    fs::remove(path);
    ASSERT_EQ(back.NFORCE, 42);
    for (int i = 1; i <= 42; ++i) {
        EXPECT_EQ(back.FORCE[i].COMB_NAME, m.FORCE[i].COMB_NAME);
        // Half a unit of the third decimal, the most that rounding on export can move a value:
        // -2487.03875 comes back as -2487.039, which is 0.00025 off.
        EXPECT_NEAR(back.FORCE[i].P, m.FORCE[i].P, 0.0005);
        EXPECT_NEAR(back.FORCE[i].MX, m.FORCE[i].MX, 0.0005);
        EXPECT_NEAR(back.FORCE[i].MY, m.FORCE[i].MY, 0.0005);
    }
}

TEST(ForceTableTest, HeaderOnlyAndEmptyFilesGiveNoCombinations) {
    for (const TextLines& lines : {TextLines{"no.,Load,P,M2,M3"}, TextLines{}}) {
        Model m;
        // Puts one combination in first, so the zero below shows that the second load cleared it
        // and not that the model began empty.
        LOAD_FORCE_CSV_FILE(m, {kHeader, "1,A,1,2,3"}, UnitSystem::KilonewtonMetre);
        LOAD_FORCE_CSV_FILE(m, lines, UnitSystem::KilonewtonMetre);
        EXPECT_EQ(m.NFORCE, 0);
        EXPECT_EQ(m.FORCE.size(), 1u);
        EXPECT_EQ(SAVE_FORCE_CSV_FILE(m, std::nullopt), TextLines{kForceCsvHeader});
    }
}

TEST(ForceTableTest, TrailingBlankLinesAreIgnored) {
    Model m;
    // Blank lines, with or without spaces and tabs, are dropped only at the end of the file. One
    // between two combinations is refused, as a case further down shows.
    LOAD_FORCE_CSV_FILE(m, {kHeader, "1,A,1,2,3", "", " \t", ""}, UnitSystem::KilonewtonMetre);
    EXPECT_EQ(m.NFORCE, 1);
    LOAD_FORCE_CSV_FILE(m, {kHeader, ""}, UnitSystem::KilonewtonMetre);
    EXPECT_EQ(m.NFORCE, 0);
}

TEST(ForceTableTest, AValueThatIsNotFiniteIsNeverWritten) {
    Model m;
    LOAD_FORCE_CSV_FILE(m, {kHeader, "1,A,1,2,3"}, UnitSystem::KilonewtonMetre);
    MemberCheckOutcome check;
    // Element 0 is the spare, so the NaN belongs to the only combination and would have to be
    // written.
    check.LOAD_FRACTION = {0.0, NAN};
    EXPECT_THROW(SAVE_FORCE_CSV_FILE(m, check), NonFiniteValue);
}

TEST(ForceTableTest, TrimsNamesAndIgnoresFieldsPastTheFifth) {
    Model m;
    // Both lines have seven fields, so the column counts agree. The first field need not be a
    // number, the space inside "ULS 1" survives the trimming, and the fifth column goes to MY even
    // when it is headed M3.
    LOAD_FORCE_CSV_FILE(m, {"No.,Load, P (kN) ,Myy[kNm],M3,Remark,Load_Fraction", "x,  ULS 1 ,10, 20 ,30,extra,more"},
                        UnitSystem::KilonewtonMetre);
    EXPECT_EQ(m.FORCE[1].COMB_NAME, "ULS 1");
    EXPECT_EQ(m.FORCE[1].MY, 30.0);
}

TEST(ForceTableTest, RefusesABadFileAndLeavesTheCombinationsAlone) {
    // `message` is only the beginning of the expected error text; whatever follows it is not
    // compared.
    struct Case {
        TextLines lines;
        std::string message;
    };
    // "2,B,1,2,3" has 5 fields and 46 more commas make 51, one over the limit.
    const std::string many_commas(46, ',');
    const Case cases[] = {
        {{kHeader, "1,A,1,2,3", "2,B,abc,0,0"}, "Line 3: 'abc' is not a valid floating point value"},
        {{kHeader, "1,A,1,2,3", "2,B,-10,0"}, "Line 3: 4 fields where a load combination needs 5"},
        {{kHeader, "1,A,1,2,3", "", "3,C,1,2,3"}, "Line 3: 1 field where a load combination needs 5"},
        {{kHeader, "2,B,1,2,3" + many_commas}, "Line 2: more than 50 fields"},
        // A decimal comma shifts the columns: one field more than line 1.
        {{kHeader, "1,A,-2000000,1,5,2000000"}, "Line 2: 6 fields where line 1 has 5 (a decimal comma?)"},
        // This program's export ends every line with a comma; a line cut
        // inside its last number has one field less.
        {{"No,LoadComb,P,Mx,My,Load_Fraction,", "1,A,-2487.039,0.000,0.000,0.000,", "2,B,-2435.501,-42.136,42.136,0.0"},
         "Line 3: 6 fields where line 1 has 7 (is the line cut short?)"},
        {{"Load combinations of column C1", "1,A,1,2,3"}, "Line 1: line 1 is not a header: it has 1 column"},
        {{"No,Name,Axial,Mxx,Myy", "1,A,1,2,3"},
         "Line 1: line 1 is not a header: column 4 is 'Mxx' where a load file has Mx, Myy, M2 or M22"},
        {{"no.,Load,Q,M2,M3", "1,A,1,2,3"}, "Line 1: line 1 is not a header: column 3 is 'Q'"},
        {{std::string("No,Load\0,P,M2,M3", 16), "1,A,1,2,3"}, "Line 1: not a load file: line 1 holds a NUL byte"},
        // A name in a legacy encoding before it does not let a NUL through.
        {{kHeader, "1,A\xb9,1,2,3", std::string("2,B\0,1,2,3", 11)}, "Line 3: not a load file: line 3 holds a NUL byte"},
    };
    for (const Case& c : cases) {
        Model m;
        // The earlier combination must survive the refusal, which proves that nothing is stored
        // before the whole file has been accepted.
        LOAD_FORCE_CSV_FILE(m, {kHeader, "1,OLD,5,6,7"}, UnitSystem::KilonewtonMetre);
        try {
            LOAD_FORCE_CSV_FILE(m, c.lines, UnitSystem::NewtonMillimetre);
            // Reached only if the bad file was taken. An exception that is not a LineError passes
            // the handler and fails the test too.
            ADD_FAILURE() << "accepted " << c.lines.back();
        } catch (const LineError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message);
        }
        // An assertion rather than an expectation, so that FORCE[1] is not read if the
        // combinations were lost.
        ASSERT_EQ(m.NFORCE, 1);
        EXPECT_EQ(m.FORCE[1].COMB_NAME, "OLD");
    }
    // A line of exactly 50 fields is fine.
    Model m;
    // The header needs the 45 extra commas as well, or the two lines would differ in field count
    // and be refused for that.
    LOAD_FORCE_CSV_FILE(m, {kHeader + std::string(45, ','), "2,B,1,2,3" + std::string(45, ',')},
                        UnitSystem::KilonewtonMetre);
    EXPECT_EQ(m.NFORCE, 1);
}

TEST(ForceTableTest, AFileWithoutHeaderIsReadWholeAndSaysSo) {
    Model m;
    // The returned notes tell the user about something unusual in a file that was still accepted.
    // Treating the first line as a header here would silently lose the DL combination.
    const std::vector<std::string> notes =
        LOAD_FORCE_CSV_FILE(m, {"1,DL,-1000,20,30", "2,LL,-500,-10,5"}, UnitSystem::KilonewtonMetre);
    ASSERT_EQ(m.NFORCE, 2);
    EXPECT_EQ(m.FORCE[1].COMB_NAME, "DL");
    EXPECT_EQ(m.FORCE[2].MY, 5.0);
    EXPECT_EQ(notes, std::vector<std::string>{"line 1 holds numbers, not column names; it is read as the first combination"});
    // A file with a proper header gives no note, so callers can take an empty result as nothing to
    // report.
    EXPECT_TRUE(LOAD_FORCE_CSV_FILE(m, sample_lines(), UnitSystem::NewtonMillimetre).empty());
}

TEST(ForceTableTest, ANameInAnotherCodePageIsKeptAsUtf8) {
    Model m;
    // The first three bytes are a UTF-8 byte order mark, which must not count as part of the first
    // column name. The lone byte FC is not valid UTF-8; it is read as a single-byte ü and stored
    // as C3 BC. The n after it ends the hex escape, which a letter from a to f would have
    // extended.
    LOAD_FORCE_CSV_FILE(m, {"\xEF\xBB\xBF" + kHeader, "1,Gr\xFCn,1,2,3"}, UnitSystem::KilonewtonMetre);
    EXPECT_EQ(m.FORCE[1].COMB_NAME, "Gr\xC3\xBCn");
}

}  // namespace
}  // namespace nuv
