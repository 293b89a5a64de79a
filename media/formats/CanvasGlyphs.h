// "canvas.glyphs": the canvas font as single-glyph masks, for builds without a font
// renderer (the browser's). The windowed build makes it from its own font renderer, so
// text composed from it has the same pixels.
//
// Layout, little-endian: "ZOGGLYF1"; u16 face count; per face: u8 flags (1 = the CJK
// face, 2 = bold), u8 point size, u32 glyph count; per glyph, in ascending code point
// order: u32 code point, i16 left bearing (pixels from the pen to the first ink column,
// may be negative), i16 advance (pixels), u16 width, u16 height, then the mask of the
// glyph drawn alone, width*height bits, row by row, most significant bit first, padded to
// a whole byte at the end.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

struct CanvasGlyph {
    int left = 0;                // left bearing, pixels
    int advance = 0;             // pen advance, pixels
    int width = 0;               // the mask of the glyph drawn alone
    int height = 0;
    std::vector<uint8_t> ink;    // width*height, 1 where ink
};

struct CanvasGlyphFace {
    bool cjk = false;
    bool bold = false;
    int pointSize = 0;
    std::map<char32_t, CanvasGlyph> glyphs;
};

struct CanvasGlyphs {
    std::vector<CanvasGlyphFace> faces;
};

inline constexpr const char* kCanvasGlyphsFileName = "canvas.glyphs";

std::vector<uint8_t> WriteCanvasGlyphs(const CanvasGlyphs& glyphs);
// Throws ReadError (ByteReader.h) naming what is wrong; never reads past the data or
// allocates more than the data can hold.
CanvasGlyphs ReadCanvasGlyphs(std::span<const uint8_t> bytes);
