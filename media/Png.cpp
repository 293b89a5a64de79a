// PNG writing through libpng.
#include "media/Png.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "media/Color.h"
#include "media/Surface.h"

// Passes the surface's pixels and size straight through, so the pixel buffer is read as
// Width*Height values stored row after row with no padding.
bool WritePng(const std::string& path, const Surface& surface) {
    return WritePng565(path, surface.Pixels(), surface.Width(), surface.Height());
}

bool WritePng565(const std::string& path, const uint16_t* pixels, int width, int height) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Any libpng error made after this point jumps back to this setjmp; the write structures are
    // then destroyed, the file is closed and false is returned.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    // Eight bits per channel in three channels with no alpha: each RGB565 pixel becomes one RGB
    // triple.
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One row buffer of width*3 bytes is reused for every row; width is widened to size_t before
    // the multiply.
    std::vector<png_byte> row(static_cast<size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // FromPixel565 repeats each channel's top bits, so 0xFFFF becomes (255, 255, 255)
            // rather than (248, 252, 248).
            TColor c = FromPixel565(pixels[static_cast<size_t>(y) * width + x]);
            row[x * 3 + 0] = static_cast<png_byte>(GetR(c));
            row[x * 3 + 1] = static_cast<png_byte>(GetG(c));
            row[x * 3 + 2] = static_cast<png_byte>(GetB(c));
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Flushing before closing means a failure to write the buffered bytes is reported; both the
    // flush and the close must succeed.
    bool ok = std::fflush(f) == 0;
    return std::fclose(f) == 0 && ok;
}
