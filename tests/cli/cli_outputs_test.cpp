// What nuvsec writes: nothing when a command fails, never over an input or
// a read-only file unless asked, devices and links as what they are, and
// standard output errors reported.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <streambuf>

#include "cli_runner.h"
#include "loads/sample_load_file.h"

namespace nuv {
namespace {

namespace fs = std::filesystem;
using test::CliResult;
using test::read_bytes;
using test::run_binary;
using test::run_in_process;
using test::ScratchDir;

// Standard output on a full disk: every write fails with ENOSPC.
class FullDisk : public std::streambuf {
protected:
    // Reached for single characters, because this buffer never sets up a put area. Returning eof
    // makes the stream turn bad, and errno carries the reason that the command's message has to
    // name.
    int_type overflow(int_type) override {
        errno = ENOSPC;
        return traits_type::eof();
    }
    // Blocks of characters come this way. Taking none of them counts as a failed write, and errno
    // is set here too so that the reason is there whichever way the text is written.
    std::streamsize xsputn(const char*, std::streamsize) override {
        errno = ENOSPC;
        return 0;
    }
};

TEST(CliOutputsTest, AStandardOutputThatFailsIsAnError) {
    FullDisk full;
    std::ostream out(&full);
    std::ostringstream err;
    EXPECT_EQ(cli::run_cli({"sample-loads"}, out, err), cli::kExitInputError);
    EXPECT_EQ(err.str(), "nuvsec sample-loads: cannot write to standard output: the disk is full\n");
}

TEST(CliOutputsTest, AFailedCommandWritesNothing) {
    const ScratchDir dir;
    // This file exists before the commands run, so a section saved ahead of a failing -o would
    // show as changed content.
    const std::string keep = dir.file("keep.sec");
    std::ofstream(keep) << "kept";
    const std::string img = dir.file("img.png");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The outputs fail at different moments: a missing folder can be noticed early, while
    // /dev/full opens normally and fails only when data is written. In the second case the section
    // must therefore still be untouched after the report has failed. Other cases let two outputs,
    // or an output and an input, name the same file.
    const Case cases[] = {
        {{"check", "default", "sample", "--save-into", keep, "-o", dir.file("nodir/c.txt")}, "does not exist"},
        {{"check", "default", "sample", "--save-into", keep, "-o", "/dev/full"}, "the disk is full"},
        {{"pmm", "default", "--steps-pm", "4", "--image", img, "-o", dir.file("nodir/x.txt")}, "does not exist"},
        {{"check", "default", "sample", "--save-into", dir.file("both.sec"), "-o", dir.file("both.sec")},
         "Two outputs of this command name the same file"},
        {{"check", "default", dir.file("loads.csv"), "-o", dir.file("loads.csv")}, "is the input"},
        {{"pm", keep + ".missing", "-o", dir.file("pm.txt")}, "does not exist"},
    };
    // Written before the loop, since one case reads this file and names it as its output as well.
    // Its content is compared after every case.
    std::ofstream(dir.file("loads.csv")) << "No,LoadComb,P,Mx,My\n1,A,-1000,0,0\n";
    for (const Case& c : cases) {
        const CliResult r = run_in_process(c.args);
        EXPECT_EQ(r.status, cli::kExitInputError) << c.args.back();
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(read_bytes(keep), "kept");
        EXPECT_FALSE(fs::exists(img));
        EXPECT_FALSE(fs::exists(dir.file("both.sec")));
        EXPECT_FALSE(fs::exists(dir.file("pm.txt")));
        EXPECT_EQ(read_bytes(dir.file("loads.csv")), "No,LoadComb,P,Mx,My\n1,A,-1000,0,0\n");
        // The two entries are keep.sec and loads.csv; a third would be something the command left
        // behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(keep).parent_path()), fs::directory_iterator{}), 2)
            << "no temporary is left";
    }
}

TEST(CliOutputsTest, ASectionIsEditedInPlaceAndAReadOnlyOneOnlyWithForce) {
    const ScratchDir dir;
    const std::string col = dir.file("col.sec");
    ASSERT_EQ(run_in_process({"build", "typical", "-o", col}).status, cli::kExitOk);
    // Sets a known mode, so that the check after the edit shows the replaced file keeping it and
    // not taking the default for new files.
    fs::permissions(col, fs::perms::owner_read | fs::perms::owner_write);
    CliResult r = run_in_process({"set", col, "--concrete", "C40", "-o", col});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    // The number in the file counts from 0: C40 is 5 in the materials table and 4 here.
    EXPECT_NE(read_bytes(col).find("USE_CONC,4\r\n"), std::string::npos);
    EXPECT_EQ(fs::status(col).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // The same edit is tried twice on the read-only file, first without and then with --force. The
    // refusal must say how to get past it.
    fs::permissions(col, fs::perms::owner_read);
    r = run_in_process({"set", col, "--concrete", "C50", "-o", col});
    EXPECT_EQ(r.status, cli::kExitInputError);
    EXPECT_EQ(r.err, "nuvsec set: File \"" + col + "\" is read-only; it is not replaced. (--force replaces it)\n");
    r = run_in_process({"set", col, "--concrete", "C50", "-o", col, "--force"});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    EXPECT_NE(read_bytes(col).find("USE_CONC,6\r\n"), std::string::npos);
    // Forcing replaces the content but leaves the file read-only.
    EXPECT_EQ(fs::status(col).permissions(), fs::perms::owner_read);
}

TEST(CliOutputsTest, StandardOutputByNameStreamsAndALinkStaysALink) {
    // Needs the real program: called in-process, /dev/stdout would be the test program's own
    // output and not the captured text.
    const CliResult r = run_binary({"sample-loads", "-o", "/dev/stdout"});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    EXPECT_EQ(r.out, std::string(COLFORCE()));

    const ScratchDir dir;
    std::ofstream(dir.file("real.csv")) << "old";
    // The write has to go through the link. Renaming a finished file over link.csv would turn the
    // link into a plain file and leave "old" in real.csv.
    fs::create_symlink(dir.file("real.csv"), dir.file("link.csv"));
    ASSERT_EQ(run_in_process({"sample-loads", "-o", dir.file("link.csv")}).status, cli::kExitOk);
    EXPECT_TRUE(fs::is_symlink(dir.file("link.csv")));
    EXPECT_EQ(read_bytes(dir.file("real.csv")), std::string(COLFORCE()));
}

TEST(CliOutputsTest, InputsThatAreNoFilesOrNoSectionsAreRefused) {
    const ScratchDir dir;
    // Opening a pipe for reading waits until someone writes to it, so the command must look at the
    // kind of file before it opens it. /dev/zero, used below, would never come to an end.
    ASSERT_EQ(::mkfifo(dir.file("pipe.sec").c_str(), 0600), 0);
    // Builds UTF-16 text, low byte first, behind its byte order mark. The braces in std::string{c,
    // '\0'} give a string of two characters, so each letter is followed by a NUL, and the first
    // line already holds one.
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("GEN START\r\nGEN END\r\n")) utf16 += std::string{c, '\0'};
    std::ofstream(dir.file("utf16.sec"), std::ios::binary) << utf16;
    // This one is a readable section with nothing in it, so pm must get past reading and fail for
    // want of fibres.
    std::ofstream(dir.file("empty.sec")) << "GEN START\nGEN END\n";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The last two rows bound the strain on both sides: 100 is over the limit of 0.1, and a
    // negative value is refused and not taken by its size.
    const Case cases[] = {
        {{"mesh", "/dev/zero"}, "nuvsec mesh: Cannot read \"/dev/zero\": it is not a regular file"},
        {{"mesh", dir.file("pipe.sec")}, "it is not a regular file"},
        {{"check", "default", "/dev/zero"}, "it is not a regular file"},
        {{"import", "/dev/zero"}, "it is not a regular file"},
        {{"set", dir.file("utf16.sec"), "--concrete", "C40", "-o", dir.file("utf16.sec")},
         "utf16.sec: not a section file: line 1 holds a NUL byte"},
        {{"pm", dir.file("empty.sec")}, "nuvsec pm: The section gives no fibre: it has no outline, steel shape or bar."},
        {{"mphi", "default", "--eps", "100"}, "The Max Comp strain must be above 0 and at most 0.1"},
        {{"mphi", "default", "--eps", "-0.0035"}, "The Max Comp strain must be above 0"},
    };
    for (const Case& c : cases) {
        const CliResult r = run_in_process(c.args);
        EXPECT_EQ(r.status, cli::kExitInputError) << c.args[1];
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // The file was both input and output of the set command, and must still hold the same bytes.
    EXPECT_EQ(read_bytes(dir.file("utf16.sec")), utf16);
}

TEST(CliOutputsTest, CheckAllGivesEveryEntryARowAndGoesOn) {
    const ScratchDir dir;
    const std::string folder = dir.file("sections");
    // Creates the sections folder and, inside it, a folder whose name ends like a section file.
    fs::create_directories(folder + "/folder.sec");
    ASSERT_EQ(run_in_process({"check", "default", "sample", "--save-into", folder + "/good.sec"}).status, cli::kExitOk);
    // Link targets are relative to the folder holding the link, so loop.sec points to itself and
    // gone.sec to a name that does not exist.
    fs::create_symlink("loop.sec", folder + "/loop.sec");
    fs::create_symlink("nothing", folder + "/gone.sec");
    ASSERT_EQ(::mkfifo((folder + "/pipe.sec").c_str(), 0600), 0);
    const CliResult r = run_in_process({"check-all", folder, "--jobs", "2"});
    // One unreadable entry is enough for the error status, even though good.sec gets its results.
    EXPECT_EQ(r.status, cli::kExitInputError);
    std::istringstream rows(r.out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(rows, line);) lines.push_back(line);
    // One heading and five entries. The rows come in order of name although two jobs share the
    // work, so they must not be printed as they finish. An unreadable entry keeps its commas and
    // gives the reason in the last field.
    ASSERT_EQ(lines.size(), 6u) << r.out;
    EXPECT_EQ(lines[1], folder + "/folder.sec,,,,,,,not read: it is a folder");
    EXPECT_EQ(lines[2], folder + "/gone.sec,,,,,,,not read: a symbolic link to nothing");
    EXPECT_EQ(lines[3].rfind(folder + "/good.sec,42,", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4], folder + "/loop.sec,,,,,,,not read: it is a symbolic link that loops");
    EXPECT_EQ(lines[5], folder + "/pipe.sec,,,,,,,not read: it is not a regular file");
}

}  // namespace
}  // namespace nuv
