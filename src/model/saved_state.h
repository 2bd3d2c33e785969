#pragma once
// Whether the section differs from the file it was last saved to or opened
// from. The section file's exact text is the measure, so any change counts
// (a window, the mouse, a load import) and changing a value back clears it.
// The mesh is not in the file: meshing alone changes nothing here.

#include <string>

#include "model/model.h"

namespace nuv {

class SavedState {
public:
    // The model as the program starts: no file, nothing to save.
    explicit SavedState(const Model& m) { mark_new(m); }

    // After a save or an open: `m` is what the file at `path` holds.
    void mark_saved(const Model& m, const std::string& path);
    // After New Section: no file, nothing to save.
    void mark_new(const Model& m);
    // A section that belongs to `path` (none when empty) but was never
    // written there: it counts as changed until it is saved.
    void mark_unsaved(const std::string& path);

    bool changed(const Model& m) const;
    // The file the section belongs to; empty when it never had one.
    const std::string& path() const { return path_; }
    // The file's name without its folder, or "Untitled".
    std::string display_name() const;
    // `base` followed by " - NAME" when there is a file and " *" when there
    // are unsaved changes.
    std::string caption(const std::string& base, const Model& m) const;

private:
    std::string text_;  // empty: matches no model
    std::string path_;
};

}  // namespace nuv
