/*
 * Runs the same drawing callback against an SVG canvas or a pixel surface, chosen by the file
 * name.
 */
#include "reports/picture_file.h"

#include "common/image_file.h"
#include "common/text_file.h"
#include "common/user_error.h"
#include "reports/svg_canvas.h"

namespace nuv {

void save_picture_file(const std::string& path, int width, int height, const std::function<void(Canvas&)>& draw,
                       const PictureSurfaceOpener& open_surface) {
    // Comes first because SVG needs no surface, so it works without an opener.
    if (names_svg(path)) {
        write_file_atomically(path, svg_picture(width, height, draw));
        return;
    }
    if (!open_surface)
        throw UserError("PNG and bitmap pictures are not available in this build; name an .svg file instead.");
    const std::unique_ptr<PictureSurface> surface = open_surface(width, height);
    // The file is written only after drawing has finished, so a drawing that throws leaves it
    // untouched.
    draw(surface->canvas());
    save_image_file(path, surface->finish());
}

}  // namespace nuv
