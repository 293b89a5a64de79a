// Turns a line of UTF-8 text into a coverage mask in the canvas font.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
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

// The masks of the texts drawn lately, the most recent first: the HUD and the overlays draw
// the same strings every frame. Holds at most kSize masks.
class TextMaskCache {
public:
    static constexpr std::size_t kSize = 256;
    // The held mask of the text at this size and weight, now the most recent; null if none.
    const TextMask* Find(std::string_view utf8, int pointSize, bool bold);
    // Holds a newly made mask, dropping the least recently used one beyond kSize.
    const TextMask& Put(std::string_view utf8, int pointSize, bool bold, TextMask mask);
    void Clear() { entries_.clear(); }
    std::size_t Size() const { return entries_.size(); }

private:
    using Key = std::tuple<std::string, int, bool>;
    std::list<std::pair<Key, TextMask>> entries_;
};
