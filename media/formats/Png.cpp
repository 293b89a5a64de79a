// PNG files from surfaces and pixel buffers; the encoding itself is in PngEncode.h.
#include "media/formats/Png.h"

#include <vector>

#include "media/draw/Color.h"
#include "media/draw/Surface.h"
#include "media/formats/PngEncode.h"
#include "media/util/WholeFile.h"

bool WritePng(const std::string& path, const Surface& surface, std::string* why) {
    return WritePng565(path, surface.Pixels(), surface.Width(), surface.Height(), why);
}

namespace {

// The picture is made in memory and saved whole: a failed save leaves no empty or half file.
bool WriteRows(const std::string& path, int width, int height, int channels, const uint8_t* data, std::string* why) {
    std::vector<uint8_t> bytes;
    if (!EncodePng(width, height, channels, data, bytes)) {
        if (why) *why = "cannot encode the picture for " + path;
        return false;
    }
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
