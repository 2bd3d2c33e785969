#pragma once
// Runs nuvsec in-process (run_cli) or as the built program, capturing the
// exit status and both streams; and a scratch folder for the files a test
// writes.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"

namespace nuv::test {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline CliResult run_in_process(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    CliResult r;
    r.status = cli::run_cli(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

inline std::string read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A fresh folder under the system's temporary folder, removed at the end.
class ScratchDir {
public:
    ScratchDir() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("nuvsec_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() { std::filesystem::remove_all(path_); }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string shell_quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the built nuvsec with args as a user would, from a shell.
inline CliResult run_binary(const std::vector<std::string>& args) {
    const ScratchDir scratch;
    std::string command = shell_quote(NUVSEC_PATH);
    for (const std::string& a : args) command += " " + shell_quote(a);
    command += " >" + shell_quote(scratch.file("out")) + " 2>" + shell_quote(scratch.file("err"));
    const int raw = std::system(command.c_str());
    CliResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = read_bytes(scratch.file("out"));
    r.err = read_bytes(scratch.file("err"));
    return r;
}

}  // namespace nuv::test

// PNG and bitmap pictures come from the drawing module, which a build
// without Qt (the sanitized one) lacks: a test of them is skipped there.
#ifdef NUV_PDF_OUTPUT
#define SKIP_WITHOUT_DRAWING_MODULE() static_cast<void>(0)
#else
#define SKIP_WITHOUT_DRAWING_MODULE() GTEST_SKIP() << "nuvsec was built without the drawing module (no Qt)"
#endif
