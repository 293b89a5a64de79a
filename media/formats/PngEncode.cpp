// PNG encoding: libpng where the build has it, the stored encoder of PngStored.cpp elsewhere.
#include "media/formats/PngEncode.h"

#if __has_include(<png.h>)
#include <png.h>

namespace {

// libpng hands each piece of encoded output to this callback, which appends it to the vector given
// to png_set_write_fn, so the whole file is built in memory.
void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void NoFlush(png_structp) {}

}  // namespace

bool EncodePng(int width, int height, int channels, const uint8_t* data, std::vector<uint8_t>& out) {
    out.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by longjmp back to this setjmp. Landing here with a nonzero result
    // frees both structs and returns false, and out may already hold part of a file.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, AppendBytes, NoFlush);
    png_set_IHDR(png, info, width, height, 8, channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(data + static_cast<size_t>(y) * width * channels));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

#else

bool EncodePng(int width, int height, int channels, const uint8_t* data, std::vector<uint8_t>& out) {
    return EncodePngStored(width, height, channels, data, out);
}

#endif
