/*
 * Loads into a start-up Model that borrows the current settings and view, and replaces the
 * caller's model only once loading has succeeded.
 */
#include "model/section_file.h"

#include <utility>

namespace nuv {

void open_section_lines(Model& m, const TextLines& DATA) {
    Model opened;
    static_cast<Settings&>(opened) = m;
    static_cast<ViewState&>(opened) = m;
    opened.SEL_BAR.clear();
    opened.SEL_MESH.clear();
    LOAD_NUV_SEC_DATA(opened, DATA);
    m = std::move(opened);
}

void open_section_file(Model& m, const std::string& path) { open_section_lines(m, read_text_file(path)); }

}  // namespace nuv
