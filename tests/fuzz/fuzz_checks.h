#pragma once
// What the harnesses share: fuzz bytes as file lines, a section to read
// into, and checks that stop the run with the evidence. A refusal is a
// UserError; any other exception escapes and is a finding.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "common/user_error.h"
#include "common/text_file.h"
#include "loads/force_table.h"
#include "loads/sample_load_file.h"
#include "mesh/mesh_section.h"
#include "model/model.h"
#include "platform/messages.h"

namespace nuv::fuzz {

// A broken promise is a crash for libFuzzer: it keeps the input.
inline void check(bool ok, const std::string& promise, const std::string& first = "",
                  const std::string& second = "") {
    if (ok) return;
    std::fprintf(stderr, "\nBROKEN: %s\n", promise.c_str());
    if (!first.empty() || !second.empty())
        std::fprintf(stderr, "--- first\n%s\n--- second\n%s\n", first.c_str(), second.c_str());
    std::abort();
}

// The lines a file of these bytes reads as.
inline TextLines lines_of(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    return read_lines(in);
}

// A model with something in every part a reader may touch: the default
// column, the sample loads and a coarse mesh.
inline Model full_model() {
    Model m;
    build_default_rectangle_column(m);
    std::istringstream loads{std::string(COLFORCE())};
    LOAD_FORCE_CSV_FILE(m, read_lines(loads), UnitSystem::NewtonMillimetre);
    NullMessages quiet;
    mesh_section(m, read_mesh_size("200"), quiet);
    return m;
}

}  // namespace nuv::fuzz
