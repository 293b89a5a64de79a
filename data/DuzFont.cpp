// Palette bitmap fonts: reading and writing the glyph block, measuring and drawing texts,
// and loading the game's six-font file.
#include "data/DuzFont.h"

#include <cstring>

#include "media/formats/ByteReader.h"
#include "media/draw/Canvas.h"
#include "media/draw/Surface.h"
#include "media/util/WholeFile.h"

namespace {

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

// These 8 bytes open every font table file.
constexpr char kFontFileMark[8] = {'Z', 'O', 'G', 'F', 'O', 'N', 'T', '1'};

}  // namespace

void TUHWstrukt::Clear() {
    SpaceLength = 0;
    FontHeight = 0;
    TransparentIndex = 0;
    CharSpace = 0;
    Palette.fill(0);
    Glyphs.fill(std::nullopt);
    GlyphData.clear();
}

void TUHWstrukt::Read(std::span<const uint8_t> bytes) {
    // Clearing first means a failed read leaves this font empty; the parsed font replaces it only
    // after every check passes.
    Clear();
    ByteReader r(bytes);
    TUHWstrukt f;
    f.SpaceLength = r.U8();
    f.FontHeight = r.U8();
    f.TransparentIndex = r.U8();
    f.CharSpace = r.I8();
    // dataSize is the length of the glyph data; 0 means there is neither a slot table nor glyph
    // data.
    uint16_t dataSize = r.U16();
    r.Skip(2);
    for (TColor& c : f.Palette) c = r.U32();
    if (dataSize > 0) {
        // Each glyph entry has a 6-byte slot. A zero-width slot stays absent whatever its other
        // bytes hold.
        for (auto& slot : f.Glyphs) {
            TGlyph g;
            g.Offset = r.U16();
            g.GlyphWidth = r.U8();
            g.GlyphHeight = r.U8();
            g.YOffset = r.U8();
            r.Skip(1);
            if (g.GlyphWidth == 0) continue;
            size_t pixels = static_cast<size_t>(g.GlyphWidth) * g.GlyphHeight;
            // Offset is 1-based, with 0 meaning no data. A 3×4 glyph at offset 1 uses bytes 0 to
            // 11, so it needs dataSize of at least 12.
            if (g.Offset == 0 || g.Offset - 1u + pixels > dataSize)
                throw ReadError("font glyph runs past the glyph data");
            slot = g;
        }
        std::span<const uint8_t> data = r.Bytes(dataSize);
        f.GlyphData.assign(data.begin(), data.end());
    }
    // Trailing bytes make the whole block invalid.
    if (!r.AtEnd()) throw ReadError("bytes after the font's glyph data");
    *this = std::move(f);
}

std::vector<uint8_t> TUHWstrukt::Write() const {
    std::vector<uint8_t> out;
    uint16_t dataSize = DataSize();
    out.reserve(kHeaderSize + (dataSize ? kSlotsSize + dataSize : 0));
    out.push_back(SpaceLength);
    out.push_back(FontHeight);
    out.push_back(TransparentIndex);
    out.push_back(static_cast<uint8_t>(CharSpace));
    PutU16(out, dataSize);
    PutU16(out, 0);
    for (TColor c : Palette) PutU32(out, c);
    // With no glyph data, only the header and palette are written, just as Read expects.
    if (dataSize == 0) return out;
    // An absent slot repeats the previous slot's bytes with a zero width.
    uint8_t slot[6] = {0, 0, 0, 0, 0, 0};
    // Read skips zero-width slots, so the repeated offset bytes do no harm.
    for (const auto& g : Glyphs) {
        if (g && g->GlyphWidth > 0) {
            slot[0] = static_cast<uint8_t>(g->Offset & 0xFF);
            slot[1] = static_cast<uint8_t>(g->Offset >> 8);
            slot[2] = g->GlyphWidth;
            slot[3] = g->GlyphHeight;
            slot[4] = g->YOffset;
        } else {
            slot[2] = 0;
        }
        out.insert(out.end(), std::begin(slot), std::end(slot));
    }
    out.insert(out.end(), GlyphData.begin(), GlyphData.end());
    return out;
}

const TGlyph* TUHWstrukt::Glyph(uint8_t code) const {
    const auto& g = Glyphs[code];
    // The result is null for an absent slot, a zero width, a zero offset, or pixels beyond the
    // current GlyphData. Draw relies on this to index the data without further checks.
    if (!g || g->GlyphWidth == 0 || g->Offset == 0) return nullptr;
    size_t pixels = static_cast<size_t>(g->GlyphWidth) * g->GlyphHeight;
    if (g->Offset - 1u + pixels > GlyphData.size()) return nullptr;
    return &*g;
}

TDuzFont::TDuzFont() {
    strukt_.CharSpace = charSpace_;
    strukt_.SpaceLength = static_cast<uint8_t>(spaceLength_);
}

void TDuzFont::SetCharSpace(int8_t v) {
    charSpace_ = v;
    strukt_.CharSpace = v;
}

void TDuzFont::SetSpaceLength(int8_t v) {
    spaceLength_ = v;
    // The value is stored as unsigned, so -1 becomes 255.
    strukt_.SpaceLength = static_cast<uint8_t>(v);
}

