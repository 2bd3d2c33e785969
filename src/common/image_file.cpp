/*
 * Encodes a picture in memory as BMP or PNG bytes, then hands the finished bytes to
 * write_file_atomically. The BMP is assembled byte by byte here, the PNG by libpng, and the file
 * name alone decides between them.
 */
#include "common/image_file.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

#include <png.h>

#include "common/text_file.h"

namespace nuv {

namespace {

// Lowest byte first, as BMP fields need; bytes above the count are dropped, so 0x112233 with 3
// bytes gives 33 22 11.
void put_le(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// `extension` in lower case, with its dot.
bool has_extension(const std::string& path, const std::string& extension) {
    if (path.size() < extension.size()) return false;
    std::string tail = path.substr(path.size() - extension.size());
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == extension;
}

}  // namespace

bool names_svg(const std::string& path) { return has_extension(path, ".svg"); }

std::string encode_bmp(const RgbImage& image) {
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    const std::uint32_t row = static_cast<std::uint32_t>((image.width * 3 + 3) / 4 * 4);
    const std::uint32_t data = row * static_cast<std::uint32_t>(image.height);
    std::string out = "BM";
    // The pixels start after 54 bytes of headers, 14 for the file and 40 for the picture, so the
    // file size is 54 plus the data.
    put_le(out, 54 + data, 4);
    put_le(out, 0, 4);
    put_le(out, 54, 4);
    put_le(out, 40, 4);  // BITMAPINFOHEADER
    put_le(out, static_cast<std::uint32_t>(image.width), 4);
    put_le(out, static_cast<std::uint32_t>(image.height), 4);
    put_le(out, 1, 2);
    put_le(out, 24, 2);
    put_le(out, 0, 4);  // no compression
    put_le(out, data, 4);
    put_le(out, 3780, 4);  // 96 dpi
    put_le(out, 3780, 4);
    put_le(out, 0, 4);
    put_le(out, 0, 4);
    // A positive height in the header means bottom-up rows, so the last row goes first.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) put_le(out, image.at(x, y), 3);  // B, G, R
        out.append(row - static_cast<std::uint32_t>(image.width) * 3, '\0');
    }
    return out;
}

std::string encode_png(const RgbImage& image) {
    std::vector<png_byte> rgb;
    rgb.reserve(image.pixels.size() * 3);
    for (const std::uint32_t p : image.pixels)
        rgb.insert(rgb.end(), {static_cast<png_byte>(p >> 16 & 0xFF), static_cast<png_byte>(p >> 8 & 0xFF),
                               static_cast<png_byte>(p & 0xFF)});
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    // Asked for the size first, then written into a buffer of that size.
    png_alloc_size_t size = 0;
    // A null buffer makes libpng only report the size needed. The zero stride means rows packed
    // without padding, as `rgb` holds them.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, rgb.data(), 0, nullptr))
        throw FileError(std::string("Cannot encode the picture: ") + png.message);
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, rgb.data(), 0, nullptr))
        throw FileError(std::string("Cannot encode the picture: ") + png.message);
    out.resize(size);
    return out;
}

void save_image_file(const std::string& path, const RgbImage& image) {
    // The encoding finishes before the write begins, so a picture that fails to encode leaves the
    // target untouched.
    write_file_atomically(path, has_extension(path, ".png") ? encode_png(image) : encode_bmp(image));
}

}  // namespace nuv
