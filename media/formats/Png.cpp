// PNG writing through libpng.
#include "media/formats/Png.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "media/draw/Color.h"
#include "media/draw/Surface.h"
#include "media/util/WholeFile.h"

bool WritePng(const std::string& path, const Surface& surface, std::string* why) {
    return WritePng565(path, surface.Pixels(), surface.Width(), surface.Height(), why);
}

namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void NoFlush(png_structp) {}

// Rows of 8-bit channels, 3 (RGB) or 4 (RGBA) a pixel, rows from the top. The picture
// is made in memory and saved whole: a failed save leaves no empty or half file.
bool WriteRows(const std::string& path, int width, int height, int channels, const uint8_t* data, std::string* why) {
    std::vector<uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        if (why) *why = "cannot encode the picture for " + path;
        return false;
    }
    png_set_write_fn(png, &bytes, AppendBytes, NoFlush);
    png_set_IHDR(png, info, width, height, 8, channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(data + static_cast<size_t>(y) * width * channels));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return WriteWholeFile(path, std::span<const uint8_t>(bytes), why);
}

}  // namespace

bool WritePng565(const std::string& path, const uint16_t* pixels, int width, int height, std::string* why) {
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
        TColor c = FromPixel565(pixels[i]);
        rgb[i * 3 + 0] = static_cast<uint8_t>(GetR(c));
        rgb[i * 3 + 1] = static_cast<uint8_t>(GetG(c));
        rgb[i * 3 + 2] = static_cast<uint8_t>(GetB(c));
    }
    return WriteRows(path, width, height, 3, rgb.data(), why);
}

bool WritePngRgba(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (rgba.size() < static_cast<size_t>(width) * height * 4) return false;
    return WriteRows(path, width, height, 4, rgba.data(), nullptr);
}
