/*
 * Covers the way out to a DXF drawing and the way back from one to a section file. Export is
 * compared byte for byte with a golden drawing. Import starts from a drawing written by the
 * library's own writer, and the resulting section file is loaded again and compared with the model
 * that was drawn. The refusals start from one good drawing that is damaged step by step, and check
 * the status, the message and the absence of an output file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <tuple>

#include "cli/cli_runner.h"
#include "exchange/dxf_fixtures.h"
#include "exchange/dxf_writer.h"
#include "model/section_file.h"

namespace nuv::test {
namespace {

std::string golden_bytes(const std::string& name) { return read_bytes(std::filesystem::path(NUV_TEST_DATA_DIR) / name); }

TEST(CliDxfTest, ExportWritesTheGoldenDrawingWithoutMeshing) {
    const ScratchDir dir;
    const CliResult r = run_binary({"export", "default", "--format", "dxf", "-o", dir.file("col.dxf")});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    EXPECT_EQ(read_bytes(dir.file("col.dxf")), golden_bytes("dxf_default_column.dxf"));
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

// The imported section carries no loads, or with --into the loads and
// choices of that file.
TEST(CliDxfTest, ImportWritesTheDrawnSectionAsASectionFile) {
    const ScratchDir dir;
    const Model drawn = composite_with_opening();
    write_dxf_file(drawn, dir.file("in.dxf"));
    Model base;
    // Loads are counted from 1, so the first element only fills index 0 and NFORCE is 1 for two
    // elements.
    base.FORCE = {TFORCE{}, TFORCE{-500, 1, 2, "DL"}};
    base.NFORCE = 1;
    base.USE_CONC = 3;
    save_section_file(base, dir.file("base.sec"));

    const CliResult plain = run_binary({"import", dir.file("in.dxf"), "-o", dir.file("plain.sec")});
    ASSERT_EQ(plain.status, cli::kExitOk) << plain.err;
    const CliResult into = run_in_process({"import", dir.file("in.dxf"), "--into", dir.file("base.sec")});
    ASSERT_EQ(into.status, cli::kExitOk) << into.err;

    // One result comes from a file and the other from standard output, so they are read by
    // different routes but must pass the same geometry checks.
    Model a, b;
    load_section_file(a, dir.file("plain.sec"));
    std::istringstream text(into.out);
    LOAD_NUV_SEC_DATA(b, read_lines(text));
    for (const Model* m : {&a, &b}) {
        EXPECT_EQ(m->CONC_POLY.NPOINT, drawn.CONC_POLY.NPOINT);
        EXPECT_EQ(m->NREBARPOLY, drawn.NREBARPOLY);
        EXPECT_EQ(m->NSTEELSEC, 1);
        EXPECT_EQ(m->NOPENING, 1);
        EXPECT_EQ(m->NBAR, drawn.NBAR);
        // The tolerance is half a unit in the third decimal, which allows for coordinates rounded
        // to three decimals.
        EXPECT_NEAR(m->OPEN_SEC[1].PT[0].X, drawn.OPEN_SEC[1].PT[0].X, 5e-4);
    }
    EXPECT_EQ(a.NFORCE, 0);
    EXPECT_EQ(b.NFORCE, 1);
    EXPECT_EQ(b.USE_CONC, 3);
}

TEST(CliDxfTest, RefusalsWriteNothing) {
    const ScratchDir dir;
    TextLines lines = dxf_file_lines(composite_with_opening());
    write_text_file(dir.file("good.dxf"), lines);
    // Counted from the end, the last two lines are the EOF pair and the two before them close the
    // section, so the fifth from the end is the last value of the drawing. The index starts at 0,
    // hence the "+ 1" in the expected line number.
    const size_t radius = lines.size() - 5;
    lines[radius] = "12,5";
    write_text_file(dir.file("bad.dxf"), lines);
    // The bad radius is still in these lines, so the expected message also shows that truncation
    // is reported ahead of a bad number.
    lines.resize(lines.size() - 2);  // no EOF
    write_text_file(dir.file("cut.dxf"), lines);
    const std::string out = dir.file("out.sec");
    // Arguments, expected status and a fragment of the error text. Wrong options give a usage
    // error, while unreadable or missing files give an input error.
    const std::vector<std::tuple<std::vector<std::string>, int, std::string>> cases = {
        {{"import", "-o", out}, cli::kExitUsageError, "DRAWING.dxf"},
        {{"export", "default", "--format", "dxf", "--mesh", "50", "-o", out}, cli::kExitUsageError,
         "--mesh-size does not apply to --format dxf"},
        {{"import", dir.file("good.dxf"), "--scale", "2", "-o", out}, cli::kExitUsageError, "--scale"},
        {{"import", dir.file("bad.dxf"), "-o", out}, cli::kExitInputError,
         dir.file("bad.dxf") + ": Line " + std::to_string(radius + 1) + ": '12,5' is not a valid"},
        {{"import", dir.file("cut.dxf"), "-o", out}, cli::kExitInputError, "cut.dxf: The DXF file is truncated"},
        {{"import", dir.file("none.dxf"), "-o", out}, cli::kExitInputError, "Cannot open file"},
        {{"import", dir.file("good.dxf"), "--into", dir.file("none.sec"), "-o", out}, cli::kExitInputError,
         "Cannot open file"},
    };
    for (const auto& [args, status, message] : cases) {
        const CliResult r = run_in_process(args);
        EXPECT_EQ(r.status, status) << args[1] << ": " << r.err;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(out)) << args[1];
    }
}

}  // namespace
}  // namespace nuv::test
