// The game's drawing surface: 320x240 (by default) RGB565 pixels in memory, its
// 256-entry palette and its canvas. The backends only present it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "media/draw/Canvas.h"
#include "media/draw/Color.h"
#include "media/draw/Rect.h"

class TextRasterizer;

class Surface {
public:
    explicit Surface(int width = 320, int height = 240, TextRasterizer* text = nullptr);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int BitCount() const { return 16; }
    TRect ClipRect() const { return {0, 0, width_, height_}; }

    uint16_t* Pixels() { return pixels_.data(); }
    const uint16_t* Pixels() const { return pixels_.data(); }
    uint16_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const uint16_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }

    uint16_t ColorMatch(TColor c) const { return ToPixel565(c); }
    void Fill(uint16_t pixel);
    void FillRect(const TRect& r, uint16_t pixel);
    // The raw pixel; 0 outside the surface.
    uint16_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, uint16_t pixel);

    // Whether the surface can be drawn on (initialised and not lost); drawing
    // operations on images draw nothing while it cannot.
    bool CanDraw() const { return canDraw_; }
    void SetCanDraw(bool can) { canDraw_ = can; }

    // The colour table copied from the image lists; 16-bit drawing does not use it, the
    // palette fade does when the display can animate it.
    std::array<TColor, 256>& Palette() { return palette_; }
    std::array<TColor, 256>& DefaultPalette() { return defaultPalette_; }

    Canvas& GetCanvas();
    void ReleaseCanvas() {}

private:
    int width_;
    int height_;
    std::vector<uint16_t> pixels_;
    bool canDraw_ = true;
    std::array<TColor, 256> palette_{};
    std::array<TColor, 256> defaultPalette_{};
    TextRasterizer* text_;
    std::unique_ptr<Canvas> canvas_;
};
