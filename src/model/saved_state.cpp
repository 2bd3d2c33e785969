#include "model/saved_state.h"

#include <filesystem>

#include "model/section_file.h"

namespace nuv {

namespace {

// Every real kept exactly, so a change below the fifth decimal still counts.
// A model that cannot be written (a value that is not finite) has no text:
// it counts as changed.
std::string file_text(const Model& m) {
    try {
        return join_lines(SAVE_NUV_SEC_DATA(m, true));
    } catch (const UserError&) {
        return {};
    }
}

}  // namespace

void SavedState::mark_saved(const Model& m, const std::string& path) {
    text_ = file_text(m);
    path_ = path;
}

void SavedState::mark_new(const Model& m) {
    text_ = file_text(m);
    path_.clear();
}

void SavedState::mark_unsaved(const std::string& path) {
    text_.clear();
    path_ = path;
}

bool SavedState::changed(const Model& m) const { return text_.empty() || file_text(m) != text_; }

std::string SavedState::display_name() const {
    if (path_.empty()) return "Untitled";
    return std::filesystem::path(path_).filename().string();
}

std::string SavedState::caption(const std::string& base, const Model& m) const {
    std::string text = base;
    if (!path_.empty()) text += " - " + display_name();
    if (changed(m)) text += " *";
    return text;
}

}  // namespace nuv
