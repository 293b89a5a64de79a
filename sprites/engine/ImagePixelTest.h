// Pixel-exact overlap of two image frames: true at the first position where both have a
// pixel that is not their transparent colour.
#pragma once

#include <cstdint>

class ImageItem;

// One frame as the test reads it: rows of Width pixels of BitCount bits (8, 16, 24 or 32),
// Pitch bytes apart, starting at the frame's top-left pixel.
struct TPixelFrame {
    const uint8_t* Bits = nullptr;  // null: no pixel data (the rectangle test decides)
    int Pitch = 0;                  // bytes per row
    int BitCount = 16;
    int Width = 0;                  // pixels
    int Height = 0;
    bool Keyed = true;              // false: every pixel is solid
    uint32_t TransparentPixel = 0;  // raw value (24- and 32-bit: the low 24 bits count)
};

// Frame 1 with its top-left at (x1, y1), frame 2 at (x2, y2).
bool ImagePixelTest(const TPixelFrame& f1, int x1, int y1, const TPixelFrame& f2, int x2, int y2);

// Pattern `pattern` of an image item as a frame: its RGB565 drawable pixels and its colour
// key. Without a drawable only the size is filled in; a pattern out of range is empty.
TPixelFrame PatternFrame(const ImageItem& item, int pattern);
