/*
 * Reads the picture's file name and pixel size, and later passes them with the drawing callback
 * and the context's opener to save_picture_file. write_picture dereferences the file name, so it
 * may be called only when --image was given.
 */
#include "picture_options.h"

#include <regex>

#include "args.h"
#include "output.h"
#include "reports/picture_file.h"

namespace nuv::cli {

PictureOptions take_picture_options(std::vector<std::string>& args, int width, int height) {
    PictureOptions p{take_output_file_option(args, "--image"), width, height};
    const std::optional<std::string> size = take_option(args, "--size");
    // Without --size the command's own size stands, and the range check below is not applied to
    // it.
    if (!size) return p;
    if (!p.file) throw UsageError("--size needs --image");
    std::smatch match;
    // The whole text must match, and five digits at most keep stoi within int: 99999x1 passes here
    // and fails the range check, while 100000x1 already fails here.
    if (!std::regex_match(*size, match, std::regex("([0-9]{1,5})x([0-9]{1,5})")))
        throw UsageError("--size must be WIDTHxHEIGHT in pixels, not '" + *size + "'");
    p.width = std::stoi(match[1]);
    p.height = std::stoi(match[2]);
    if (p.width < 1 || p.height < 1 || p.width > 10000 || p.height > 10000)
        throw UsageError("--size must be 1 to 10000 pixels each way, not '" + *size + "'");
    return p;
}

void write_picture(const CommandContext& ctx, const PictureOptions& picture, const std::function<void(Canvas&)>& draw) {
    save_picture_file(*picture.file, picture.width, picture.height, draw, ctx.open_picture);
}

std::string picture_help(int width, int height) {
    return "                  SVG (shapes and texts) when F ends with .svg, PNG for .png,\n"
           "                  else a bitmap\n"
           "  --size WxH      picture size in pixels (default " +
           std::to_string(width) + "x" + std::to_string(height) + ")\n";
}

}  // namespace nuv::cli
