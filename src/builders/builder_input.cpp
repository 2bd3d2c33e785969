/*
 * Holds a window's boxes as texts in the order they were added and turns them into checked numbers
 * on demand. Lookups that need a box go through one linear search that throws for an unknown name,
 * so reading, writing and labelling fail alike. The reader keeps only a reference to the record,
 * so the record must outlive it. Its range checks meet in one function that puts the box's label
 * before the reason.
 */
#include "builders/builder_input.h"

#include <algorithm>

#include "common/parse.h"

namespace nuv {

// Names must be unique, but this is not checked here: the search stops at the first match, so a
// repeated name would hide the later box.
void BuilderInput::add(std::string name, std::string caption, std::string group, std::string text) {
    boxes_.push_back({std::move(name), std::move(caption), std::move(group), std::move(text)});
}

bool BuilderInput::has(const std::string& name) const {
    return std::any_of(boxes_.begin(), boxes_.end(), [&](const BuilderBox& b) { return b.name == name; });
}

const BuilderBox& BuilderInput::box(const std::string& name) const {
    for (const BuilderBox& b : boxes_)
        if (b.name == name) return b;
    throw std::invalid_argument("unknown parameter '" + name + "' (known: " + names() + ")");
}

BuilderBox& BuilderInput::find(const std::string& name) {
    // The const_cast only takes back the const added by the static_cast; the record itself is
    // modifiable here.
    return const_cast<BuilderBox&>(static_cast<const BuilderInput&>(*this).box(name));
}

void BuilderInput::set(const std::string& name, std::string text) { find(name).text = std::move(text); }

std::string BuilderInput::names() const {
    std::string list;
    for (const BuilderBox& b : boxes_) list += (list.empty() ? "" : ", ") + b.name;
    return list;
}

std::string BuilderInput::label(const std::string& name) const {
    const BuilderBox& b = box(name);
    // The box counts itself, so 1 means the caption is unique. In a rectangular column "Num"
    // occurs for NX, NY and NC, so NX is labelled "Num (X-Dir Rebar)", while H stays "Sec Height".
    const auto same_caption = std::count_if(boxes_.begin(), boxes_.end(),
                                            [&](const BuilderBox& o) { return o.caption == b.caption; });
    if (same_caption > 1 && !b.group.empty()) return b.caption + " (" + b.group + ")";
    return b.caption;
}

double BoxReader::number(const std::string& name) const { return parse_double(input_.text(name)); }

int BoxReader::whole(const std::string& name) const {
    // A count that is not a whole number is named, unlike a dimension: the
    // box is not obvious from "'1e12' is not a valid integer value".
    try {
        return parse_int(input_.text(name));
    } catch (const ConversionError& e) {
        throw BuilderInputError(name, label(name) + ": " + e.what());
    }
}

double BoxReader::positive(const std::string& name) const {
    const double v = number(name);
    // Written as a condition that must hold, so a NaN is refused too, as it fails every ordered
    // comparison. Infinity passes and is left to the finite check after the build.
    require(v > 0.0, name, "must be greater than 0");
    return v;
}

double BoxReader::not_negative(const std::string& name) const {
    const double v = number(name);
    require(v >= 0.0, name, "must not be negative");
    return v;
}

int BoxReader::count(const std::string& name) const {
    const int v = whole(name);
    require(v >= 0, name, "must not be negative");
    require(v <= kMaxBoxCount, name, "must not be more than " + std::to_string(kMaxBoxCount));
    return v;
}

double BoxReader::diameter(const std::string& name, bool places_bars) const {
    const double v = number(name);
    // Without bars the text must still convert, but zero or a negative number is accepted.
    if (places_bars) require(v > 0.0, name, "must be greater than 0");
    return v;
}

void BoxReader::require(bool ok, const std::string& name, const std::string& reason) const {
    if (!ok) throw BuilderInputError(name, label(name) + ": " + reason);
}

void BoxReader::require_core(double cover, const std::string& cover_name, double span,
                             const std::string& span_text) const {
    // The limit itself is refused: a cover of 400 in a span of 800 would shrink the core to
    // nothing.
    require(2.0 * cover < span, cover_name, "leaves no core; it must be less than half of " + span_text);
}

void BoxReader::require_layers_inside(const std::string& layers_name, int layers, int bars_per_layer, double cover,
                                      double spacer, double span, const std::string& span_text) const {
    // A single layer lies at the cover, which require_core covers, and a row without bars has no
    // positions to check.
    if (layers <= 1 || bars_per_layer <= 0) return;
    // With cover 35, spacer 30 and span 800, 13 layers reach 35 + 12 * 30 = 395 and pass; 14 reach
    // 425, past the centre at 400.
    require(2.0 * (cover + (layers - 1) * spacer) < span, layers_name,
            std::to_string(layers) + " layers reach past the centre of the section; the cover plus " +
                std::to_string(layers - 1) + " spacers must be less than half of " + span_text);
}

}  // namespace nuv
