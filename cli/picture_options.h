#pragma once
// The picture a drawing command writes besides its text: "--image FILE"
// and "--size WxH". The name chooses the format: SVG for ".svg", PNG for
// ".png", a bitmap otherwise.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli.h"
#include "platform/canvas.h"

namespace nuv::cli {

struct PictureOptions {
    std::optional<std::string> file;  // --image
    int width = 0, height = 0;        // --size, or the command's default
};

// Removes the two options from args; throws UsageError for a size that is
// not WIDTHxHEIGHT of 1 to 10000 pixels, or given without --image.
PictureOptions take_picture_options(std::vector<std::string>& args, int width, int height);

// Draws the picture and writes it (put in place when the command succeeds).
void write_picture(const CommandContext& ctx, const PictureOptions& picture, const std::function<void(Canvas&)>& draw);

// The help lines of --size, after the command's first line of --image
// ("  --image F       also draws ... and saves it:").
std::string picture_help(int width, int height);

}  // namespace nuv::cli
