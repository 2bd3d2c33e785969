#pragma once
// A section as the Python module holds it: a model that never changes once
// made, so that several threads may analyse it at once while Python code
// goes on; a change makes a new snapshot.

#include <memory>
#include <string>
#include <vector>

#include "model/model.h"

namespace nuv::python {

class SectionSnapshot {
public:
    // The SECTION argument of the command line: a section file or "default".
    static SectionSnapshot open(const std::string& section);
    // A section file's text, as the section-writing commands print it.
    static SectionSnapshot from_text(const std::string& text);

    // The section file's text.
    std::string text() const;
    // A copy whose load combinations are the lines of a load file (header
    // first) in the unit system "N,mm" or "kN,m"; `label` names them in a
    // refusal as a file name would.
    SectionSnapshot with_loads(const std::vector<std::string>& lines, const std::string& units,
                               const std::string& label) const;
    // Writes the section file as the commands' -o does; `force` replaces a
    // read-only file.
    void save(const std::string& path, bool force) const;

    const Model& model() const { return *model_; }

private:
    explicit SectionSnapshot(Model m) : model_(std::make_shared<const Model>(std::move(m))) {}
    std::shared_ptr<const Model> model_;
};

}  // namespace nuv::python
