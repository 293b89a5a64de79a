// 24-bit BMP writing.
#include "media/formats/BmpWriter.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "media/draw/Surface.h"
#include "media/util/WholeFile.h"

namespace {

// Little-endian, low byte first, as the BMP header fields are stored.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

bool WriteBmp24(const std::string& path, const Surface& surface) {
    const int w = surface.Width(), h = surface.Height();
    // Each row is padded to a multiple of 4 bytes. For example, width 321 gives 963 bytes, rounded
    // up to 964.
    const uint32_t rowBytes = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(h);
    std::vector<uint8_t> b;
    b.reserve(54 + imageBytes);
    b.push_back('B');
    b.push_back('M');
    // The 54 is the 14-byte file header plus the 40-byte info header. It is both the pixel offset
    // written below and the part of the file size that precedes the pixels.
    Put32(b, 54 + imageBytes);
    Put32(b, 0);
    Put32(b, 54);
    Put32(b, 40);  // BITMAPINFOHEADER
    Put32(b, static_cast<uint32_t>(w));
    // A positive height marks the rows as stored bottom-up, matching the loop below that starts at
    // the last surface row.
    Put32(b, static_cast<uint32_t>(h));
    Put16(b, 1);
    Put16(b, 24);
    Put32(b, 0);  // BI_RGB
    Put32(b, imageBytes);
    Put32(b, 2835);  // 72 dpi
    Put32(b, 2835);
    Put32(b, 0);
    Put32(b, 0);
    for (int y = h - 1; y >= 0; --y) {  // bottom-up rows
        const uint16_t* row = surface.Row(y);
        for (int x = 0; x < w; ++x) {
            // Each pixel is widened from RGB565 and written blue, green, red, the byte order of
            // 24-bit BMP pixels.
            TColor c = FromPixel565(row[x]);
            b.push_back(static_cast<uint8_t>(GetB(c)));
            b.push_back(static_cast<uint8_t>(GetG(c)));
            b.push_back(static_cast<uint8_t>(GetR(c)));
        }
        for (uint32_t pad = static_cast<uint32_t>(w) * 3; pad < rowBytes; ++pad) b.push_back(0);
    }
    return WriteWholeFile(path, std::span<const uint8_t>(b));
}
