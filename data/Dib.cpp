// Reading, decoding and writing device-independent bitmaps.
#include "data/Dib.h"

#include <algorithm>
#include <bit>

#include "media/formats/ByteReader.h"

namespace {

// Values are written little-endian, low byte first.
void PutU16(std::vector<uint8_t>& o, uint16_t v) {
    o.push_back(static_cast<uint8_t>(v));
    o.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(std::vector<uint8_t>& o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// One colour channel of a masked pixel, widened or narrowed to 8 bits.
struct Channel {
    int shift = 0;
    int bits = 0;
    // shift is the position of the lowest set bit; bits is the span up to the highest set bit. For
    // mask 0x03E0, shift is 5 and bits is 32 - 22 - 5 = 5.
    explicit Channel(uint32_t mask) {
        // With a zero mask, bits stays 0 and Get returns 0.
        if (mask == 0) return;
        shift = std::countr_zero(mask);
        bits = 32 - std::countl_zero(mask) - shift;
        maskv = mask;
    }
    int Get(uint32_t v) const {
        if (bits == 0) return 0;
        uint32_t c = (v & maskv) >> shift;
        // For channels of 8 bits or more, only the top 8 bits are kept; a 10-bit channel is
        // shifted right by 2.
        if (bits >= 8) return static_cast<int>(c >> (bits - 8));
        // Repeat the top bits so that the full value becomes 255.
        uint32_t out = 0;
        int have = 0;
        // For a 5-bit value of 31, out becomes 31 and then 1023, with have at 10; 1023 >> 2 gives
        // 255. A value of 16 gives 528 >> 2 = 132.
        while (have < 8) {
            out = (out << bits) | c;
            have += bits;
        }
        return static_cast<int>(out >> (have - 8));
    }
    uint32_t maskv = 0;
};

// The colour table and 24-bit pixels store blue, green, red in that order.
TColor FromQuad(uint8_t b, uint8_t g, uint8_t r) { return RGB(r, g, b); }

}  // namespace

TDIB TDIB::Read(std::span<const uint8_t> data, PixelBudget* budget) {
    TDIB d;
    if (data.empty()) return d;
    ByteReader in(data);
    uint32_t headerSize = in.U32();
    bool core = false;
    int64_t width, height;
    uint32_t clrUsed = 0, sizeImage = 0;
    // A 12-byte core header has unsigned 16-bit sides and no compression field. A 40-byte info
    // header has signed 32-bit sides.
    if (headerSize == 12) {
        core = true;
        width = in.U16();
        height = in.U16();
        in.U16();  // planes
        d.bitCount_ = in.U16();
    } else if (headerSize == 40) {
        width = in.I32();
        height = in.I32();
        in.U16();  // planes
        d.bitCount_ = in.U16();
        d.compression_ = in.U32();
        sizeImage = in.U32();
        d.xPelsPerMeter_ = in.I32();
        d.yPelsPerMeter_ = in.I32();
        clrUsed = in.U32();
        in.U32();  // important colours
    } else {
        throw DibError();
    }

    const int bits = d.bitCount_;
    bool bitsOk = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    // The core header allows only 1, 4, 8 or 24 bits.
    if (core && (bits == 16 || bits == 32)) bitsOk = false;
    if (!bitsOk) throw DibError();
    switch (d.compression_) {
    case BI_RGB: break;
    case BI_RLE8: if (bits != 8) throw DibError(); break;
    case BI_RLE4: if (bits != 4) throw DibError(); break;
    case BI_BITFIELDS: if (bits != 16 && bits != 32) throw DibError(); break;
    default: throw DibError();
    }
    // A negative height marks top-down rows; run-length pictures cannot be stored top-down.
    bool topDown = height < 0;
    if (topDown) {
        if (d.compression_ == BI_RLE8 || d.compression_ == BI_RLE4) throw DibError();
        height = -height;
    }
    // The limits are checked before anything is allocated. With both sides at most 32768, width *
    // height fits comfortably in 64 bits.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels)
        throw DibError();
    d.width_ = static_cast<int>(width);
    d.height_ = static_cast<int>(height);
    // The shared budget is charged only after the size limits pass; Take throws once the file's
    // pictures exceed it.
    if (budget) budget->Take(width * height);

    // Explicit masks follow the info header. Otherwise 16 bits means 5-5-5 and 32 bits means
    // 8-8-8; other depths leave the masks at zero, unused.
    if (d.compression_ == BI_BITFIELDS) {
        for (auto& m : d.masks_) m = in.U32();
    } else if (bits == 16) {
        d.masks_ = {0x7C00, 0x03E0, 0x001F};
    } else if (bits == 32) {
        d.masks_ = {0xFF0000, 0xFF00, 0xFF};
    }

    // The table size is clrUsed when given, otherwise 2^bits for 8 bits or fewer. Pictures of 16,
    // 24 or 32 bits with clrUsed 0 have no table. The table is capped at 256 entries.
    uint32_t entries = clrUsed;
    if (entries == 0 && bits <= 8) entries = 1u << bits;
    if (entries > 256) entries = 256;
    size_t entrySize = core ? 3 : 4;
    // The whole table must be present before any space is reserved for it.
    in.Require(static_cast<size_t>(entries) * entrySize);
    d.palette_.reserve(entries);
    for (uint32_t i = 0; i < entries; ++i) {
        uint8_t b = in.U8(), g = in.U8(), r = in.U8();
        if (!core) in.U8();
        d.palette_.push_back(FromQuad(b, g, r));
    }

    if (d.compression_ == BI_RLE8 || d.compression_ == BI_RLE4) {
        // The run-length stream is sizeImage bytes when that field is set, otherwise everything
        // that remains.
        size_t n = sizeImage != 0 ? sizeImage : in.Remaining();
        std::span<const uint8_t> rle = in.Bytes(n);
        d.bits_.assign(rle.begin(), rle.end());
    } else {
        size_t row = d.RowSize();
        // Rows are padded to 4 bytes. Width 3 at 24 bits is 72 bits, which gives (72+31)/32 = 3
        // words, or 12 bytes.
        size_t need = row * d.height_;
        std::span<const uint8_t> px = in.Bytes(need);
        // Top-down rows are flipped so that bits_ is always bottom-up, as Decode and Write expect.
        if (topDown) {
            d.bits_.resize(need);
            for (int y = 0; y < d.height_; ++y)
                std::copy_n(px.data() + y * row, row, d.bits_.data() + (d.height_ - 1 - y) * row);
        } else {
            d.bits_.assign(px.begin(), px.end());
        }
    }
    d.Decode();
    return d;
}

TDIB TDIB::ReadBmpFile(std::span<const uint8_t> file, PixelBudget* budget) {
    ByteReader in(file);
    if (in.U8() != 'B' || in.U8() != 'M') throw DibError();
    in.U32();  // file size, not trusted
    in.U32();  // reserved
    uint32_t offBits = in.U32();
    std::span<const uint8_t> rest = file.subspan(14);
    ByteReader probe(rest);
    uint32_t headerSize = probe.U32();
    if (headerSize != 12 && headerSize != 40) throw DibError();
    // If bfOffBits lies inside the file header or past the end of the file, the pixels are taken
    // to follow the table directly.
    if (offBits <= 14 || offBits >= file.size()) return Read(rest, budget);
    // The pixels may start later than the colour table ends (bfOffBits); join header,
    // table and pixels into one run for the reader.
    ByteReader h(rest);
    // The header is parsed again only far enough to size the table. For the core header, width,
    // height and planes take 6 bytes. For the info header, width, height and planes take 10 bytes,
    // and the 12 skipped bytes are sizeImage and the two resolutions.
    h.Skip(4);
    int bits;
    uint32_t compression = BI_RGB, clrUsed = 0;
    if (headerSize == 12) {
        h.Skip(6);
        bits = h.U16();
    } else {
        h.Skip(10);
        bits = h.U16();
        compression = h.U32();
        h.Skip(12);
        clrUsed = h.U32();
    }
    uint32_t entries = clrUsed;
    // std::min keeps the shift in range for odd bit counts; Read rejects such depths afterwards.
    if (entries == 0 && bits <= 8) entries = 1u << std::min(bits, 8);
    if (entries > 256) entries = 256;
    // tableEnd is a file offset. For 8 bits with an info header and clrUsed 0 it is 14 + 40 + 1024
    // = 1078.
    size_t tableEnd = 14 + headerSize + (compression == BI_BITFIELDS && headerSize == 40 ? 12 : 0) +
                      static_cast<size_t>(entries) * (headerSize == 12 ? 3 : 4);
    // If there is no gap after the table, or the table runs past the file, the data is handed to
    // Read unchanged.
    if (offBits <= tableEnd || tableEnd > file.size()) return Read(rest, budget);
    // The header and table are copied, the gap is dropped, and the bytes from bfOffBits to the end
    // of the file are appended.
    std::vector<uint8_t> joined(file.begin() + 14, file.begin() + tableEnd);
    joined.insert(joined.end(), file.begin() + offBits, file.end());
    return Read(joined, budget);
}

void TDIB::Decode() {
    // Every pixel starts as 0 before decoding fills it.
    pixels_.assign(static_cast<size_t>(width_) * height_, 0);
    if (compression_ == BI_RLE8 || compression_ == BI_RLE4) {
        DecodeRle();
        return;
    }
    size_t row = RowSize();
    // Indices beyond the palette decode as colour 0.
    auto pal = [&](uint32_t i) -> TColor { return i < palette_.size() ? palette_[i] : 0; };
    Channel cr(masks_[0]), cg(masks_[1]), cb(masks_[2]);
    for (int y = 0; y < height_; ++y) {
        // Output row y from the top is read from stored row height-1-y.
        const uint8_t* src = bits_.data() + (height_ - 1 - y) * row;
        TColor* dst = pixels_.data() + static_cast<size_t>(y) * width_;
        for (int x = 0; x < width_; ++x) {
            switch (bitCount_) {
            // At 1 bit the most significant bit is the leftmost pixel; at 4 bits the high nibble
            // comes first.
            case 1: dst[x] = pal((src[x >> 3] >> (7 - (x & 7))) & 1); break;
            case 4: dst[x] = pal((src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF); break;
            case 8: dst[x] = pal(src[x]); break;
            case 16: {
                uint32_t v = src[2 * x] | (src[2 * x + 1] << 8);
                dst[x] = RGB(cr.Get(v), cg.Get(v), cb.Get(v));
                break;
            }
            case 24: dst[x] = FromQuad(src[3 * x], src[3 * x + 1], src[3 * x + 2]); break;
            case 32: {
                // The top byte is widened to 32 bits before the 24-bit shift, so the shift never
                // goes through signed int.
                uint32_t v = src[4 * x] | (src[4 * x + 1] << 8) | (src[4 * x + 2] << 16) |
                             (static_cast<uint32_t>(src[4 * x + 3]) << 24);
                dst[x] = RGB(cr.Get(v), cg.Get(v), cb.Get(v));
                break;
            }
            }
        }
    }
}

void TDIB::DecodeRle() {
    // Indices first (unset pixels keep index 0), then colours.
    std::vector<uint8_t> idx(pixels_.size(), 0);
    ByteReader in(bits_);
    const bool four = compression_ == BI_RLE4;
    int x = 0, y = 0;  // y counts rows from the bottom
    // put stores only inside the picture but always advances x; rows counted from the bottom are
    // mapped to top-down positions.
    auto put = [&](uint8_t v) {
        if (x < width_ && y < height_) idx[static_cast<size_t>(height_ - 1 - y) * width_ + x] = v;
        ++x;
    };
    // Decoding stops at the end of the data or once y passes the top row.
    while (in.Remaining() >= 2 && y < height_) {
        uint8_t count = in.U8(), value = in.U8();
        if (count > 0) {
            // In an encoded run, count pixels repeat value; RLE4 alternates the high and low
            // nibbles. The run stops at the row's end instead of wrapping.
            for (int i = 0; i < count && x < width_; ++i) put(four ? ((i & 1) ? (value & 0xF) : (value >> 4)) : value);
            continue;
        }
        // A zero count is an escape: 0 ends the line, 1 ends the picture, 2 is a move by the next
        // two bytes, and 3 or more is an absolute run of that many pixels.
        if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            x += in.U8();
            y += in.U8();
        } else {
            // RLE4 packs two pixels per byte, so 5 pixels take 3 bytes.
            size_t bytes = four ? (value + 1) / 2 : value;
            std::span<const uint8_t> run = in.Bytes(bytes);
            for (int i = 0; i < value; ++i) {
                uint8_t v = four ? ((i & 1) ? (run[i / 2] & 0xF) : (run[i / 2] >> 4)) : run[i];
                if (x >= width_) break;
                put(v);
            }
            // Absolute runs are padded to an even byte count. If the data ends where the pad byte
            // should be, decoding stops.
            if (bytes & 1) {
                if (in.Remaining() == 0) break;
                in.Skip(1);
            }
        }
    }
    for (size_t i = 0; i < idx.size(); ++i) pixels_[i] = idx[i] < palette_.size() ? palette_[idx[i]] : 0;
}

std::vector<uint8_t> TDIB::Write() const {
    std::vector<uint8_t> o;
    if (Empty()) return o;
    uint32_t compression = compression_;
    std::array<uint32_t, 3> masks = masks_;
    // 16- and 32-bit pictures are always written with explicit masks, because masks_ already holds
    // the defaults for pictures read as BI_RGB.
    if (bitCount_ == 16 || bitCount_ == 32) compression = BI_BITFIELDS;
    bool rle = compression == BI_RLE8 || compression == BI_RLE4;
    // sizeImage is the stream's length for run-length pictures, otherwise the padded rows.
    uint32_t sizeImage = rle ? static_cast<uint32_t>(bits_.size()) : static_cast<uint32_t>(RowSize() * height_);
    // The output always uses a 40-byte info header with a positive height, matching the bottom-up
    // bits_.
    PutU32(o, 40);
    PutU32(o, static_cast<uint32_t>(width_));
    PutU32(o, static_cast<uint32_t>(height_));
    PutU16(o, 1);
    PutU16(o, static_cast<uint16_t>(bitCount_));
    PutU32(o, compression);
    PutU32(o, sizeImage);
    PutU32(o, static_cast<uint32_t>(xPelsPerMeter_));
    PutU32(o, static_cast<uint32_t>(yPelsPerMeter_));
    PutU32(o, 0);  // colours used: all 2^bitCount for palette pictures
    PutU32(o, 0);
    if (compression == BI_BITFIELDS)
        for (uint32_t m : masks) PutU32(o, m);
    // The palette is always padded with zeros to 2^bitCount entries, matching the clrUsed of 0.
    if (bitCount_ <= 8) {
        for (int i = 0; i < (1 << bitCount_); ++i) {
            TColor c = i < static_cast<int>(palette_.size()) ? palette_[i] : 0;
            o.push_back(static_cast<uint8_t>(GetB(c)));
            o.push_back(static_cast<uint8_t>(GetG(c)));
            o.push_back(static_cast<uint8_t>(GetR(c)));
            o.push_back(0);
        }
    }
    o.insert(o.end(), bits_.begin(), bits_.end());
    return o;
}

TDIB TDIB::FromIndexed(int width, int height, std::span<const uint8_t> indices, std::span<const TColor> palette,
                       int bitCount) {
    // The indices must cover exactly width * height pixels, and the palette must fit the bit
    // depth.
    if (width <= 0 || height <= 0 || static_cast<size_t>(width) * height != indices.size() ||
        (bitCount != 1 && bitCount != 4 && bitCount != 8) || palette.size() > (1u << bitCount))
        throw DibError();
    TDIB d;
    d.width_ = width;
    d.height_ = height;
    d.bitCount_ = bitCount;
    d.palette_.assign(palette.begin(), palette.end());
    size_t row = d.RowSize();
    // The rows start zeroed so that the packed indices can be ORed in.
    d.bits_.assign(row * height, 0);
    for (int y = 0; y < height; ++y) {
        uint8_t* dst = d.bits_.data() + (height - 1 - y) * row;
        for (int x = 0; x < width; ++x) {
            uint8_t v = indices[static_cast<size_t>(y) * width + x];
            if (v >= palette.size()) throw DibError();
            if (bitCount == 8) dst[x] = v;
            else if (bitCount == 4) dst[x >> 1] |= (x & 1) ? v : static_cast<uint8_t>(v << 4);
            else dst[x >> 3] |= static_cast<uint8_t>(v << (7 - (x & 7)));
        }
    }
    // Decode fills pixels_ from the packed rows; compression_ keeps its BI_RGB default.
    d.Decode();
    return d;
}

TDIB TDIB::FromColors(int width, int height, std::span<const TColor> colors) {
    if (width <= 0 || height <= 0 || static_cast<size_t>(width) * height != colors.size()) throw DibError();
    TDIB d;
    d.width_ = width;
    d.height_ = height;
    d.bitCount_ = 24;
    size_t row = d.RowSize();
    d.bits_.assign(row * height, 0);
    for (int y = 0; y < height; ++y) {
        uint8_t* dst = d.bits_.data() + (height - 1 - y) * row;
        for (int x = 0; x < width; ++x) {
            TColor c = colors[static_cast<size_t>(y) * width + x];
            dst[3 * x] = static_cast<uint8_t>(GetB(c));
            dst[3 * x + 1] = static_cast<uint8_t>(GetG(c));
            dst[3 * x + 2] = static_cast<uint8_t>(GetR(c));
        }
    }
    d.Decode();
    return d;
}
