/*
 * Checks the optional block that holds a steel grade's own hardening values. The tests save a
 * default column without such values, put a hardening block behind the steel table with
 * inserted_after, and compare that with what the writer gives or feed it to the reader. A grade
 * without a HARDENING line has no values of its own and uses the defaults. Refused blocks must
 * name the right line and leave the model alone, and an edit must count as a change to the
 * section.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "builders/typical_section.h"
#include "common/fields.h"
#include "model/section_file.h"
#include "model/section_lines.h"
#include "model/section_state.h"

namespace nuv {
namespace {

TEST(SteelHardeningFileTest, OnlyAGradesOwnValuesAreWrittenAndAFileWithoutThemReadsAsTheDefaults) {
    Model m;
    build_default_rectangle_column(m);
    const TextLines plain = SAVE_NUV_SEC_DATA(m);
    m.STEEL_MAT[2].HARDENING = SteelHardening{0.02, 0.2, 1.25};
    // What decides is whether the grade has a value, not whether it differs from a default, so
    // grade 4 gets its line too.
    m.STEEL_MAT[4].HARDENING = kBarHardening;  // the bar values, but the grade's own
    const TextLines data = SAVE_NUV_SEC_DATA(m);
    EXPECT_EQ(data, test::inserted_after(plain, "STEEL MAT END",
                                         {"STEEL HARDENING START", "HARDENING,2,0.02000,0.20000,1.25000",
                                          "HARDENING,4,0.00800,0.10000,1.35000", "STEEL HARDENING END"}));

    Model back;
    LOAD_NUV_SEC_DATA(back, data);
    EXPECT_EQ(back.STEEL_MAT[2].HARDENING, m.STEEL_MAT[2].HARDENING);
    EXPECT_EQ(back.STEEL_MAT[4].HARDENING, kBarHardening);
    EXPECT_FALSE(back.STEEL_MAT[1].HARDENING);
    // An older file opened over it: every grade back on the defaults, and
    // it saves as it was.
    open_section_lines(back, plain);
    for (int k = 1; k <= back.NSTEELMAT; ++k) EXPECT_FALSE(back.STEEL_MAT[k].HARDENING) << k;
    EXPECT_EQ(SAVE_NUV_SEC_DATA(back), plain);
}

TEST(SteelHardeningFileTest, ImpossibleValuesRefuseTheFileAndLeaveTheModel) {
    // Each row holds the data lines only and a part of the message. The limits are strict where
    // the text says above or below: 0.02 against 0.02 is refused. In the 1,35 row the decimal
    // comma splits the number, which gives six fields.
    const struct {
        TextLines lines;
        std::string message;
    } cases[] = {
        {{"HARDENING,1,0,0.1,1.35"}, "HARDENING 1 (STEEL1): the hardening strain eps_sh must be a positive number"},
        {{"HARDENING,1,0.02,0.02,1.35"}, "the ultimate strain eps_su must be above the hardening strain eps_sh"},
        {{"HARDENING,1,0.008,0.1,0.9"}, "fsu/fy must be at least 1"},
        // STEEL1: 500 / 200000 = 0.0025.
        {{"HARDENING,1,0.002,0.1,1.35"}, "the yield strain fy/Es 0.002500 must lie below the hardening strain eps_sh"},
        {{"HARDENING,6,0.008,0.1,1.35"}, "HARDENING 6 is outside 1..5"},
        {{"HARDENING,1,0.008,0.1,1,35"}, "6 fields where HARDENING has at most 5"},
        {{"HARDENING,1,0.008,abc,1.35"}, "'abc' is not a valid floating point value"},
        {{"HARDENING,2,0.01,0.1,1.3", "HARDENING,2,0.01,0.1,1.3"}, "HARDENING 2 is given twice"},
    };
    Model base;
    build_default_rectangle_column(base);
    const TextLines plain = SAVE_NUV_SEC_DATA(base);
    // The block's last data line.
    const auto last = [&](const TextLines& lines) {
        const auto end = std::find(plain.begin(), plain.end(), "STEEL MAT END");
        // With STEEL MAT END at index e counted from 0, its line number is e + 1, the START tag is
        // e + 2 and the data lines begin at e + 3. One data line gives e + 3, and the repeated
        // grade gives e + 4.
        return static_cast<int>(end - plain.begin() + 2 + lines.size());
    };
    for (const auto& c : cases) {
        TextLines block = c.lines;
        block.insert(block.begin(), "STEEL HARDENING START");
        block.push_back("STEEL HARDENING END");
        Model m = base;
        // The model gets a value that the plain lines do not hold, so a refused file that cleared
        // or replaced it would show.
        m.STEEL_MAT[1].HARDENING = kShapeHardening;
        try {
            LOAD_NUV_SEC_DATA(m, test::inserted_after(plain, "STEEL MAT END", block));
            ADD_FAILURE() << "read " << c.message;
        } catch (const LineError& e) {
            // Only a part is searched for, because the full text also carries the line number,
            // which is checked on its own.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_EQ(e.line_number(), last(c.lines)) << c.message;
        }
        EXPECT_EQ(m.STEEL_MAT[1].HARDENING, kShapeHardening) << "the refused file changed the model: " << c.message;
    }
}

TEST(SteelHardeningFileTest, AnEditOfAGradesHardeningIsAnUnsavedChange) {
    Model m;
    build_default_rectangle_column(m);
    const SectionState before = capture_section(m);
    m.STEEL_MAT[3].HARDENING = kShapeHardening;
    EXPECT_FALSE(same_section(m, before));
}

}  // namespace
}  // namespace nuv
