// The gradient fill.
#include "app/GradientFill.h"

#include <cstdint>
#include <cstdlib>

#include "media/draw/Surface.h"

// The product is taken in 64 bits so that it cannot overflow. Rounding adds half of |c| before
// dividing the magnitudes, then applies the sign: MulDiv(1, 320, 256) = (320 + 128) / 256 = 1 and
// MulDiv(3, -5, 2) = -(15 + 1) / 2 = -8.
int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    int64_t p = static_cast<int64_t>(a) * b;
    bool negative = (p < 0) != (c < 0);
    int64_t q = (std::llabs(p) + std::llabs(static_cast<int64_t>(c)) / 2) / std::llabs(static_cast<int64_t>(c));
    return static_cast<int>(negative ? -q : q);
}

// Band 0 yields start exactly and band 255 yields end exactly, because MulDiv(255, d, 255) = d.
TColor GradientBandColor(TColor start, TColor end, int band) {
    return RGB(GetR(start) + MulDiv(band, GetR(end) - GetR(start), 255),
               GetG(start) + MulDiv(band, GetG(end) - GetG(start), 255),
               GetB(start) + MulDiv(band, GetB(end) - GetB(start), 255));
}

void GradientFill(Surface& surface, const TRect& r, TColor start, TColor end, GradientDirection direction,
                  int firstBand, int lastBand) {
    if (firstBand < 0) firstBand = 0;
    if (lastBand > 255) lastBand = 255;
    bool vertical = direction == GradientDirection::TopToBottom;
    int extent = vertical ? r.Height() : r.Width();
    for (int i = firstBand; i <= lastBand; ++i) {
        // When the extent is under 256 pixels, consecutive bands can round to the same edge; such
        // zero-width bands are skipped, and their colours never appear.
        int from = MulDiv(i, extent, 256);
        int to = MulDiv(i + 1, extent, 256);
        if (to <= from) continue;
        TRect band = vertical ? TRect{r.Left, r.Top + from, r.Right, r.Top + to}
                              : TRect{r.Left + from, r.Top, r.Left + to, r.Bottom};
        surface.FillRect(band, surface.ColorMatch(GradientBandColor(start, end, i)));
    }
}
