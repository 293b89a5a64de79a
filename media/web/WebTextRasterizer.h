// The canvas font in a browser page: the game's own glyph masks ("canvas.glyphs", the
// native build's rendering glyph by glyph) wherever they hold the line; a line they
// cannot draw (a character typed that the game's texts never use) is drawn by the page
// with DejaVu Sans or the browser's CJK face, unsmoothed, which may differ by a pixel
// here and there from the native rendering.
#pragma once

#include <memory>
#include <string>

#include "media/draw/TextRasterizer.h"

class WebTextRasterizer final : public TextRasterizer {
public:
    // exact: the glyph masks (null when the file could not be read).
    explicit WebTextRasterizer(std::unique_ptr<TextRasterizer> exact) : exact_(std::move(exact)) {}
    const TextMask& Render(std::string_view utf8, int pointSize, bool bold) override;

private:
    std::unique_ptr<TextRasterizer> exact_;
    // Recently drawn texts; the overlays repeat the same strings every frame.
    TextMaskCache cache_;
    TextMask empty_;
};
