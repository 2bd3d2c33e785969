#pragma once
// Readers of the two picture files the program writes, for tests: 24-bit
// bitmaps and PNG made of stored deflate blocks. Anything else fails the
// test that reads it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/rgb_image.h"

namespace nuv::test {

inline std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

inline std::uint32_t be32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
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

inline RgbImage decode_stored_png(const std::string& b) {
    EXPECT_EQ(b.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    int w = 0, h = 0;
    std::string zlib;
    for (std::size_t at = 8; at + 8 <= b.size();) {
        const std::uint32_t len = be32(b, at);
        const std::string type = b.substr(at + 4, 4);
        if (type == "IHDR") {
            w = static_cast<int>(be32(b, at + 8));
            h = static_cast<int>(be32(b, at + 12));
            EXPECT_EQ(b.substr(at + 16, 2), std::string("\x08\x02", 2));  // 8-bit RGB
        }
        if (type == "IDAT") zlib += b.substr(at + 8, len);
        at += 12 + len;
    }
    std::string raw;
    for (std::size_t at = 2; at < zlib.size() - 4;) {
        EXPECT_EQ(zlib[at] & 0x06, 0) << "only stored blocks";
        const std::uint32_t len = le(zlib, at + 1, 2);
        raw += zlib.substr(at + 5, len);
        at += 5 + len;
    }
    RgbImage image(w, h);
    EXPECT_EQ(raw.size(), static_cast<std::size_t>(h) * (1 + 3 * w));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t p = static_cast<std::size_t>(y) * (1 + 3 * w) + 1 + 3 * x;
            image.at(x, y) = be32(std::string(1, '\0') + raw.substr(p, 3), 0);
        }
    return image;
}

}  // namespace nuv::test
