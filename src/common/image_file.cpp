#include "common/image_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include "common/text_file.h"

namespace nuv {

namespace {

void put_le(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

void put_be32(std::string& out, std::uint32_t value) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

std::uint32_t crc32(const std::string& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char ch : bytes) c = table[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const std::string& bytes) {
    std::uint32_t a = 1, b = 0;
    for (const char ch : bytes) {
        a = (a + static_cast<unsigned char>(ch)) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

void put_chunk(std::string& out, const char* type, const std::string& data) {
    put_be32(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    put_be32(out, crc32(typed));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string stored_zlib(const std::string& raw) {
    std::string out("\x78\x01", 2);
    const std::size_t kBlock = 65535;
    std::size_t pos = 0;
    do {
        const std::size_t len = std::min(kBlock, raw.size() - pos);
        const bool last = pos + len == raw.size();
        out.push_back(last ? '\x01' : '\x00');
        put_le(out, static_cast<std::uint32_t>(len), 2);
        put_le(out, static_cast<std::uint32_t>(~len & 0xFFFF), 2);
        out.append(raw, pos, len);
        pos += len;
    } while (pos < raw.size());
    put_be32(out, adler32(raw));
    return out;
}

bool ends_with_png(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".png";
}

}  // namespace

std::string encode_bmp(const RgbImage& image) {
    const std::uint32_t row = static_cast<std::uint32_t>((image.width * 3 + 3) / 4 * 4);
    const std::uint32_t data = row * static_cast<std::uint32_t>(image.height);
    std::string out = "BM";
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
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) put_le(out, image.at(x, y), 3);  // B, G, R
        out.append(row - static_cast<std::uint32_t>(image.width) * 3, '\0');
    }
    return out;
}

std::string encode_png(const RgbImage& image) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    put_be32(header, static_cast<std::uint32_t>(image.width));
    put_be32(header, static_cast<std::uint32_t>(image.height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
    put_chunk(out, "IHDR", header);
    std::string raw;
    raw.reserve(static_cast<std::size_t>(image.height) * (1 + 3 * static_cast<std::size_t>(image.width)));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back('\0');  // filter: none
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.at(x, y);
            raw.push_back(static_cast<char>(p >> 16 & 0xFF));
            raw.push_back(static_cast<char>(p >> 8 & 0xFF));
            raw.push_back(static_cast<char>(p & 0xFF));
        }
    }
    put_chunk(out, "IDAT", stored_zlib(raw));
    put_chunk(out, "IEND", std::string());
    return out;
}

void save_image_file(const std::string& path, const RgbImage& image) {
    write_file_atomically(path, ends_with_png(path) ? encode_png(image) : encode_bmp(image));
}

}  // namespace nuv
