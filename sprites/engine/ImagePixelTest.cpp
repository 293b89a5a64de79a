// Pixel-exact overlap of two frames of any of the four pixel depths.
#include "sprites/engine/ImagePixelTest.h"

#include <algorithm>
#include <cstddef>

#include "media/draw/Color.h"
#include "media/draw/ImageItem.h"

namespace {

// Pixels are read little-endian; a 32-bit pixel drops its fourth byte, matching the 24-bit mask in
// Key.
uint32_t PixelAt(const uint8_t* row, int x, int bitCount) {
    switch (bitCount) {
        case 8:
            return row[x];
        case 16:
            return static_cast<uint32_t>(row[2 * x] | (row[2 * x + 1] << 8));
        case 24:
            return static_cast<uint32_t>(row[3 * x] | (row[3 * x + 1] << 8) | (row[3 * x + 2] << 16));
        default: {
            const uint8_t* p = row + 4 * x;
            return static_cast<uint32_t>(p[0] | (p[1] << 8) | (p[2] << 16));  // low 24 bits
        }
    }
}

uint32_t Key(const TPixelFrame& f) {
    return f.BitCount >= 24 ? (f.TransparentPixel & 0xFFFFFFu) : f.TransparentPixel;
}

}  // namespace

bool ImagePixelTest(const TPixelFrame& f1, int x1, int y1, const TPixelFrame& f2, int x2, int y2) {
    // Coarse test: frame 2 relative to frame 1.
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    if (f1.Width <= 0 || f1.Height <= 0 || f2.Width <= 0 || f2.Height <= 0) return false;
    // In frame 1's coordinates, frame 1 spans [0, Width) and frame 2 spans [dx, dx + Width);
    // widths 10 and 4 with dx 8 share columns 8 and 9.
    if (!(std::max(0, dx) < std::min(f1.Width, dx + f2.Width) &&
          std::max(0, dy) < std::min(f1.Height, dy + f2.Height)))
        return false;
    if (f1.Bits == nullptr || f2.Bits == nullptr) return true;

    const int ax = std::max(dx, 0), ay = std::max(dy, 0);    // in frame 1
    const int bx = std::max(-dx, 0), by = std::max(-dy, 0);  // in frame 2
    // Continuing the example, ax is 8, bx is 0 and w is min(2, 4) = 2 columns to compare.
    const int w = std::min(f1.Width - ax, f2.Width - bx);
    const int h = std::min(f1.Height - ay, f2.Height - by);
    // Frames of different depths are not compared pixel by pixel, so they count as touching.
    if (f1.BitCount != f2.BitCount) return true;
    switch (f1.BitCount) {
        case 8: case 16: case 24: case 32: break;
        default: return true;  // a depth the test cannot read: the rectangles decide
    }
    const uint32_t k1 = Key(f1), k2 = Key(f2);
    for (int y = 0; y < h; ++y) {
        const uint8_t* r1 = f1.Bits + static_cast<std::ptrdiff_t>(ay + y) * f1.Pitch;
        const uint8_t* r2 = f2.Bits + static_cast<std::ptrdiff_t>(by + y) * f2.Pitch;
        for (int x = 0; x < w; ++x) {
            // A pixel is solid when its frame is unkeyed or the pixel differs from the key; the
            // first position where both frames are solid ends the scan.
            if ((!f1.Keyed || PixelAt(r1, ax + x, f1.BitCount) != k1) &&
                (!f2.Keyed || PixelAt(r2, bx + x, f2.BitCount) != k2))
                return true;
        }
    }
    return false;
}

TPixelFrame PatternFrame(const ImageItem& item, int pattern) {
    TPixelFrame f;
    const TRect r = item.PatternRect(pattern);
    f.Width = r.Width();
    f.Height = r.Height();
    // Every pattern frame is 16-bit, and its key is converted to the same format.
    f.BitCount = 16;
    f.Keyed = item.Transparent;
    f.TransparentPixel = ToPixel565(item.TransparentColor);
    if (item.HasDrawable() && !r.Empty()) {
        f.Pitch = item.PictureWidth() * 2;
        // Bits points at the pattern's top-left pixel inside the whole picture, and the pitch is
        // the picture's full row width.
        f.Bits = reinterpret_cast<const uint8_t*>(item.DrawablePixels()) +
                 static_cast<std::ptrdiff_t>(r.Top) * f.Pitch + static_cast<std::ptrdiff_t>(r.Left) * 2;
    }
    return f;
}
