// Canvas text through SDL_ttf.
#include "media/sdl/TtfTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>

#include "media/formats/Utf8.h"

// Face owns one opened TTF_Font and closes it when destroyed; faces_ holds every Face until the
// rasterizer itself goes.
struct TtfTextRasterizer::Face {
    TTF_Font* font = nullptr;
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
};

namespace {

// A set, non-empty environment variable wins without any check that its file exists; otherwise the
// first candidate path found on disk is used, and empty means none was found.
std::string FirstExisting(const char* envName, std::initializer_list<const char*> candidates) {
    if (const char* env = std::getenv(envName); env && *env) return env;
    for (const char* c : candidates)
        if (std::filesystem::exists(c)) return c;
    return {};
}

// Any byte at or above 0x80 belongs to a multi-byte UTF-8 sequence, and that is what sends a text
// to the CJK face.
bool HasNonAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return true;
    return false;
}

}  // namespace

std::string FindCjkFontPath() {
    return FirstExisting("ZOG_FONT_CJK", {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                          "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"});
}

TtfTextRasterizer::TtfTextRasterizer() {
    // SDL_ttf counts its users: each rasterizer takes one count and gives back its own,
    // so closing one (a splash window's) leaves the others working.
    if (TTF_Init() != 0) {
        problem_ = std::string("TTF_Init: ") + TTF_GetError();
        return;
    }
    ttfInit_ = true;
    latinPath_ = FirstExisting("ZOG_FONT", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    latinBoldPath_ = FirstExisting("ZOG_FONT_BOLD", {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
    cjkPath_ = FindCjkFontPath();
    // Bold falls back to the regular file, and the CJK face falls back to the Latin one below, but
    // a missing Latin font leaves the rasterizer not ready even when a CJK font exists.
    if (latinBoldPath_.empty()) latinBoldPath_ = latinPath_;
    if (latinPath_.empty()) {
        problem_ = "no canvas font found (install fonts-dejavu-core or set ZOG_FONT)";
        return;
    }
    if (cjkPath_.empty()) cjkPath_ = latinPath_;
    ready_ = true;
}

// Cached masks and open fonts are dropped first, so every TTF_CloseFont runs before this
// rasterizer gives back its SDL_ttf count.
TtfTextRasterizer::~TtfTextRasterizer() {
    cache_.Clear();
    faces_.clear();
    if (ttfInit_) TTF_Quit();
}

// Faces are opened on first use, one per key; a failed open is stored too, with a null font, so
// later calls do not try that file again and callers must check font.
TtfTextRasterizer::Face* TtfTextRasterizer::FaceFor(bool cjk, bool bold, int pointSize) {
    auto key = std::make_tuple(cjk, bold, pointSize);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second.get();
    auto face = std::make_unique<Face>();
    const std::string& path = cjk ? cjkPath_ : (bold ? latinBoldPath_ : latinPath_);
    // Point sizes are for a 96 dpi display, as the canvas font measures them.
    face->font = TTF_OpenFontDPI(path.c_str(), pointSize, 96, 96);
    // Latin bold comes from its own file, so only the CJK face is emboldened by style.
    if (face->font && cjk && bold) TTF_SetFontStyle(face->font, TTF_STYLE_BOLD);
    if (face->font) TTF_SetFontHinting(face->font, TTF_HINTING_MONO);
    Face* raw = face.get();
    faces_[key] = std::move(face);
    return raw;
}

namespace {

// The text's pixels as a coverage grid (1 where the glyphs ink).
std::vector<uint8_t> InkOf(SDL_Surface* s) {
    // One byte per pixel with rows pitch apart: the 8-bit palettized surface that Solid rendering
    // makes, where index 0 is the background.
    std::vector<uint8_t> ink(static_cast<size_t>(s->w) * s->h, 0);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) ink[static_cast<size_t>(y) * s->w + x] = row[x] != 0 ? 1 : 0;
    }
    SDL_UnlockSurface(s);
    return ink;
}

}  // namespace

bool TtfTextRasterizer::RenderGlyph(bool cjkFace, bool bold, int pointSize, char32_t codePoint, CanvasGlyph& glyph) {
    if (!ready_) return false;
    Face* face = FaceFor(cjkFace, bold, pointSize);
    if (!face || !face->font || !TTF_GlyphIsProvided32(face->font, codePoint)) return false;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, metricsAdvance = 0;
    if (TTF_GlyphMetrics32(face->font, codePoint, &minX, &maxX, &minY, &maxY, &metricsAdvance) != 0) return false;
    std::string text;
    utf8::Append(text, codePoint);
    // The pen advance as text lays the glyph out: the metrics' advance counts the synthetic
    // bold's overhang, which the layout does not. Two glyphs measure one advance more than one.
    int one = 0, two = 0, height = 0;
    if (TTF_SizeUTF8(face->font, text.c_str(), &one, &height) != 0 ||
        TTF_SizeUTF8(face->font, (text + text).c_str(), &two, &height) != 0)
        return false;
    SDL_Surface* s = TTF_RenderUTF8_Solid(face->font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return false;
    glyph.left = minX;
    // A fixed extra width cancels out in the difference: if one glyph measures 9 and two measure
    // 17, the advance is 8.
    glyph.advance = two - one;
    glyph.width = s->w;
    glyph.height = s->h;
    glyph.ink = InkOf(s);
    SDL_FreeSurface(s);
    return true;
}

const TextMask& TtfTextRasterizer::Render(std::string_view utf8, int pointSize, bool bold) {
    // Nothing is cached for these cases; the shared empty mask is returned.
    if (!ready_ || utf8.empty()) return empty_;
    // Clamping comes before the cache lookup, so a request for size 500 is the same entry as one
    // for 200.
    if (pointSize < 1) pointSize = 1;
    if (pointSize > 200) pointSize = 200;
    if (const TextMask* held = cache_.Find(utf8, pointSize, bold)) return *held;

    TextMask mask;
    // The whole string picks one face: a single non-ASCII character puts its ASCII letters in the
    // CJK face too.
    Face* face = FaceFor(HasNonAscii(utf8), bold, pointSize);
    if (face && face->font) {
        std::string text(utf8);
        SDL_Color white{255, 255, 255, 255};
        if (SDL_Surface* s = TTF_RenderUTF8_Solid(face->font, text.c_str(), white)) {
            mask = TextMask::FromInk(s->w, s->h, InkOf(s));
            SDL_FreeSurface(s);
        }
    }
    // The mask is stored even when rendering failed and left it empty, and the reference returned
    // points into the cache.
    return cache_.Put(utf8, pointSize, bold, std::move(mask));
}
