#pragma once
// Readers of the two picture files the program writes, for tests: 24-bit
// bitmaps and PNG made of stored deflate blocks. Anything else fails the
// test that reads it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <png.h>

#include "common/rgb_image.h"

namespace nuv::test {

inline std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

inline RgbImage decode_bmp(const std::string& b) {
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(le(b, 28, 2), 24u);
    const int w = static_cast<int>(le(b, 18, 4)), h = static_cast<int>(le(b, 22, 4));
    const std::size_t row = static_cast<std::size_t>((w * 3 + 3) / 4 * 4);
    EXPECT_EQ(b.size(), le(b, 10, 4) + row * h);
    RgbImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.at(x, h - 1 - y) = le(b, le(b, 10, 4) + y * row + 3 * x, 3);
    return image;
}

// Decoded by libpng, as any program reading the file would.
inline RgbImage decode_png(const std::string& b) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, b.data(), b.size())) {
        ADD_FAILURE() << "not a PNG: " << png.message;
        return {};
    }
    png.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(png));
    EXPECT_TRUE(png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) << png.message;
    RgbImage image(static_cast<int>(png.width), static_cast<int>(png.height));
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
    return image;
}

}  // namespace nuv::test
