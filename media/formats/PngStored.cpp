// A PNG encoder without a library: stored (uncompressed) deflate blocks, no row filters.
#include <algorithm>
#include <array>
#include <cstddef>

#include "media/formats/PngEncode.h"

namespace {

// The CRC-32 of PNG chunks (ISO 3309, reflected, polynomial 0xEDB88320).
uint32_t Crc32(const uint8_t* bytes, size_t size, uint32_t crc = 0) {
    // The table is built once, on the first call. Entry n is the CRC remainder of byte n after
    // eight shift-and-xor rounds.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Inverting before and after means the default crc of 0 gives the standard chunk CRC, and a
    // previous result passed in continues it.
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// A chunk is a big-endian length, four type bytes, the body, then a CRC over the type and body but
// not the length; typeAt marks where the CRC begins.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& body) {
    PutU32(out, static_cast<uint32_t>(body.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutU32(out, Crc32(out.data() + typeAt, body.size() + 4));
}

}  // namespace

bool EncodePngStored(int width, int height, int channels, const uint8_t* data, std::vector<uint8_t>& out) {
    out.clear();
    // out was cleared first, so a refused input leaves it empty.
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) || !data) return false;
    const size_t rowBytes = static_cast<size_t>(width) * channels;

    // The raw image: each row behind its filter type 0 (none).
    std::vector<uint8_t> raw;
    raw.reserve((rowBytes + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const uint8_t* row = data + static_cast<size_t>(y) * rowBytes;
        raw.insert(raw.end(), row, row + rowBytes);
    }

    // The zlib stream: header (deflate, 32 KB window, no dictionary, check bits), stored
    // blocks of at most 65535 bytes, the Adler-32 of the raw bytes.
    std::vector<uint8_t> z{0x78, 0x01};
    // The LEN field of a stored deflate block is 16 bits, so 65535 bytes is the most one block can
    // carry.
    constexpr size_t kBlock = 65535;
    size_t at = 0;
    // Each block has a header byte with the final bit set only on the last block, then LEN and its
    // complement NLEN, both little-endian. For example, 200000 raw bytes give blocks of 65535,
    // 65535, 65535 and 3395.
    do {
        const size_t n = std::min(kBlock, raw.size() - at);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    // Adler-32 starts a at 1 and adds each byte; b sums the running a values, both modulo 65521.
    // The result is stored big-endian, b above a.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutU32(z, (b << 16) | a);

    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.assign(kSignature, kSignature + 8);
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(width));
    PutU32(header, static_cast<uint32_t>(height));
    // Bit depth 8, then colour type 6 (RGBA) or 2 (RGB), then compression, filter and interlace
    // methods, all 0.
    header.insert(header.end(), {8, static_cast<uint8_t>(channels == 4 ? 6 : 2), 0, 0, 0});
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", z);
    PutChunk(out, "IEND", {});
    return true;
}
