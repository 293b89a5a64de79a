// The page's canvas font (see WebTextRasterizer.h).
#include "media/web/WebTextRasterizer.h"

#include <cstdlib>

#include "media/web/WebBridge.h"

const TextMask& WebTextRasterizer::Render(std::string_view utf8, int pointSize, bool bold) {
    if (utf8.empty()) return empty_;
    if (exact_) {
        const TextMask& mask = exact_->Render(utf8, pointSize, bold);
        if (mask.width > 0 && mask.height > 0) return mask;
    }
    if (pointSize < 1) pointSize = 1;
    if (pointSize > 200) pointSize = 200;
    if (const TextMask* held = cache_.Find(utf8, pointSize, bold)) return *held;
    TextMask mask;
    // Point sizes are for a 96 dpi display, as the canvas font measures them.
    const int pixelSize = (pointSize * 96 + 36) / 72;
    int size[2] = {0, 0};
    if (uint8_t* ink = zogjs_text(std::string(utf8).c_str(), pixelSize, bold ? 1 : 0, size)) {
        // The page never hands over more than a line the canvas can hold.
        if (size[0] > 0 && size[1] > 0 && size[0] <= 8192 && size[1] <= 1024) {
            std::size_t count = static_cast<std::size_t>(size[0]) * size[1];
            mask = TextMask::FromInk(size[0], size[1], std::vector<uint8_t>(ink, ink + count));
        }
        std::free(ink);
    }
    return cache_.Put(utf8, pointSize, bold, std::move(mask));
}
