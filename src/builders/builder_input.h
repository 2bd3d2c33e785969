#pragma once
// The boxes of a builder window as one record: each box has a short name
// (the parameter letter, such as "B", "d1" or "phi1"), the caption the
// window shows and the text it holds. Windows fill the texts from their
// edit boxes; the command line sets them by NAME=VALUE.

#include <string>
#include <vector>

#include "common/user_error.h"

namespace nuv {

struct BuilderBox {
    std::string name;     // parameter letter, unique within a record
    std::string caption;  // caption of the box in its window
    std::string group;    // window group or grid row the box belongs to
    std::string text;     // what the box holds
};

// A value that cannot make a section; the message names the box.
class BuilderInputError : public UserError {
public:
    BuilderInputError(std::string box_name, const std::string& message)
        : UserError(message), box_name_(std::move(box_name)) {}
    const std::string& box_name() const { return box_name_; }

private:
    std::string box_name_;
};

// One dimension box of a shape as its window offers it.
struct ParamDefault {
    const char* name;
    const char* caption;
    const char* text;
};

// A shape of a builder: its list item and its dimension boxes.
struct ShapeTable {
    std::string item;
    std::vector<ParamDefault> params;
};

class BuilderInput {
public:
    void add(std::string name, std::string caption, std::string group, std::string text);

    bool has(const std::string& name) const;
    // Throws std::invalid_argument for a name the record does not hold.
    const BuilderBox& box(const std::string& name) const;
    const std::string& text(const std::string& name) const { return box(name).text; }
    void set(const std::string& name, std::string text);

    // The boxes in window order (dimensions first, top box first).
    const std::vector<BuilderBox>& boxes() const { return boxes_; }
    // The names, comma separated, for messages listing what can be set.
    std::string names() const;

    // The caption that identifies the box in a message: the caption alone,
    // or with its group when another box shares the caption.
    std::string label(const std::string& name) const;

private:
    BuilderBox& find(const std::string& name);
    std::vector<BuilderBox> boxes_;
};

// The largest count a box may hold (bars per row, layers): far beyond any
// section, small enough that a typo cannot claim all memory.
constexpr int kMaxBoxCount = 1000;

// Reads the boxes of a record as numbers and refuses values that cannot
// make a section. Conversion failures throw ConversionError; refusals throw
// BuilderInputError with "<box label>: <reason>".
class BoxReader {
public:
    explicit BoxReader(const BuilderInput& input) : input_(input) {}

    double number(const std::string& name) const;
    int whole(const std::string& name) const;
    double positive(const std::string& name) const;      // > 0
    double not_negative(const std::string& name) const;  // >= 0
    int count(const std::string& name) const;            // whole, 0..kMaxBoxCount
    // A diameter only matters when its row places bars.
    double diameter(const std::string& name, bool places_bars) const;

    void require(bool ok, const std::string& name, const std::string& reason) const;
    // Refuses a cover that leaves no core: 2·cover must stay below `span`.
    void require_core(double cover, const std::string& cover_name, double span,
                      const std::string& span_text) const;
    // Refuses layers of bars that step inwards past the centre of `span`:
    // cover + (layers - 1)·spacer must stay below half of it when the layers
    // hold bars.
    void require_layers_inside(const std::string& layers_name, int layers, int bars_per_layer, double cover,
                               double spacer, double span, const std::string& span_text) const;
    std::string label(const std::string& name) const { return input_.label(name); }

private:
    const BuilderInput& input_;
};

}  // namespace nuv
