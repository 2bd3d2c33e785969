/*
 * Checks that a recovery file carries a section and the path of the file it came from, and that
 * bad input is refused on reading and on writing. Each test works in its own temporary directory,
 * made in SetUp and removed with its contents in TearDown.
 */
#include "model/recovery_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "model/polygon_fixtures.h"
#include "model/rebar_tools.h"
#include "model/section_file.h"

namespace nuv {
namespace {

class RecoveryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the directory name, so tests of this suite running at the
        // same time do not share files.
        dir_ = std::filesystem::temp_directory_path() /
               ("nuv_recovery_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string file(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

TEST_F(RecoveryFileTest, GivesBackTheSectionExactlyAndItsFileName) {
    Model m;
    m.CONC_POLY = test::polygon({{-300.1234567, -400}, {300, -400}, {300, 400}});
    // Thirds have no finite decimal form, so they test how many digits survive the trip.
    ADD_SINGLE_REBAR(m, 1.0 / 3.0, 2.0 / 3.0, 20);
    m.STEEL_MAT[2].FY = 461.0000001;
    const std::string original = "/home/eng/a, b/col.sec";  // a comma in the name
    write_recovery_file(file("recovery.sec"), m, original);

    const Recovery recovery = read_recovery_file(file("recovery.sec"));
    EXPECT_EQ(recovery.original_path, original);
    Model restored;
    LOAD_NUV_SEC_DATA(restored, recovery.section);
    EXPECT_EQ(SAVE_NUV_SEC_DATA(restored, true), SAVE_NUV_SEC_DATA(m, true));
}

TEST_F(RecoveryFileTest, RefusesAnotherFileAndAnUnwritableModel) {
    // A valid section file is still no recovery file, and is refused with the same error type as a
    // missing one.
    write_text_file(file("plain.sec"), SAVE_NUV_SEC_DATA(Model{}));
    EXPECT_THROW(read_recovery_file(file("plain.sec")), FileError);
    EXPECT_THROW(read_recovery_file(file("missing.sec")), FileError);

    write_recovery_file(file("kept.sec"), Model{}, "");
    Model bad;
    ADD_SINGLE_REBAR(bad, std::nan(""), 0, 20);
    // A good copy already lies at this path, so the next check can tell whether the failed write
    // harmed it.
    EXPECT_THROW(write_recovery_file(file("kept.sec"), bad, ""), UserError);
    EXPECT_EQ(read_recovery_file(file("kept.sec")).section, SAVE_NUV_SEC_DATA(Model{}, true));  // untouched
}

}  // namespace
}  // namespace nuv
