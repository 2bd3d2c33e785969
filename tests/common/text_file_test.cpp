/*
 * Checks how text is split into lines on reading, how it is joined on writing, and what happens on
 * disk around both. Reading accepts CR LF, LF and a lone CR, even mixed in one text, while writing
 * uses CR LF throughout. The disk tests work in folders of their own under the system's temporary
 * folder.
 */
#include "common/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace nuv {
namespace {

TEST(TextFileTest, ReadsEveryLineEnding) {
    std::istringstream in("a\r\nb\nc\rd\r\n\r\ne");
    EXPECT_EQ(read_lines(in), (TextLines{"a", "b", "c", "d", "", "e"}));
    std::istringstream empty("");
    EXPECT_TRUE(read_lines(empty).empty());
    EXPECT_EQ(split_lines("x\r"), (TextLines{"x"}));
    EXPECT_EQ(split_lines("\n"), (TextLines{""}));
    // The first CR ends "a", the CR LF after it ends an empty line, one LF ends "b" and the last
    // LF ends another empty line. A final line ending opens no further line.
    EXPECT_EQ(split_lines("a\r\r\nb\n\n"), (TextLines{"a", "", "b", ""}));
}

TEST(TextFileTest, WritesCrLfAfterEveryLine) {
    std::ostringstream out;
    write_lines(out, {"GEN START", "", "x"});
    EXPECT_EQ(out.str(), "GEN START\r\n\r\nx\r\n");
}

TEST(TextFileTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "nuv_text_file_test";
    // The folder name is fixed, so files left by an interrupted run would spoil the count below.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "out.txt").string();
    write_text_file(path, {"one"});
    write_text_file(path, {"two", "three"});
    EXPECT_EQ(read_text_file(path), (TextLines{"two", "three"}));
    // Only out.txt may be left after two writes; a second entry would be a temporary.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
    EXPECT_THROW(write_text_file((dir / "missing" / "x.txt").string(), {"a"}), FileError);
    EXPECT_THROW(read_text_file((dir / "nothing.txt").string()), FileError);
    fs::remove_all(dir);
}

TEST(TextFileTest, AMissingInputNamesWhatIsMissing) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "nuv_text_file_missing_test";
    fs::create_directories(dir);
    // Gives the error text, or an empty text if the read succeeds, which then fails the
    // comparison.
    const auto refusal = [](const fs::path& path) {
        try {
            read_text_file(path.string());
        } catch (const FileError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(refusal(dir / "nothing.txt"),
              "Cannot open file \"" + (dir / "nothing.txt").string() + "\": the file does not exist.");
    // When the folder itself is missing, the message names the folder, since that is the first
    // thing to put right.
    EXPECT_EQ(refusal(dir / "gone" / "x.txt"), "Cannot open file \"" + (dir / "gone" / "x.txt").string() +
                                                   "\": the folder \"" + (dir / "gone").string() + "\" does not exist.");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace nuv
