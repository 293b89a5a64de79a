// Turns a line of UTF-8 text into a coverage mask in the canvas font.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> ink;  // width*height, 1 where the glyphs cover the pixel
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // pointSize at 96 dots per inch, like the canvas font; bold selects the bold face.
    virtual const TextMask& Render(std::string_view utf8, int pointSize, bool bold) = 0;
};
