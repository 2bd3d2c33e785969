#pragma once
// Runs a Python script with the system's python3 (NUV_PYTHON3), for tests
// that let a real DXF library, ezdxf, draw or read the files.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_runner.h"

namespace nuv::test {

// Runs `python3 -c script args...` and returns what it printed (standard
// output and error); the test fails on a non-zero status.
inline std::string run_python(const std::string& script, const std::vector<std::string>& args) {
    std::string command = shell_quote(NUV_PYTHON3) + " -c " + shell_quote(script);
    for (const std::string& a : args) command += " " + shell_quote(a);
    command += " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[4096];
    while (const size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
    EXPECT_EQ(pclose(pipe.release()), 0) << out;
    return out;
}

}  // namespace nuv::test
