// GDI-style drawing on the surface: text in the canvas font, filled rectangles,
// raised frames and pixel copies.
#pragma once

#include <string_view>

#include "media/draw/Color.h"
#include "media/draw/Rect.h"

class Surface;
class TextRasterizer;

enum class BrushStyle { Solid, Clear };

struct CanvasFont {
    TColor Color = clBlack;
    int Size = 8;  // points
    bool Bold = false;
    // A one-pixel ring in OutlineColor around every glyph, so that the text stays readable
    // on any picture behind it (white on a white sky, dark on a dark one).
    bool Outline = false;
    TColor OutlineColor = clBlack;
};

struct CanvasBrush {
    BrushStyle Style = BrushStyle::Solid;
    TColor Color = clWhite;
};

class Canvas {
public:
    Canvas(Surface& surface, TextRasterizer* text) : surface_(surface), text_(text) {}

    CanvasFont Font;
    CanvasBrush Brush;

    // Text with its top-left corner at (x, y); with a solid brush the text's box is
    // filled with the brush colour first.
    void TextOut(int x, int y, std::string_view utf8);
    int TextWidth(std::string_view utf8);
    int TextHeight(std::string_view utf8);

    // A solid rectangle in the brush colour, clipped to the surface.
    void FillRect(const TRect& r);
    // A raised frame of the given width inside r; r shrinks by the width, as the
    // platform's frame call does.
    void Frame3D(TRect& r, TColor topLeft, TColor bottomRight, int width);

    void SetPixel(int x, int y, TColor c);
    // Copies srcRect of another canvas's surface into destRect (sizes equal: a plain
    // copy; otherwise nearest-sample scaling).
    void CopyRect(const TRect& destRect, const Canvas& source, const TRect& srcRect);
    // Copies a whole bitmap (an off-screen surface) with its top-left corner at (x, y).
    void Draw(int x, int y, const Surface& bitmap);

    Surface& Target() { return surface_; }
    const Surface& Target() const { return surface_; }

private:
    Surface& surface_;
    TextRasterizer* text_;
};
