/*
 * Prepares a command's outputs in full before replacing existing files. OutputTransaction checks
 * an output against the inputs noted and the outputs staged so far, so inputs must be noted before
 * outputs are staged. StagedFile writes the bytes to a temporary beside the target, and its commit
 * renames that over the target; for streams the bytes wait in memory and are written at commit. A
 * fixed table of temporary paths is shared with a signal handler, which deletes them when a signal
 * stops the process.
 */
#include "common/file_output.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

namespace nuv {

namespace fs = std::filesystem;

namespace {

// ---- temporaries removed when a signal ends the process -----------------

constexpr int kSlots = 64;
// A slot is claimed while its path is copied and active afterwards; the handler unlinks active
// slots alone and so never reads a half-written path.
constexpr int kFree = 0, kClaimed = 1, kActive = 2;

// The path is a plain array because a signal handler must not allocate or read a std::string that
// may be changing.
struct TemporarySlot {
    std::atomic<int> state{kFree};
    char path[PATH_MAX];
};
std::array<TemporarySlot, kSlots> g_temporaries;

// Keeps to calls allowed in a signal handler. The default action is restored and the signal raised
// again, so the parent process sees a death by that signal.
extern "C" void remove_temporaries_and_stop(int signal_number) {
    for (TemporarySlot& slot : g_temporaries)
        if (slot.state.load() == kActive) ::unlink(slot.path);
    ::signal(signal_number, SIG_DFL);
    ::raise(signal_number);
}

// Signals a user or a service manager ends a program with; one the process
// ignores (nohup) stays ignored.
void install_signal_handlers() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const int s : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction old {};
            if (::sigaction(s, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
            struct sigaction act {};
            act.sa_handler = remove_temporaries_and_stop;
            sigemptyset(&act.sa_mask);
            ::sigaction(s, &act, nullptr);
        }
    });
}

// Returns the slot, or -1 when the path with its terminator does not fit or the table is full;
// forget_temporary accepts -1.
int remember_temporary(const std::string& path) {
    install_signal_handlers();
    if (path.size() >= PATH_MAX) return -1;
    for (int i = 0; i < kSlots; ++i) {
        // Reset on each turn, because a failed exchange overwrites it with the state found.
        int expected = kFree;
        if (!g_temporaries[i].state.compare_exchange_strong(expected, kClaimed)) continue;
        std::memcpy(g_temporaries[i].path, path.c_str(), path.size() + 1);
        g_temporaries[i].state.store(kActive);
        return i;
    }
    return -1;  // more at once than ever happens: it is still removed on failure
}

void forget_temporary(int slot) {
    if (slot >= 0) g_temporaries[slot].state.store(kFree);
}

// ---- targets --------------------------------------------------------------

// "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1": an open descriptor, written
// to as it is (a pipe, a terminal or the file a shell opened).
int named_descriptor(const std::string& path) {
    if (path == "/dev/stdout") return STDOUT_FILENO;
    if (path == "/dev/stderr") return STDERR_FILENO;
    for (const char* prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        const std::string p(prefix);
        if (path.rfind(p, 0) != 0 || path.size() == p.size()) continue;
        const std::string number = path.substr(p.size());
        // Six digits at most keep atoi from overflowing; "/dev/fd/1x" is treated as an ordinary
        // path.
        if (number.find_first_not_of("0123456789") != std::string::npos || number.size() > 6) return -1;
        return std::atoi(number.c_str());
    }
    return -1;
}

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

[[noreturn]] void cannot_create(const std::string& path, int error_number) {
    throw FileError("Cannot create file " + quoted(path) + ": " + file_failure_reason(error_number, path) + ".");
}

[[noreturn]] void cannot_write(const std::string& path, int error_number) {
    throw FileError("Cannot write file " + quoted(path) + ": " + file_failure_reason(error_number, path) + ".");
}

// The file a dangling link points to (the link's chain followed by hand,
// since the file does not exist yet).
std::string dangling_link_target(const std::string& path) {
    fs::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return p.string();
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) return p.string();
        // A relative link counts from its own folder: out/a pointing to b gives out/b.
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    cannot_create(path, ELOOP);
}

// write may take part of the bytes, so the loop goes on from where it stopped and repeats an
// interrupted call. A return of 0 sets no errno and is reported as a full disk.
bool writes_everything(int fd, const std::string& bytes, int& error_number) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_number = n < 0 ? errno : ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The same folder keeps the temporary on the target's file system, which rename needs. For
// out/plan.txt the name is out/.plan.txt.tmp followed by a random number.
std::string temporary_beside(const std::string& file) {
    const fs::path target(file);
    std::random_device rd;
    return (target.parent_path() / ("." + target.filename().string() + ".tmp" + std::to_string(rd()))).string();
}

}  // namespace

