// The pixel loops of the image drawing operations on the RGB565 surface.
#include "media/draw/ImageDraw.h"

#include <algorithm>
#include <cstdint>

#include "media/draw/ImageItem.h"
#include "media/draw/Surface.h"

namespace {

// Where the pattern lands and how it is sampled after clipping to the surface.
struct Span {
    TRect dst;         // clipped destination
    int64_t sx0 = 0;   // source x of dst.Left, 16.16
    int64_t sy0 = 0;   // source y of dst.Top, 16.16
    int64_t stepX = 0;
    int64_t stepY = 0;
};

bool Prepare(const ImageItem& item, const Surface& dest, const TRect& rect, int pattern, Span& s) {
    if (!dest.CanDraw() || !item.HasDrawable()) return false;
    if (pattern < 0 || pattern >= item.PatternCount()) return false;
    if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return false;
    TRect src = item.PatternRect(pattern);
    // The pattern may reach past the picture's edge when the stored pattern size is
    // larger than what is left of the picture; sample only inside the picture.
    if (src.Right > item.PictureWidth() || src.Bottom > item.PictureHeight()) return false;
    s.dst = Intersect(rect, dest.ClipRect());
    if (s.dst.Empty()) return false;
    // Source size / destination size per destination pixel, in 16.16.
    const int64_t rw = static_cast<int64_t>(rect.Right) - rect.Left;
    const int64_t rh = static_cast<int64_t>(rect.Bottom) - rect.Top;
    s.stepX = (static_cast<int64_t>(src.Width()) << 16) / rw;
    s.stepY = (static_cast<int64_t>(src.Height()) << 16) / rh;
    // Clipping cuts the source by the same proportion, so the visible part stays in place.
    s.sx0 = (static_cast<int64_t>(src.Left) << 16) + (static_cast<int64_t>(s.dst.Left) - rect.Left) * s.stepX;
    s.sy0 = (static_cast<int64_t>(src.Top) << 16) + (static_cast<int64_t>(s.dst.Top) - rect.Top) * s.stepY;
    return true;
}

template <typename Op>
void Blit(const ImageItem& item, Surface& dest, const Span& s, Op op) {
    const uint16_t* pix = item.DrawablePixels();
    const int pitch = item.PictureWidth();
    const bool keyed = item.Transparent;
    const uint16_t key = dest.ColorMatch(item.TransparentColor);
    int64_t sy = s.sy0;
    for (int y = s.dst.Top; y < s.dst.Bottom; ++y, sy += s.stepY) {
        const uint16_t* srow = pix + static_cast<size_t>(sy >> 16) * pitch;
        uint16_t* drow = dest.Row(y);
        int64_t sx = s.sx0;
        for (int x = s.dst.Left; x < s.dst.Right; ++x, sx += s.stepX) {
            uint16_t p = srow[sx >> 16];
            if (keyed && p == key) continue;
            drow[x] = op(p, drow[x]);
        }
    }
}

inline int R5(uint16_t p) { return p >> 11; }
inline int G6(uint16_t p) { return (p >> 5) & 0x3F; }
inline int B5(uint16_t p) { return p & 0x1F; }
inline uint16_t Pack(int r, int g, int b) { return static_cast<uint16_t>((r << 11) | (g << 5) | b); }
// v * a / 255, rounded.
inline int Scale(int v, int a) { return (v * a + 127) / 255; }

}  // namespace

void Draw(const ImageItem& item, Surface& dest, int x, int y, int pattern) {
    Span s;
    if (!Prepare(item, dest, Bounds(x, y, item.Width(), item.Height()), pattern, s)) return;
    // Unscaled: one source pixel per destination pixel, row by row.
    const uint16_t* pix = item.DrawablePixels();
    const int pitch = item.PictureWidth();
    const int sx = static_cast<int>(s.sx0 >> 16);
    int sy = static_cast<int>(s.sy0 >> 16);
    const int w = s.dst.Width();
    const uint16_t key = dest.ColorMatch(item.TransparentColor);
    for (int row = s.dst.Top; row < s.dst.Bottom; ++row, ++sy) {
        const uint16_t* src = pix + static_cast<size_t>(sy) * pitch + sx;
        uint16_t* dst = dest.Row(row) + s.dst.Left;
        if (!item.Transparent) {
            std::copy_n(src, w, dst);
            continue;
        }
        // A select rather than a skipped store, so that the row is copied a vector at a time.
        for (int i = 0; i < w; ++i) dst[i] = src[i] != key ? src[i] : dst[i];
    }
}

void StretchDraw(const ImageItem& item, Surface& dest, const TRect& rect, int pattern) {
    Span s;
    if (!Prepare(item, dest, rect, pattern, s)) return;
    Blit(item, dest, s, [](uint16_t src, uint16_t) { return src; });
}

void DrawAdd(const ImageItem& item, Surface& dest, const TRect& rect, int pattern, int alpha) {
    Span s;
    if (alpha <= 0 || !Prepare(item, dest, rect, pattern, s)) return;
    if (alpha >= 255) {
        Blit(item, dest, s, [](uint16_t src, uint16_t d) {
            return Pack(std::min(R5(src) + R5(d), 31), std::min(G6(src) + G6(d), 63), std::min(B5(src) + B5(d), 31));
        });
        return;
    }
    Blit(item, dest, s, [alpha](uint16_t src, uint16_t d) {
        return Pack(std::min(Scale(R5(src), alpha) + R5(d), 31), std::min(Scale(G6(src), alpha) + G6(d), 63),
                    std::min(Scale(B5(src), alpha) + B5(d), 31));
    });
}

void DrawAlpha(const ImageItem& item, Surface& dest, const TRect& rect, int pattern, int alpha) {
    Span s;
    if (alpha <= 0 || !Prepare(item, dest, rect, pattern, s)) return;
    if (alpha >= 255) {
        Blit(item, dest, s, [](uint16_t src, uint16_t) { return src; });
        return;
    }
    const int inv = 255 - alpha;
    Blit(item, dest, s, [alpha, inv](uint16_t src, uint16_t d) {
        return Pack((R5(src) * alpha + R5(d) * inv + 127) / 255, (G6(src) * alpha + G6(d) * inv + 127) / 255,
                    (B5(src) * alpha + B5(d) * inv + 127) / 255);
    });
}
