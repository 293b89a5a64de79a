// Canvas text from single-glyph masks.
#include "media/draw/GlyphTextRasterizer.h"

#include <algorithm>

#include "media/formats/Utf8.h"

namespace {

bool HasNonAscii(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace

const CanvasGlyphFace* GlyphTextRasterizer::FaceFor(bool cjk, bool bold, int pointSize) const {
    for (const CanvasGlyphFace& face : glyphs_.faces)
        if (face.cjk == cjk && face.bold == bold && face.pointSize == pointSize) return &face;
    return nullptr;
}

const TextMask& GlyphTextRasterizer::Render(std::string_view utf8, int pointSize, bool bold) {
    if (utf8.empty()) return empty_;
    pointSize = std::clamp(pointSize, 1, 200);
    if (const TextMask* held = cache_.Find(utf8, pointSize, bold)) return *held;

    TextMask mask;
    if (const CanvasGlyphFace* face = FaceFor(HasNonAscii(utf8), bold, pointSize)) {
        // Each glyph's mask, drawn alone, starts at the pen or at its ink when that lies left
        // of the pen; the text starts at the leftmost ink (or the first pen) and ends at the
        // rightmost mask edge or the last pen, whichever is further.
        struct Placed {
            const CanvasGlyph* glyph;
            int x;
        };
        std::vector<Placed> placed;
        int pen = 0, origin = 0, right = 0, height = 0;
        for (size_t i = 0; i < utf8.size();) {
            const char32_t cp = utf8::Decode(utf8, i);
            auto found = face->glyphs.find(cp);
            if (found == face->glyphs.end()) continue;
            const CanvasGlyph& g = found->second;
            const int at = pen + std::min(0, g.left);
            origin = std::min(origin, pen + g.left);
            right = std::max(right, at + g.width);
            height = std::max(height, g.height);
            placed.push_back({&g, at});
            pen += g.advance;
        }
        const int width = std::max(right, pen) - origin;
        if (width > 0 && height > 0) {
            std::vector<uint8_t> ink(static_cast<size_t>(width) * height, 0);
            for (const Placed& p : placed) {
                const int x0 = p.x - origin;
                for (int y = 0; y < p.glyph->height; ++y)
                    for (int x = 0; x < p.glyph->width; ++x)
                        if (p.glyph->ink[static_cast<size_t>(y) * p.glyph->width + x] && x0 + x >= 0 && x0 + x < width)
                            ink[static_cast<size_t>(y) * width + x0 + x] = 1;
            }
            mask = TextMask::FromInk(width, height, std::move(ink));
        }
    }
    return cache_.Put(utf8, pointSize, bold, std::move(mask));
}
