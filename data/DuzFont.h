// Palette bitmap fonts: the glyph block (TUHWstrukt) with its binary property layout,
// the font component (TDuzFont) that measures and draws single-byte texts, and the
// six-font table the main form draws its titles and scene texts with.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "media/draw/Color.h"

class Surface;
class Canvas;

// One character's pixels inside GlyphData.
struct TGlyph {
    uint16_t Offset = 0;      // 1-based position of the first pixel in GlyphData
    uint8_t GlyphWidth = 0;   // at least 1
    uint8_t GlyphHeight = 0;
    uint8_t YOffset = 0;      // rows between the top of the text box and the first row
};

class TUHWstrukt {
public:
    // Size of the header (fields and palette) and of the 256 glyph slots, in bytes.
    static constexpr size_t kHeaderSize = 1032;
    static constexpr size_t kSlotsSize = 256 * 6;

    uint8_t SpaceLength = 0;
    uint8_t FontHeight = 0;
    uint8_t TransparentIndex = 0;
    int8_t CharSpace = 0;
    std::array<TColor, 256> Palette{};
    std::array<std::optional<TGlyph>, 256> Glyphs{};
    std::vector<uint8_t> GlyphData;  // DataSize bytes

    uint16_t DataSize() const { return static_cast<uint16_t>(GlyphData.size()); }
    // All glyphs absent, no data; header fields and palette zero.
    void Clear();

    // Replaces the contents with a property block. Empties the font first, so a block
    // that fails to read (ReadError) leaves an empty font, never a half-read one.
    // Bytes after the layout's end are a read error too.
    void Read(std::span<const uint8_t> bytes);
    // The property block of the current contents.
    std::vector<uint8_t> Write() const;

    // The glyph of a code when it is present and its pixels lie inside GlyphData.
    const TGlyph* Glyph(uint8_t code) const;
};

class TDuzFont {
public:
    TDuzFont();

    int8_t CharSpace() const { return charSpace_; }
    int8_t SpaceLength() const { return spaceLength_; }
    // Both store into the glyph block too, which is what drawing uses.
    void SetCharSpace(int8_t v);
    void SetSpaceLength(int8_t v);

    TUHWstrukt& DuzStrukt() { return strukt_; }
    const TUHWstrukt& DuzStrukt() const { return strukt_; }
    // Reads the DuzStrukt property; the block's spacing replaces the component's.
    void ReadDuzStrukt(std::span<const uint8_t> bytes);

    // Width of the text box of text, in pixels.
    int TextWidth(std::string_view text) const;
    // Draws text with its text box's top-left corner at (x, y); only glyph pixels are
    // set, and nothing outside the text box or the surface.
    void DrawString(Surface& surface, int x, int y, std::string_view text) const;
    void DrawString(Canvas& canvas, int x, int y, std::string_view text) const;

private:
    template <class Plot>
    void Draw(int x, int y, std::string_view text, Plot plot) const;

    int8_t charSpace_ = 2;
    int8_t spaceLength_ = 4;
    TUHWstrukt strukt_;
};

// The game's font file: the six property blocks in DuzFontIndex order, each preceded
// by its 4-byte little-endian length, after the 8-byte mark "ZOGFONT1".
constexpr const char* kFontFileName = "zog.fnt";
constexpr int kFontCount = 6;

class FontTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The main form's font table: position i holds DuzFontIndex i + 1.
using TDuzFontTable = std::array<TDuzFont, kFontCount>;

// Draws text in font DuzFontIndex fontIndex (1..6) of the table with the text box's
// top-left corner at (x, y); any other index draws nothing.
void DrawString(const TDuzFontTable& table, int fontIndex, Surface& surface, int x, int y, std::string_view text);
void DrawString(const TDuzFontTable& table, int fontIndex, Canvas& canvas, int x, int y, std::string_view text);

std::vector<uint8_t> WriteFontTable(std::span<const TUHWstrukt> fonts);
// Reads the six fonts from file bytes, index 1..6 at positions 0..5. Throws ReadError
// on any damage (wrong mark, short block, bad glyph, trailing bytes).
TDuzFontTable ReadFontTable(std::span<const uint8_t> bytes);
// Loads the font file; throws FontTableError (file missing or unreadable) or ReadError.
// The main form logs "位图字体初始化失败" and stops start-up on either.
TDuzFontTable LoadFontTable(const std::string& path);
