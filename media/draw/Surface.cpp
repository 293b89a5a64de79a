// The in-memory RGB565 surface.
#include "media/draw/Surface.h"

#include <algorithm>

// Sizes below 1 are raised to 1, so the pixel vector is never empty and Row(0) always has a pixel.
// Every pixel starts at 0.
Surface::Surface(int width, int height, TextRasterizer* text)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * height_, 0), text_(text) {}

void Surface::Fill(uint16_t pixel) { std::fill(pixels_.begin(), pixels_.end(), pixel); }

void Surface::FillRect(const TRect& r, uint16_t pixel) {
    TRect c = Intersect(r, ClipRect());
    if (c.Empty()) return;
    for (int y = c.Top; y < c.Bottom; ++y) std::fill(Row(y) + c.Left, Row(y) + c.Right, pixel);
}

uint16_t Surface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return Row(y)[x];
}

void Surface::SetPixel(int x, int y, uint16_t pixel) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Row(y)[x] = pixel;
}

// The canvas is made on the first call with the rasterizer given to the constructor. It is then
// kept, so every later call returns the same canvas.
Canvas& Surface::GetCanvas() {
    if (!canvas_) canvas_ = std::make_unique<Canvas>(*this, text_);
    return *canvas_;
}

