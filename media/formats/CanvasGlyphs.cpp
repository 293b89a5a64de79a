// Reads and writes "canvas.glyphs" (the layout is in the header).
#include "media/formats/CanvasGlyphs.h"

#include <cstring>

#include "media/formats/ByteReader.h"

namespace {

constexpr char kMagic[8] = {'Z', 'O', 'G', 'G', 'L', 'Y', 'F', '1'};
// A glyph larger than this is no canvas glyph (the font is at most 200 points).
constexpr int kMaxGlyphSide = 1024;

void PutU8(std::vector<uint8_t>& out, unsigned v) { out.push_back(static_cast<uint8_t>(v)); }
// Low byte first; PutU32 builds on this the same way, so every field comes out little-endian.
void PutU16(std::vector<uint8_t>& out, unsigned v) {
    PutU8(out, v & 0xFF);
    PutU8(out, (v >> 8) & 0xFF);
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> WriteCanvasGlyphs(const CanvasGlyphs& glyphs) {
    std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
    // The layout gives the face count 16 bits and, below, the point size 8 bits.
    PutU16(out, static_cast<unsigned>(glyphs.faces.size()));
    for (const CanvasGlyphFace& face : glyphs.faces) {
        PutU8(out, (face.cjk ? 1u : 0u) | (face.bold ? 2u : 0u));
        PutU8(out, static_cast<unsigned>(face.pointSize));
        PutU32(out, static_cast<uint32_t>(face.glyphs.size()));
        for (const auto& [cp, g] : face.glyphs) {
            PutU32(out, static_cast<uint32_t>(cp));
            // Bearing and advance pass through int16_t so that negative values keep their
            // two's-complement bits and read back correctly through I16.
            PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(g.left)));
            PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(g.advance)));
            PutU16(out, static_cast<unsigned>(g.width));
            PutU16(out, static_cast<unsigned>(g.height));
            uint8_t bits = 0;
            size_t n = 0;
            // Bits are packed most significant first. For example, cells 1,0,1,1,0,0,0,1,1,1 give
            // byte 0xB1, then the last two bits shifted up to 0xC0.
            for (uint8_t v : g.ink) {
                bits = static_cast<uint8_t>((bits << 1) | (v ? 1 : 0));
                if (++n % 8 == 0) {
                    out.push_back(bits);
                    bits = 0;
                }
            }
            if (n % 8) out.push_back(static_cast<uint8_t>(bits << (8 - n % 8)));
        }
    }
    return out;
}

CanvasGlyphs ReadCanvasGlyphs(std::span<const uint8_t> bytes) {
    ByteReader r(bytes);
    // Bytes throws ReadError when the data is shorter than the magic, so memcmp never reads past
    // the block.
    if (r.Bytes(sizeof kMagic).size() != sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        throw ReadError("not a canvas glyph file");
    CanvasGlyphs glyphs;
    const unsigned faces = r.U16();
    for (unsigned f = 0; f < faces; ++f) {
        CanvasGlyphFace face;
        const uint8_t flags = r.U8();
        // Only bits 1 and 2 are defined; any other bit rejects the file.
        if (flags > 3) throw ReadError("unknown face flags");
        face.cjk = flags & 1;
        face.bold = flags & 2;
        face.pointSize = r.U8();
        const uint32_t count = r.U32();
        // Every glyph takes at least its 12-byte header.
        r.Require(static_cast<size_t>(count) * 12);
        char32_t last = 0;
        for (uint32_t i = 0; i < count; ++i) {
            const char32_t cp = r.U32();
            if (cp > 0x10FFFF) throw ReadError("glyph code point out of range");
            // Code points must strictly rise. A duplicate is therefore rejected rather than
            // overwriting an earlier entry in the map.
            if (i > 0 && cp <= last) throw ReadError("glyphs out of order");
            last = cp;
            CanvasGlyph g;
            g.left = r.I16();
            g.advance = r.I16();
            g.width = r.U16();
            g.height = r.U16();
            // Capping each side bounds one mask to 1024*1024 cells. Bytes below also checks the
            // packed size before resize allocates.
            if (g.width > kMaxGlyphSide || g.height > kMaxGlyphSide) throw ReadError("glyph too large");
            const size_t pixels = static_cast<size_t>(g.width) * g.height;
            std::span<const uint8_t> packed = r.Bytes((pixels + 7) / 8);
            g.ink.resize(pixels);
            // Bit p sits in byte p/8 at bit 7 - p%8, the reverse of the writer's packing.
            for (size_t p = 0; p < pixels; ++p) g.ink[p] = (packed[p / 8] >> (7 - p % 8)) & 1;
            face.glyphs.emplace(cp, std::move(g));
        }
        glyphs.faces.push_back(std::move(face));
    }
    // Trailing bytes reject the file instead of being ignored.
    if (!r.AtEnd()) throw ReadError("data after the last face");
    return glyphs;
}
