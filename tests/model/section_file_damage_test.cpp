// Damaged and foreign section files are refused whole, naming the line;
// every file the writer makes reads back.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "builders/composite_section.h"
#include "builders/opening_section.h"
#include "builders/steel_section.h"
#include "builders/typical_section.h"
#include "common/fields.h"
#include "loads/force_table.h"
#include "model/section_file.h"

namespace nuv {
namespace {

// The first entry is the heading line; the two that follow become combinations 1 and 2.
const TextLines kLoads{"No,LoadComb,P,Mx,My", "1,DL,-1000,20,30", "2,LL,-500,-10.5,0.25"};

// The default column with two combinations: a file as the writer writes it.
TextLines column_file() {
    Model m;
    build_default_rectangle_column(m);
    LOAD_FORCE_CSV_FILE(m, kLoads, UnitSystem::KilonewtonMetre);
    return SAVE_NUV_SEC_DATA(m);
}

// Gives the 0-based index of the first line equal to the text; the callers add 1 where they need a
// line number as the messages count it. A missing line fails the test but still returns 0, a valid
// index for any file that has lines.
int line_of(const TextLines& data, const std::string& text) {
    for (size_t i = 0; i < data.size(); ++i)
        if (data[i] == text) return static_cast<int>(i);
    ADD_FAILURE() << "no line " << text;
    return 0;
}

using Damage = std::function<TextLines(TextLines)>;

// Imitates a file saved as little-endian UTF-16: the byte order mark FF FE, then a zero byte after
// each character. This holds for plain ASCII text only, which column_file is expected to give.
TextLines utf16(const TextLines& data) {
    std::string bytes = "\xFF\xFE";
    // Built from two characters, because appending a C string would stop at the zero byte and lose
    // it.
    for (const char c : join_lines(data)) bytes += std::string{c, '\0'};
    std::istringstream in(bytes);
    return read_lines(in);
}

// Each case damages a copy of one good file and gives the part of the message that must appear.
// Line numbers are worked out from the undamaged file, so they have to allow for lines that the
// damage adds or removes.
TEST(SectionFileDamageTest, DamagedAndForeignFilesAreRefusedWithTheirLine) {
    const TextLines file = column_file();
    const int rebar = line_of(file, "REBAR START") + 1;  // 1-based
    const int bar3 = line_of(file, "BAR,3,121.66667,465.00000,25.00000") + 1;
    struct Case {
        const char* what;
        Damage damage;
        std::string message;
    };
    const Case cases[] = {
        {"empty", [](TextLines) { return TextLines{}; }, "not a section file: it is empty"},
        {"blank lines", [](TextLines) { return TextLines{"", "  "}; }, "not a section file: it is empty"},
        {"prose", [](TextLines) { return TextLines{"Dear user,", "this is a letter."}; },
         "not a section file: it has no block such as GEN START or REBAR START"},
        {"random bytes", [](TextLines) { return TextLines{"\x8f\xff\x01z", "\xc3"}; },
         "not a section file: line 1 is not UTF-8 text"},
        {"UTF-16 copy", [](TextLines d) { return utf16(d); }, "not a section file: line 1 holds a NUL byte"},
        {"NUL in a key",
         [&](TextLines d) {
             // The zero byte replaces the A of BAR. The message must name the byte and not an
             // unknown key, so that check has to come first.
             d[bar3 - 1][1] = '\0';
             return d;
         },
         "not a section file: line " + std::to_string(bar3) + " holds a NUL byte"},
        {"cut inside the bars",
         [&](TextLines d) {
             // Keeps the lines up to and including bar 3, which makes bar3 the last line and the
             // one the message names.
             d.resize(static_cast<size_t>(bar3));
             return d;
         },
         "Line " + std::to_string(bar3) + ": the file ends inside the REBAR block begun on line " +
             std::to_string(rebar) + "; expected REBAR END (is the file cut short?)"},
        {"POLY END missing",
         [&](TextLines d) {
             // With POLY END gone, the line after it takes over its number, so REBARPOLY START is
             // reported there.
             d.erase(d.begin() + line_of(d, "POLY END"));
             return d;
         },
         "Line " + std::to_string(line_of(file, "POLY END") + 1) +
             ": 'REBARPOLY START' inside the POLY block begun on line 8; expected POLY END first"},
        {"misspelt key",
         [&](TextLines d) {
             d[bar3 - 1].replace(0, 3, "BRA");
             return d;
         },
         "Line " + std::to_string(bar3) +
             ": unknown key 'BRA' in the REBAR block; expected NBAR or BAR or REBAR END"},
        {"bar block twice",
         [&](TextLines d) {
             // The added block is well formed in itself, so only its being the second one can
             // cause the refusal. Its START becomes line size + 1.
             d.insert(d.end(), {"REBAR START", "NBAR,1", "BAR,1,0,0,25", "REBAR END"});
             return d;
         },
         "Line " + std::to_string(file.size() + 1) + ": a second REBAR block (the first begins on line " +
             std::to_string(rebar) + "); a section file holds one"},
        {"cut inside the loads",
         [](TextLines d) {
             // The loads are the last block and take five lines with two combinations. Without the
             // END line the file stops at line size - 1, and the block's START is at size - 4.
             d.pop_back();
             return d;
         },
         "Line " + std::to_string(file.size() - 1) +
             ": the file ends inside the CHECKLOADING block begun on line " + std::to_string(file.size() - 4) +
             "; expected CHECKLOADING END (is the file cut short?)"},
        {"decimal comma",
         [&](TextLines d) {
             // The comma in -121,5 splits one number into two fields, giving 6 where a bar has 5.
             d[bar3 - 1] = "BAR,3,-121,5,465.00000,25.00000";
             return d;
         },
         "Line " + std::to_string(bar3) + ": 6 fields where BAR has at most 5 (BAR,index,X,Y,DB); a decimal comma?"},
        {"decimal comma in a load",
         [](TextLines d) {
             // The second line from the end is FORCE 2. Its extra comma shifts the later fields by
             // one, so the name LL lands where a number is read, and that field causes the
             // refusal.
             d[d.size() - 2] = "FORCE,2,-500,-10,5,0.25,LL,";
             return d;
         },
         "Line " + std::to_string(file.size() - 1) + ": 'LL' is not a valid floating point value"},
        {"a bar line lost",
         [&](TextLines d) {
             // The loss is noticed at the END line. START is at rebar, NBAR at rebar + 1, the 11
             // remaining bars at rebar + 2 to rebar + 12, so REBAR END is at rebar + 13.
             d.erase(d.begin() + bar3 - 1);
             return d;
         },
         "Line " + std::to_string(rebar + 13) + ": no BAR 3 line, though NBAR is 12"},
        {"a bar given twice",
         [&](TextLines d) {
             // The copy goes directly below the original and becomes line bar3 + 1. Inserting an
             // element of the same vector is allowed by the standard library.
             d.insert(d.begin() + bar3, d[bar3 - 1]);
             return d;
         },
         "Line " + std::to_string(bar3 + 1) + ": BAR 3 is given twice (first on line " + std::to_string(bar3) + ")"},
        {"a vertex lost",
         [](TextLines d) {
             d.erase(d.begin() + 10);
             return d;
         },
         "no PT 1 line, though NPOINT is 8"},
        {"a line outside every block",
         [&](TextLines d) {
             // Inserting at this index puts the line just above REBAR START, between two blocks,
             // where it takes the number rebar.
             d.insert(d.begin() + rebar - 1, "NBAR,0");
             return d;
         },
         "Line " + std::to_string(rebar) + ": 'NBAR,0' stands outside every block; expected a block's START line"},
        {"an END without START",
         [&](TextLines d) {
             d.insert(d.begin() + rebar - 1, "POLY END");
             return d;
         },
         "'POLY END' ends a block that was not begun"},
        {"too few fields", [&](TextLines d) {
             d[bar3 - 1] = "BAR,3,121,465";
             return d;
         },
         "Line " + std::to_string(bar3) + ": 4 fields where BAR needs 5 (BAR,index,X,Y,DB)"},
        {"no count line",
         [&](TextLines d) {
             // As rebar counts from 1, it is also the index of the line below REBAR START, which
             // holds NBAR.
             d.erase(d.begin() + rebar);
             return d;
         },
         "the REBAR block begun on line " + std::to_string(rebar) + " has no NBAR line"},
        {"a choice given twice",
         [](TextLines d) {
             d.insert(d.begin() + 2, "USE_CONC,5");
             return d;
         },
         "Line 3: USE_CONC is given twice in the GEN block"},
    };
    for (const Case& c : cases) {
        Model m;
        // The model starts with a good section, so a refused load that had already changed
        // something would show in the comparison at the end.
        LOAD_NUV_SEC_DATA(m, file);
        const TextLines before = SAVE_NUV_SEC_DATA(m);
        try {
            // Only FileRefused is caught, so an exception of another type ends the test as a
            // failure.
            LOAD_NUV_SEC_DATA(m, c.damage(file));
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const FileRefused& e) {
            // Looks for a part of the message, since some cases leave out the line number or other
            // wording around it.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.what << ":\n  got      " << e.what() << "\n  expected " << c.message;
        }
        EXPECT_EQ(SAVE_NUV_SEC_DATA(m), before) << c.what << ": the model changed";
    }
}

TEST(SectionFileDamageTest, WhatEditorsAddIsRead) {
    TextLines file = column_file();
    // Without special handling the mark would become part of the first line and hide its block
    // start.
    file.front() = "\xEF\xBB\xBF" + file.front();  // a byte order mark
    file.insert(file.begin() + 7, "");             // a blank line between blocks
    file.push_back("");
    file.push_back("   ");
    Model m;
    LOAD_NUV_SEC_DATA(m, file);
    EXPECT_EQ(SAVE_NUV_SEC_DATA(m), column_file());
}

// A section of every builder shape, with and without load combinations and
// an edited material, on either mesher: the writer's file reads back to the
// same file, plain and checked.
TEST(SectionFileDamageTest, EveryFileTheWriterMakesReadsBack) {
    // The builders are stored first and run later, so the lambdas capture k by value; a reference
    // would outlive its loop variable.
    std::vector<std::function<void(Model&)>> builds;
    for (int k = 0; k < kTypicalShapeCount; ++k)
        builds.push_back([k](Model& m) { build_typical_section(m, typical_section_defaults(k)); });
    for (int k = 0; k < kSteelShapeCount; ++k)
        builds.push_back([k](Model& m) { build_steel_section(m, steel_section_defaults(k)); });
    for (int k = 0; k < kCompositeTypeCount; ++k)
        builds.push_back([k](Model& m) { build_composite_section(m, composite_section_defaults(k)); });
    for (int k = 0; k < kOpeningShapeCount; ++k)
        builds.push_back([k](Model& m) {
            build_default_rectangle_column(m);
            build_opening(m, opening_defaults(k));
        });
    builds.push_back([](Model&) {});  // an empty section
    int files = 0;
    for (const auto& build : builds)
        for (const bool extras : {false, true}) {
            Model m;
            build(m);
            if (extras) {
                LOAD_FORCE_CSV_FILE(m, kLoads, UnitSystem::NewtonMillimetre);
                m.CONC_MAT[2].EPS_CU = 0.0041;
                m.STEEL_MAT[1].NAME = "S460 Grüne";
                // The comma is also the field separator of the file, so this text tests that the
                // value comes back whole.
                m.MESH_SIZE_TEXT = "37,5";  // typed with a decimal comma
                m.MESHER = Mesher::kConforming;
                // files stands at 2, 6, 10 and so on when the extras are set, so the second build
                // gets hoops, then each third one after it, and the others get spirals.
                m.TRANSVERSE = {files % 3 == 0 ? TransverseKind::kHoops : TransverseKind::kSpirals, 12.0, 87.5, 455.0,
                                2, 5};
                if (m.TRANSVERSE.kind == TransverseKind::kSpirals) m.TRANSVERSE.NX = m.TRANSVERSE.NY = 0;
            }
            // A checked file's load fractions are read past.
            const std::vector<double> fractions(static_cast<size_t>(m.NFORCE) + 1, 1.25);
            for (const bool checked : {false, true}) {
                // The checked file carries a load fraction for each combination, with slot 0
                // unused; the plain one gets none.
                const TextLines written = SAVE_NUV_SEC_DATA(m, checked, checked ? &fractions : nullptr);
                Model back;
                ASSERT_NO_THROW(LOAD_NUV_SEC_DATA(back, written)) << written.size() << " lines, file " << files;
                // Both sides are written without fractions, because reading drops them and the
                // model has none to give back.
                EXPECT_EQ(SAVE_NUV_SEC_DATA(back, checked), SAVE_NUV_SEC_DATA(m, checked)) << "file " << files;
                // Compared directly, because a text that the writer itself spoils could look the
                // same in both files.
                EXPECT_EQ(back.MESH_SIZE_TEXT, m.MESH_SIZE_TEXT);
                ++files;
            }
        }
    // Each build is written four times, with and without extras, plain and checked; the final 1 is
    // the empty section.
    EXPECT_EQ(files, 4 * (kTypicalShapeCount + kSteelShapeCount + kCompositeTypeCount + kOpeningShapeCount + 1));
}

}  // namespace
}  // namespace nuv
