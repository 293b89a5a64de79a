// Device-independent bitmaps as the pack stores them: read from every header, bit depth
// and compression the pack may hold, decoded once to colours, and written back in the
// one normalised form the pack writer produces.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "media/draw/Color.h"

class DibError : public std::runtime_error {
public:
    DibError() : std::runtime_error("DIB is invalid") {}
};

// Pixels a reader may still decode, shared by the pictures of one file: a run-length
// picture describes a large area in a few bytes, so the total is bounded by the file's size.
struct PixelBudget {
    int64_t remaining;
    // Throws DibError when the pictures read so far would exceed the budget.
    void Take(int64_t pixels) {
        if (pixels > remaining) throw DibError();
        remaining -= pixels;
    }
    // The budget of a file of the given size.
    static PixelBudget ForFile(size_t bytes) { return {(int64_t{1} << 24) + 256 * static_cast<int64_t>(bytes)}; }
};

constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_RLE8 = 1;
constexpr uint32_t BI_RLE4 = 2;
constexpr uint32_t BI_BITFIELDS = 3;

class TDIB {
public:
    // Largest picture accepted, in pixels (a run-length picture can describe a large area
    // in few bytes, so the size is capped independently of the data).
    static constexpr int64_t kMaxPixels = 1 << 24;
    static constexpr int kMaxSide = 32768;

    // The bytes after a .bmp file's 14-byte header: info or core header, colour table,
    // pixels. An empty span gives an empty picture. Throws DibError or ReadError.
    static TDIB Read(std::span<const uint8_t> data, PixelBudget* budget = nullptr);
    // A whole .bmp file, file header included.
    static TDIB ReadBmpFile(std::span<const uint8_t> file, PixelBudget* budget = nullptr);
    // An uncompressed picture from colour indices (top-down rows) and a palette of at most
    // 2^bitCount entries; bitCount 1, 4 or 8.
    static TDIB FromIndexed(int width, int height, std::span<const uint8_t> indices,
                            std::span<const TColor> palette, int bitCount);
    // An uncompressed 24-bit picture from colours (top-down rows).
    static TDIB FromColors(int width, int height, std::span<const TColor> colors);

    // The writer's form: info header, masks, palette, pixels; nothing for an empty picture.
    std::vector<uint8_t> Write() const;

    bool Empty() const { return width_ == 0 || height_ == 0; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int BitCount() const { return bitCount_; }
    const std::vector<TColor>& Palette() const { return palette_; }
    // Decoded colours 0x00BBGGRR, rows from the top, left to right.
    const std::vector<TColor>& Pixels() const { return pixels_; }
    TColor PixelAt(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

private:
    void Decode();
    void DecodeRle();
    size_t RowSize() const { return ((static_cast<size_t>(width_) * bitCount_ + 31) / 32) * 4; }

    int width_ = 0;
    int height_ = 0;
    int bitCount_ = 0;
    uint32_t compression_ = BI_RGB;
    std::array<uint32_t, 3> masks_{};  // red, green, blue; used for 16 and 32 bits
    int32_t xPelsPerMeter_ = 0;
    int32_t yPelsPerMeter_ = 0;
    std::vector<TColor> palette_;  // at most 256 entries
    std::vector<uint8_t> bits_;    // bottom-up padded rows, or the run-length stream
    std::vector<TColor> pixels_;
};
