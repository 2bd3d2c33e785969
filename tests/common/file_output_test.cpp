/*
 * Exercises atomic file writing against a real scratch folder, which the fixture makes before each
 * test and removes afterwards. A write goes to a temporary beside its target and takes the
 * target's place on commit. Inside an OutputTransaction the writes are held back until the
 * transaction commits. The tests look at the disk itself, mostly file contents, modes and the
 * number of folder entries, because a forgotten temporary shows up as one entry too many. Refused
 * reads and writes are compared by the text of their FileError.
 */
#include "common/file_output.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace nuv {
namespace {

namespace fs = std::filesystem;

class FileOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder;
        // remove_all then clears whatever an earlier process with the same id left.
        dir_ = fs::temp_directory_path() / ("nuv_file_output_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // CannotCreateSaysWhy takes the write permission off the folder, and without it back
        // remove_all could not delete the entries inside.
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }
    std::string file(const std::string& name) const { return (dir_ / name).string(); }
    std::string bytes(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void put(const std::string& name, const std::string& text) const { std::ofstream(file(name)) << text; }
    // Counts links and temporaries as well as plain files, so a test must allow for each entry it
    // made itself.
    int entries() const { return static_cast<int>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{})); }
    static fs::perms mode(const std::string& path) { return fs::status(path).permissions(); }

    fs::path dir_;
};

// Runs the write and gives the text of its FileError, or an empty text when nothing was thrown.
// Other exceptions pass through and fail the test.
std::string refusal(const std::function<void()>& write) {
    try {
        write();
    } catch (const FileError& e) {
        return e.what();
    }
    return "";
}

TEST_F(FileOutputTest, ADeviceIsWrittenToAndStaysADevice) {
    // Renaming a temporary over the device would put a plain file in its place, so a device has to
    // be written to directly.
    write_file_atomically("/dev/null", "nothing to keep");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // A full disk, as /dev/full plays it, is named as such.
    EXPECT_EQ(refusal([] { write_file_atomically("/dev/full", "x"); }),
              "Cannot write file \"/dev/full\": the disk is full.");
}

TEST_F(FileOutputTest, ALinkIsFollowedToItsFile) {
    put("real.txt", "old");
    // The link holds a relative name, which resolves against the folder of the link and not
    // against the working directory.
    fs::create_symlink("real.txt", file("link.txt"));
    write_file_atomically(file("link.txt"), "new");
    EXPECT_TRUE(fs::is_symlink(file("link.txt")));
    EXPECT_EQ(bytes("real.txt"), "new");
    // A link to a file not yet there makes that file.
    fs::create_symlink("made.txt", file("dangling.txt"));
    write_file_atomically(file("dangling.txt"), "made");
    EXPECT_TRUE(fs::is_symlink(file("dangling.txt")));
    EXPECT_EQ(bytes("made.txt"), "made");
    // Two links and the two files they lead to; a fifth entry would be a leftover temporary.
    EXPECT_EQ(entries(), 4);
}

