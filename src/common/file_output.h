#pragma once
// Writing a file so that no file is ever destroyed: the bytes go to a
// temporary file beside a regular target and replace it only once they are
// all on disk, with the target's mode kept; a symbolic link is followed to
// its file; a device, FIFO or standard output is written to directly; a
// folder, a disk device and a read-only file are refused. The temporary is
// removed on every failure and when the process is interrupted (SIGINT,
// SIGTERM, SIGHUP).
//
// While an OutputTransaction is open, every write of the process is staged
// and put in place only when the transaction commits, so a command that
// fails writes nothing; an output that names one of the transaction's
// inputs or another of its outputs is refused.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/text_file.h"

namespace nuv {

struct OutputRules {
    bool replace_read_only = false;  // else a read-only target is refused
};

// A read-only target that the rules do not let the write replace.
class ReadOnlyOutput : public FileError {
public:
    using FileError::FileError;
};

// What an output path names, links followed.
struct OutputTarget {
    enum class Kind { kNewFile, kRegularFile, kStream };
    Kind kind = Kind::kNewFile;
    std::string file;  // the file the write lands in (links followed)
    int stream_fd = -1;  // an open descriptor the path names (/dev/stdout, /dev/fd/N), else -1
};

// Checks that `path` can take an output, before any work is done; throws
// FileError saying why not (the folder does not exist, permission denied, a
// folder, a disk device, a link that loops, ReadOnlyOutput).
OutputTarget check_output_target(const std::string& path, const OutputRules& rules = {});

// A file written beside its target and put in place by commit(); destroyed
// before that, it leaves nothing behind. Streams are written at commit.
class StagedFile {
public:
    StagedFile(const std::string& path, const std::string& bytes, const OutputRules& rules = {});
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    void commit();
    const OutputTarget& target() const { return target_; }

private:
    std::string path_;
    OutputTarget target_;
    std::string temporary_;  // empty for a stream
    std::string stream_bytes_;
    int slot_ = -1;  // its place among the temporaries removed on a signal
    bool committed_ = false;
};

// What a read file was to the command that read it.
enum class InputKind { kFile, kSection };

// The outputs of one command: staged as they are written, put in place
// together by commit(). One at a time per process.
class OutputTransaction {
public:
    explicit OutputTransaction(const OutputRules& rules);
    ~OutputTransaction();
    OutputTransaction(const OutputTransaction&) = delete;
    OutputTransaction& operator=(const OutputTransaction&) = delete;

    // The open transaction, or null.
    static OutputTransaction* current();

    const OutputRules& rules() const { return rules_; }

    // A file the command read. An input read as a section may be replaced by
    // an output that edits it in place.
    void note_input(const std::string& path, InputKind kind);

    // Stages an output; FileError when it names another output of the
    // transaction or an input (other than a section that `edits_section`
    // replaces), or cannot be written.
    void stage(const std::string& path, const std::string& bytes, bool edits_section = false);

    // Writes the staged streams, then puts every staged file in place.
    void commit();

private:
    struct Input;
    OutputRules rules_;
    std::mutex mutex_;
    std::vector<Input> inputs_;
    std::vector<std::unique_ptr<StagedFile>> staged_;
};

// The reason of a failed file operation as the user reads it: "the folder
// ... does not exist", "permission denied", "the disk is full".
std::string file_failure_reason(int error_number, const std::string& path);

}  // namespace nuv
