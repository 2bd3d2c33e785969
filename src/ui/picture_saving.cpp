/*
 * Picks the output by file name: an SVG name replays the drawing callback at the shown size, and
 * other names store the shown pixels.
 */
#include "ui/picture_saving.h"

#include "common/image_file.h"
#include "common/text_file.h"
#include "reports/svg_canvas.h"
#include "ui/qt_rgb_image.h"

namespace nuv {

void save_shown_picture(const std::string& path, const QImage& shown, const std::function<void(Canvas&)>& draw) {
    if (names_svg(path))
        write_file_atomically(path, svg_picture(shown.width(), shown.height(), draw));
    else
        save_image_file(path, to_rgb_image(shown));
}

}  // namespace nuv