std::string file_failure_reason(int error_number, const std::string& path) {
    switch (error_number) {
        case ENOENT: {
            const fs::path folder = fs::path(path).parent_path();
            // A file read where it is not: its folder is there.
            std::error_code error;
            if (fs::is_directory(folder.empty() ? fs::path(".") : folder, error)) return "the file does not exist";
            return "the folder " + quoted(folder.empty() ? "." : folder.string()) + " does not exist";
        }
        case ENOTDIR: return "a part of the path is not a folder";
        case EACCES:
        case EPERM: return "permission denied";
        case ENOSPC:
        case EDQUOT: return "the disk is full";
        case EROFS: return "the file system is read-only";
        case EISDIR: return "it is a folder";
        case ELOOP: return "it is a symbolic link that loops";
        case ENAMETOOLONG: return "the name is too long";
        case EFBIG: return "the file is too large";
        case ENXIO: return "nothing is reading from it";
        case EPIPE: return "the reader went away";
        default: return std::strerror(error_number);
    }
}

OutputTarget check_output_target(const std::string& path, const OutputRules& rules) {
    OutputTarget target;
    if (path.empty()) throw FileError("Cannot create a file without a name.");
    // Tested before stat: a shell may have sent stdout to a regular file, which would otherwise be
    // replaced by a rename instead of written through the open descriptor.
    if (const int fd = named_descriptor(path); fd >= 0) {
        if (::fcntl(fd, F_GETFD) < 0) cannot_write(path, EBADF);
        target.kind = OutputTarget::Kind::kStream;
        target.stream_fd = fd;
        target.file = path;
        return target;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // ENOENT also covers a link whose target is missing; the output then goes to the link's
        // end.
        if (errno != ENOENT) cannot_create(path, errno);
        // A new file: its folder must exist and take files.
        target.file = dangling_link_target(path);
        const fs::path folder = fs::path(target.file).parent_path();
        const std::string where = folder.empty() ? "." : folder.string();
        struct stat dir {};
        if (::stat(where.c_str(), &dir) != 0) cannot_create(target.file, errno);
        if (!S_ISDIR(dir.st_mode)) cannot_create(target.file, ENOTDIR);
        if (::access(where.c_str(), W_OK | X_OK) != 0) cannot_create(target.file, errno);
        return target;
    }
    if (S_ISDIR(st.st_mode)) throw FileError("Cannot write to " + quoted(path) + ": it is a folder.");
    if (S_ISBLK(st.st_mode))
        throw FileError("Cannot write to " + quoted(path) + ": it is a disk device, which no output goes to.");
    // Pipes, terminals and other devices are written in place, since a rename would put a regular
    // file where the device was.
    if (!S_ISREG(st.st_mode)) {
        target.kind = OutputTarget::Kind::kStream;
        target.file = path;
        return target;
    }
    char resolved[PATH_MAX];
    // Links are resolved so that the rename replaces the file itself and the link survives.
    if (::realpath(path.c_str(), resolved) == nullptr) cannot_create(path, errno);
    target.kind = OutputTarget::Kind::kRegularFile;
    target.file = resolved;
    // The owner's write bit is tested as well, because access can succeed for root even on a file
    // of mode 0444.
    const bool read_only = (st.st_mode & S_IWUSR) == 0 || ::access(resolved, W_OK) != 0;
    if (read_only && !rules.replace_read_only)
        throw ReadOnlyOutput("File " + quoted(path) + " is read-only; it is not replaced.");
    // The file's own permission is not enough, as a rename changes the folder's entries.
    const std::string folder = fs::path(target.file).parent_path().string();
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        throw FileError("Cannot replace file " + quoted(path) + ": " + file_failure_reason(errno, path) +
                        " in its folder.");
    return target;
}

// A constructor that throws gets no destructor call, so the failure paths below clean up the
// temporary and the slot themselves.
StagedFile::StagedFile(const std::string& path, const std::string& bytes, const OutputRules& rules)
    : path_(path), target_(check_output_target(path, rules)) {
    if (target_.kind == OutputTarget::Kind::kStream) {
        stream_bytes_ = bytes;
        return;
    }
    temporary_ = temporary_beside(target_.file);
    // Registered before the file exists, so a signal right after open still finds it; unlinking a
    // missing file does no harm.
    slot_ = remember_temporary(temporary_);
    // O_EXCL makes open fail rather than reuse a file or link already there. Mode 0666 is cut by
    // the umask and stays for a new target.
    const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int e = errno;
        forget_temporary(slot_);
        temporary_.clear();
        cannot_create(target_.file, e);
    }
    int error_number = 0;
    bool written = writes_everything(fd, bytes, error_number);
    if (written && target_.kind == OutputTarget::Kind::kRegularFile) {
        // The replaced file keeps its mode, and its owner where we may.
        struct stat st {};
        if (::stat(target_.file.c_str(), &st) == 0) {
            ::fchmod(fd, st.st_mode & 07777);
            if (::geteuid() == 0) [[maybe_unused]] const int kept_owner = ::fchown(fd, st.st_uid, st.st_gid);
        }
    }
    // Flushed before the rename can happen, so a crash is less likely to leave the new name on
    // missing data. EINVAL means the descriptor offers no sync and is not taken as a failure.
    if (written && ::fsync(fd) != 0 && errno != EINVAL) {
        written = false;
        error_number = errno;
    }
    // Some file systems report a failed write at close; an earlier error takes precedence.
    if (::close(fd) != 0 && written) {
        written = false;
        error_number = errno;
    }
    if (!written) {
        ::unlink(temporary_.c_str());
        forget_temporary(slot_);
        temporary_.clear();
        cannot_write(path_, error_number);
    }
}

