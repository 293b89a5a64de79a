// Rectangles as the drawing calls take them: right and bottom are exclusive.
#pragma once

#include <algorithm>

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool operator==(const TRect&) const = default;
};

// The last two arguments are width and height, not right and bottom: Right = x + w, Bottom = y +
// h.
inline TRect Bounds(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

// Disjoint inputs give an inverted result. For example, (0,0,5,5) with (10,0,20,5) gives Left 10
// and Right 5, which Empty treats as empty.
inline TRect Intersect(const TRect& a, const TRect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}
