// Colour values (32-bit 0x00BBGGRR, red in the low byte) and the 16-bit RGB565 pixels
// of the surface.
#pragma once

#include <cstdint>

using TColor = uint32_t;

constexpr TColor RGB(int r, int g, int b) {
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetR(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GetG(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetB(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clBlue = RGB(0, 0, 255);

// RGB565: red in the top 5 bits, green 6, blue 5.
constexpr uint16_t ToPixel565(TColor c) {
    return static_cast<uint16_t>(((GetR(c) >> 3) << 11) | ((GetG(c) >> 2) << 5) | (GetB(c) >> 3));
}
// Widens each channel by repeating its top bits, so white stays white.
constexpr TColor FromPixel565(uint16_t p) {
    int r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
    return RGB((r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2));
}