void TDuzFont::ReadDuzStrukt(std::span<const uint8_t> bytes) {
    strukt_.Read(bytes);
    // The mirrored fields take the stored values. If Read throws, they keep their old values while
    // the font itself is cleared.
    charSpace_ = strukt_.CharSpace;
    spaceLength_ = static_cast<int8_t>(strukt_.SpaceLength);
}

int TDuzFont::TextWidth(std::string_view text) const {
    int width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        uint8_t code = static_cast<uint8_t>(text[i]);
        // A space adds SpaceLength and code 255 adds a fixed 10. A glyph adds its width plus
        // CharSpace unless it is the last character. Codes without a glyph add nothing. For "AB"
        // with widths 5 and 6 and CharSpace 1, the width is 12.
        if (code == ' ') {
            width += strukt_.SpaceLength;
        } else if (code == 255) {
            width += 10;
        } else if (const TGlyph* g = strukt_.Glyph(code)) {
            width += g->GlyphWidth;
            if (i + 1 < text.size()) width += strukt_.CharSpace;
        }
    }
    return width;
}

template <class Plot>
void TDuzFont::Draw(int x, int y, std::string_view text, Plot plot) const {
    const TUHWstrukt& f = strukt_;
    if (f.DataSize() == 0) return;
    // Drawing is clipped to the measured width and to FontHeight below y.
    const int right = x + TextWidth(text);
    const int bottom = y + f.FontHeight;
    int pen = 0;
    for (char ch : text) {
        uint8_t code = static_cast<uint8_t>(ch);
        if (code == ' ') {
            pen += f.SpaceLength;
            continue;
        }
        const TGlyph* g = f.Glyph(code);
        if (!g) continue;
        // Offset is 1-based, hence the -1.
        const uint8_t* pixels = f.GlyphData.data() + (g->Offset - 1);
        for (int r = 0; r < g->GlyphHeight; ++r) {
            int py = y + g->YOffset + r;
            if (py < y || py >= bottom) continue;
            for (int c = 0; c < g->GlyphWidth; ++c) {
                int px = x + pen + c;
                if (px < x || px >= right) continue;
                uint8_t v = pixels[r * g->GlyphWidth + c];
                // Pixels with the transparent index are skipped; the others are drawn through the
                // palette.
                if (v != f.TransparentIndex) plot(px, py, f.Palette[v]);
            }
        }
        // The pen advances past the last glyph too; the clipping box uses TextWidth instead.
        pen += g->GlyphWidth + f.CharSpace;
    }
}

void TDuzFont::DrawString(Surface& surface, int x, int y, std::string_view text) const {
    Draw(x, y, text, [&surface](int px, int py, TColor c) { surface.SetPixel(px, py, surface.ColorMatch(c)); });
}

void TDuzFont::DrawString(Canvas& canvas, int x, int y, std::string_view text) const {
    Draw(x, y, text, [&canvas](int px, int py, TColor c) { canvas.SetPixel(px, py, c); });
}

void DrawString(const TDuzFontTable& table, int fontIndex, Surface& surface, int x, int y, std::string_view text) {
    // fontIndex is 1-based; an index out of range draws nothing.
    if (fontIndex >= 1 && fontIndex <= kFontCount) table[fontIndex - 1].DrawString(surface, x, y, text);
}

void DrawString(const TDuzFontTable& table, int fontIndex, Canvas& canvas, int x, int y, std::string_view text) {
    if (fontIndex >= 1 && fontIndex <= kFontCount) table[fontIndex - 1].DrawString(canvas, x, y, text);
}

std::vector<uint8_t> WriteFontTable(std::span<const TUHWstrukt> fonts) {
    // The table layout is the mark, then for each font a 32-bit length followed by its block.
    std::vector<uint8_t> out(std::begin(kFontFileMark), std::end(kFontFileMark));
    for (const TUHWstrukt& f : fonts) {
        std::vector<uint8_t> block = f.Write();
        PutU32(out, static_cast<uint32_t>(block.size()));
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}

TDuzFontTable ReadFontTable(std::span<const uint8_t> bytes) {
    ByteReader r(bytes);
    std::span<const uint8_t> mark = r.Bytes(sizeof kFontFileMark);
    if (std::memcmp(mark.data(), kFontFileMark, sizeof kFontFileMark) != 0)
        throw ReadError("not a font file");
    std::array<TDuzFont, kFontCount> fonts;
    for (TDuzFont& font : fonts) {
        uint32_t size = r.U32();
        // Each block is parsed on its own, so a block's trailing bytes fail that font.
        font.ReadDuzStrukt(r.Bytes(size));
    }
    if (!r.AtEnd()) throw ReadError("bytes after the sixth font");
    return fonts;
}

TDuzFontTable LoadFontTable(const std::string& path) {
    // The file holds six small fonts; anything far larger is not ours.
    constexpr std::uintmax_t kMaxSize = 6 * (4 + TUHWstrukt::kHeaderSize + TUHWstrukt::kSlotsSize + 65535) + 8;
    ReadFailure failure;
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path, kMaxSize, &failure);
    if (!bytes) {
        // A missing or unopenable file, an oversized file and other read failures each get their
        // own message.
        if (failure == ReadFailure::Open || failure == ReadFailure::Missing) throw FontTableError("cannot open " + path);
        if (failure == ReadFailure::TooLarge) throw FontTableError("font file too large or unreadable: " + path);
        throw FontTableError(ReadFailureText(path, failure));
    }
    return ReadFontTable(*bytes);
}