// Without a commit this drops the temporary and leaves the target as it was; after a rename,
// temporary_ is empty and slot_ is -1.
StagedFile::~StagedFile() {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    forget_temporary(slot_);
}

void StagedFile::commit() {
    if (committed_) return;
    if (target_.kind == OutputTarget::Kind::kStream) {
        int fd = target_.stream_fd;
        // A descriptor named by number belongs to the process and stays open; a pipe or device
        // path is opened here and closed again.
        const bool opened = fd < 0;
        if (opened) fd = ::open(target_.file.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) cannot_write(path_, errno);
        int error_number = 0;
        const bool written = writes_everything(fd, stream_bytes_, error_number);
        if (opened) ::close(fd);
        // A reader that left early, as head does, has what it wanted, so EPIPE counts as done.
        if (!written && error_number != EPIPE) cannot_write(path_, error_number);
        committed_ = true;
        return;
    }
    if (::rename(temporary_.c_str(), target_.file.c_str()) != 0) cannot_write(path_, errno);
    forget_temporary(slot_);
    // The freed slot may soon serve another file, so the destructor must not free it again.
    slot_ = -1;
    temporary_.clear();
    committed_ = true;
}

// ---- the transaction ----------------------------------------------------

namespace {
std::mutex g_current_mutex;
OutputTransaction* g_current = nullptr;

// The same file: the same inode when both exist, else the same path once
// links and ".." are resolved.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool exists = false;
    std::string path;
};

FileIdentity identity(const std::string& path) {
    FileIdentity id;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        id.device = st.st_dev;
        id.inode = st.st_ino;
        id.exists = true;
    }
    std::error_code ec;
    // weakly_canonical resolves the part that exists and keeps the rest, so a file yet to be
    // created can be compared.
    id.path = fs::weakly_canonical(fs::absolute(path, ec), ec).string();
    return id;
}

bool same_file(const FileIdentity& a, const FileIdentity& b) {
    if (a.exists && b.exists) return a.device == b.device && a.inode == b.inode;
    return a.path == b.path;
}
}  // namespace

struct OutputTransaction::Input {
    FileIdentity id;
    std::string path;
    InputKind kind;
};

OutputTransaction::OutputTransaction(const OutputRules& rules) : rules_(rules) {
    const std::lock_guard lock(g_current_mutex);
    g_current = this;
}

OutputTransaction::~OutputTransaction() {
    const std::lock_guard lock(g_current_mutex);
    // An older transaction must not clear the pointer to a newer one.
    if (g_current == this) g_current = nullptr;
}

OutputTransaction* OutputTransaction::current() {
    const std::lock_guard lock(g_current_mutex);
    return g_current;
}

void OutputTransaction::note_input(const std::string& path, InputKind kind) {
    const std::lock_guard lock(mutex_);
    const FileIdentity id = identity(path);
    for (Input& input : inputs_)
        if (same_file(input.id, id)) {
            // Once noted as a section, a file stays one, whatever the order of the notes.
            if (kind == InputKind::kSection) input.kind = kind;
            return;
        }
    inputs_.push_back({id, path, kind});
}

void OutputTransaction::stage(const std::string& path, const std::string& bytes, bool edits_section) {
    const std::lock_guard lock(mutex_);
    // Descriptors skip both checks, so several outputs may go to standard output.
    if (named_descriptor(path) < 0) {
        // The resolved file is compared, so a link and its target count as one.
        const FileIdentity id = identity(check_output_target(path, rules_).file);
        for (const auto& staged : staged_)
            if (same_file(identity(staged->target().file), id))
                throw FileError("Two outputs of this command name the same file " + quoted(path) + ".");
        for (const Input& input : inputs_)
            if (same_file(input.id, id) && !(edits_section && input.kind == InputKind::kSection))
                throw FileError("The output " + quoted(path) + " is the input " + quoted(input.path) +
                                " of this command; it is not overwritten.");
    }
    staged_.push_back(std::make_unique<StagedFile>(path, bytes, rules_));
}

// If a commit throws, staged_ keeps its entries: those done are skipped on a second call, and the
// temporaries of the others go with their destructors.
void OutputTransaction::commit() {
    const std::lock_guard lock(mutex_);
    // Streams first: they fail (a full disk, a closed pipe) where a rename
    // does not, and then no file has been replaced yet.
    for (const bool streams : {true, false})
        for (const auto& staged : staged_)
            if ((staged->target().kind == OutputTarget::Kind::kStream) == streams) staged->commit();
    staged_.clear();
}

}  // namespace nuv
