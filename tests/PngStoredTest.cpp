// The library-free PNG encoder of the browser's build: libpng reads back every pixel, for
// pictures of one stored block and of several.
#include <gtest/gtest.h>
#include <png.h>

#include "media/formats/PngEncode.h"

namespace {

// Decodes a whole PNG from memory into 8-bit channels; false on any libpng error.
bool Decode(const std::vector<uint8_t>& bytes, int& width, int& height, int& channels, std::vector<uint8_t>& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    image.format = (image.format & PNG_FORMAT_FLAG_ALPHA) ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    channels = PNG_IMAGE_PIXEL_CHANNELS(image.format);
    pixels.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
}

TEST(PngStored, LibpngReadsEveryPixelBack) {
    struct Case {
        int width, height, channels;
    };
    // 1x1; a row that does not fill a block; 320x240 RGB (230 KB: four stored blocks);
    // a row whose raw size (with its filter byte) is one byte past a block.
    for (const Case c : {Case{1, 1, 3}, Case{7, 3, 4}, Case{320, 240, 3}, Case{21845, 1, 3}}) {
        std::vector<uint8_t> data(static_cast<size_t>(c.width) * c.height * c.channels);
        for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7 + i / 13);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(EncodePngStored(c.width, c.height, c.channels, data.data(), bytes));
        int w = 0, h = 0, ch = 0;
        std::vector<uint8_t> back;
        ASSERT_TRUE(Decode(bytes, w, h, ch, back)) << c.width << "x" << c.height;
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        EXPECT_EQ(ch, c.channels);
        EXPECT_TRUE(back == data) << c.width << "x" << c.height << "x" << c.channels;
    }
}

TEST(PngStored, RefusesWhatIsNoPicture) {
    std::vector<uint8_t> bytes, data(12);
    EXPECT_FALSE(EncodePngStored(0, 1, 3, data.data(), bytes));
    EXPECT_FALSE(EncodePngStored(2, 2, 2, data.data(), bytes));
    EXPECT_FALSE(EncodePngStored(2, 2, 3, nullptr, bytes));
}

}  // namespace
