// Canvas text composed from single-glyph masks ("canvas.glyphs"), for builds without a
// font renderer. Glyphs stand at whole-pixel pen positions, as the windowed build's
// renderer places them with its hinting, so the same text gives the same mask there.
#pragma once

#include <string>

#include "media/draw/TextRasterizer.h"
#include "media/formats/CanvasGlyphs.h"

class GlyphTextRasterizer final : public TextRasterizer {
public:
    explicit GlyphTextRasterizer(CanvasGlyphs glyphs) : glyphs_(std::move(glyphs)) {}
    // Text that holds any character beyond ASCII is drawn in the CJK face, as the windowed
    // build does; a size or character the file lacks draws nothing.
    const TextMask& Render(std::string_view utf8, int pointSize, bool bold) override;

private:
    const CanvasGlyphFace* FaceFor(bool cjk, bool bold, int pointSize) const;

    CanvasGlyphs glyphs_;
    // Recently drawn texts; the HUD repeats the same strings every frame.
    TextMaskCache cache_;
    TextMask empty_;
};