TEST_F(FileOutputTest, TheModeIsKeptAndAReadOnlyFileIsReplacedOnlyWhenAsked) {
    put("private.txt", "old");
    fs::permissions(file("private.txt"), fs::perms::owner_read | fs::perms::owner_write);
    write_file_atomically(file("private.txt"), "new");
    EXPECT_EQ(mode(file("private.txt")), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(bytes("private.txt"), "new");

    put("kept.txt", "keep me");
    fs::permissions(file("kept.txt"), fs::perms::owner_read | fs::perms::group_read);
    // The folder is writable, so a rename would succeed despite the file's mode. The refusal
    // therefore has to come from a check of the target itself.
    EXPECT_EQ(refusal([&] { write_file_atomically(file("kept.txt"), "lost"); }),
              "File \"" + file("kept.txt") + "\" is read-only; it is not replaced.");
    EXPECT_EQ(bytes("kept.txt"), "keep me");
    // The true in OutputRules permits replacing a read-only file. The new file still takes over
    // the old mode, so it ends up read-only again.
    StagedFile(file("kept.txt"), "replaced", OutputRules{true}).commit();
    EXPECT_EQ(bytes("kept.txt"), "replaced");
    EXPECT_EQ(mode(file("kept.txt")), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(entries(), 2);
}

TEST_F(FileOutputTest, CannotCreateSaysWhy) {
    EXPECT_EQ(refusal([&] { write_file_atomically(file("nodir/x.txt"), "x"); }),
              "Cannot create file \"" + file("nodir/x.txt") + "\": the folder \"" + file("nodir") +
                  "\" does not exist.");
    EXPECT_EQ(refusal([&] { write_file_atomically(dir_.string(), "x"); }),
              "Cannot write to \"" + dir_.string() + "\": it is a folder.");
    if (::geteuid() != 0) {  // permissions do not stop root
        // Read and execute without write: the folder can be listed and entered, but no entry can
        // be created in it.
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(refusal([&] { write_file_atomically(file("x.txt"), "x"); }),
                  "Cannot create file \"" + file("x.txt") + "\": permission denied.");
    }
}

TEST_F(FileOutputTest, AFailedTransactionWritesNothing) {
    put("keep.sec", "kept");
    {
        // While this object lives, write_file_atomically only stages its files. Leaving the scope
        // without commit drops them, which is why the inner block matters.
        OutputTransaction outputs({});
        write_file_atomically(file("keep.sec"), "replaced");
        EXPECT_EQ(entries(), 2) << "the staged file waits beside its target";
        // The second output fails after the first was staged without trouble, the case in which a
        // half-written set of results could appear.
        EXPECT_THROW(write_file_atomically(file("nodir/c.txt"), "report"), FileError);
    }  // never committed
    EXPECT_EQ(bytes("keep.sec"), "kept");
    EXPECT_EQ(entries(), 1);

    OutputTransaction outputs({});
    write_file_atomically(file("a.txt"), "a");
    write_file_atomically(file("b.txt"), "b");
    outputs.commit();
    EXPECT_EQ(bytes("a.txt") + bytes("b.txt"), "ab");
}

TEST_F(FileOutputTest, AnOutputMayNotNameAnInputOrAnotherOutput) {
    put("in.csv", "1,2");
    put("col.sec", "section");
    OutputTransaction outputs({});
    // Reading is enough to make the file known as an input of the open transaction; note_input
    // does the same for a file that is not read here.
    read_text_file(file("in.csv"));
    outputs.note_input(file("col.sec"), InputKind::kSection);
    EXPECT_NE(refusal([&] { write_file_atomically(file("in.csv"), "report"); }).find("is the input"), std::string::npos);
    EXPECT_NE(refusal([&] { write_file_atomically(file("col.sec"), "report"); }).find("is the input"),
              std::string::npos);
    write_file_atomically(file("out.txt"), "report");
    // out.txt is still only staged, so this link leads to a file that does not exist yet. The
    // clash has to be found by following the link, not by comparing the names as given.
    fs::create_symlink("out.txt", file("alias.txt"));
    EXPECT_NE(refusal([&] { write_file_atomically(file("alias.txt"), "again"); }).find("name the same file"),
              std::string::npos);
    // A section written back over the section read is an edit in place.
    outputs.stage(file("col.sec"), "edited", true);
    outputs.commit();
    EXPECT_EQ(bytes("col.sec"), "edited");
    EXPECT_EQ(bytes("in.csv"), "1,2");
}

// A process ended by SIGTERM while its file waits beside the target leaves
// neither the temporary nor a changed target.
TEST_F(FileOutputTest, TheTemporaryGoesWhenTheProcessIsTerminated) {
    put("target.sec", "old");
    // The pipe lets the child tell the parent that its temporary is on disk, so no timed wait is
    // needed.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The object must stay alive while the child waits: it is never committed, and its
        // destructor does not run when a signal ends the process.
        StagedFile staged(file("target.sec"), std::string(1 << 20, 'x'));
        const char go = 'y';
        // Sent only once the StagedFile is complete. The child leaves through _exit so that it
        // never returns into the test runner it was forked from.
        if (::write(ready[1], &go, 1) != 1) ::_exit(2);
        ::pause();
        ::_exit(0);
    }
    char go = 0;
    // Blocks until the child has staged its file; counting the entries before that could miss the
    // temporary.
    ASSERT_EQ(::read(ready[0], &go, 1), 1);
    EXPECT_EQ(entries(), 2) << "the temporary exists while the write is pending";
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    // True only if the signal itself ended the child. A handler that cleaned up and then called
    // exit would fail here, since the parent could no longer tell why the process ended.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(bytes("target.sec"), "old");
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(FileOutputTest, ReadingRefusesWhatIsNoRegularFile) {
    // By default, opening a pipe for reading blocks until a writer comes, and /dev/zero never
    // ends, so both must be refused by their kind and not by trying to read them.
    ASSERT_EQ(::mkfifo(file("pipe.sec").c_str(), 0600), 0);
    EXPECT_EQ(refusal([&] { read_text_file(file("pipe.sec")); }),
              "Cannot read \"" + file("pipe.sec") + "\": it is not a regular file (a device, a pipe or a socket).");
    EXPECT_NE(refusal([] { read_text_file("/dev/zero"); }).find("not a regular file"), std::string::npos);
    EXPECT_NE(refusal([&] { read_text_file(dir_.string()); }).find("it is a folder"), std::string::npos);
    {
        std::ofstream big(file("big.sec"));
    }
    // One byte over the limit is the smallest size that must be refused.
    fs::resize_file(file("big.sec"), static_cast<uintmax_t>(kMaxReadBytes) + 1);  // sparse: no disk used
    EXPECT_NE(refusal([&] { read_text_file(file("big.sec")); }).find("larger than 256 MB"), std::string::npos);
    // The link names itself, so following it never reaches a file.
    fs::create_symlink("loop.sec", file("loop.sec"));
    EXPECT_NE(refusal([&] { read_text_file(file("loop.sec")); }).find("loops"), std::string::npos);
}

}  // namespace
}  // namespace nuv
