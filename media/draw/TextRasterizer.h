// Turns a line of UTF-8 text into a coverage mask in the canvas font.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// One horizontal run of set pixels in a mask: columns [begin, end) of a row.
struct TextRun {
    int row = 0;
    int begin = 0;
    int end = 0;
};

struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> ink;  // width*height, 1 where the glyphs cover the pixel

    // What the canvas draws: the glyphs as runs, and the one-pixel ring around them
    // (every pixel next to a glyph pixel, eight neighbours, that no glyph covers; rows
    // and columns from -1 to the size). Made once with the mask, so that text drawn every
    // frame (the HUD) pays for its outline once per text, not once per frame.
    std::vector<TextRun> inkRuns;
    std::vector<TextRun> ringRuns;

    // A mask and its runs from a width*height coverage grid (any non-zero is ink).
    static TextMask FromInk(int width, int height, std::vector<uint8_t> ink);
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // pointSize at 96 dots per inch, like the canvas font; bold selects the bold face.
    // The mask stays valid until the next call.
    virtual const TextMask& Render(std::string_view utf8, int pointSize, bool bold) = 0;
};
