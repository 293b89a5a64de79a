// The canvas font in a browser page: the page draws the line with the same faces the
// native game uses (DejaVu Sans, a CJK face for anything else), unsmoothed, and the
// pixels it covers become the mask. Glyph shapes follow the browser's own rasterizer,
// so a line may differ by a pixel here and there from the native one.
#pragma once

#include <list>
#include <string>
#include <tuple>

#include "media/draw/TextRasterizer.h"

class WebTextRasterizer final : public TextRasterizer {
public:
    const TextMask& Render(std::string_view utf8, int pointSize, bool bold) override;

private:
    using CacheKey = std::tuple<std::string, int, bool>;
    // Recently drawn texts; the overlays repeat the same strings every frame.
    std::list<std::pair<CacheKey, TextMask>> cache_;
    static constexpr std::size_t kCacheSize = 256;
    TextMask empty_;
};
