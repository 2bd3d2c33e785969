/*
 * Encodes small images as BMP and PNG, decodes them again with the test readers and compares the
 * pixels. A second test saves through save_image_file and compares the bytes on disk with the
 * encoders' output, so it relies on the first to prove those encoders right.
 */
#include "common/image_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_runner.h"
#include "common/image_decoders.h"
#include "common/text_file.h"

namespace nuv {
namespace {

// Three pixels wide so that bitmap rows need padding; more than one stored
// block's worth of PNG rows.
RgbImage sample_image() {
    // A PNG row here is one filter byte and nine colour bytes, so 9000 rows make 90000 bytes, more
    // than the 65535 a stored block can hold.
    RgbImage image(3, 9000);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) image.at(x, y) = rgb(x * 100, y % 256, (x + y) % 7 * 30);
    return image;
}

TEST(ImageFileTest, BitmapAndPngHoldThePixels) {
    const RgbImage image = sample_image();
    const std::string bmp = encode_bmp(image);
    // The headers take 54 bytes, and each row of 9 colour bytes is padded to 12, a multiple of
    // four.
    EXPECT_EQ(bmp.size(), 54u + 12u * 9000u);
    EXPECT_EQ(test::decode_bmp(bmp).pixels, image.pixels);
    EXPECT_EQ(test::decode_png(encode_png(image)).pixels, image.pixels);
    // The last chunk of every PNG, with its checksum.
    EXPECT_EQ(encode_png(image).substr(encode_png(image).size() - 12),
              std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12));
}

TEST(ImageFileTest, TheNameChoosesTheFormatAndAFailedWriteLeavesNothing) {
    const test::ScratchDir dir;
    const RgbImage image(2, 2, 0x123456);
    save_image_file(dir.file("a.PNG"), image);
    save_image_file(dir.file("a.bmp"), image);
    // The ending is matched in either letter case, and a name without one gives a bitmap.
    save_image_file(dir.file("a"), image);
    EXPECT_EQ(test::read_bytes(dir.file("a.PNG")), encode_png(image));
    EXPECT_EQ(test::read_bytes(dir.file("a.bmp")), encode_bmp(image));
    EXPECT_EQ(test::read_bytes(dir.file("a")), encode_bmp(image));
    EXPECT_THROW(save_image_file(dir.file("missing/a.png"), image), FileError);
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

}  // namespace
}  // namespace nuv
