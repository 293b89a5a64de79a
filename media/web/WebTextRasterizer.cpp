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
    CacheKey key{std::string(utf8), pointSize, bold};
    for (auto it = cache_.begin(); it != cache_.end(); ++it)
        if (it->first == key) {
            cache_.splice(cache_.begin(), cache_, it);
            return cache_.front().second;
        }
    TextMask mask;
    // Point sizes are for a 96 dpi display, as the canvas font measures them.
    const int pixelSize = (pointSize * 96 + 36) / 72;
    int size[2] = {0, 0};
    if (uint8_t* ink = zogjs_text(std::get<0>(key).c_str(), pixelSize, bold ? 1 : 0, size)) {
        // The page never hands over more than a line the canvas can hold.
        if (size[0] > 0 && size[1] > 0 && size[0] <= 8192 && size[1] <= 1024) {
            std::size_t count = static_cast<std::size_t>(size[0]) * size[1];
            mask = TextMask::FromInk(size[0], size[1], std::vector<uint8_t>(ink, ink + count));
        }
        std::free(ink);
    }
    cache_.emplace_front(std::move(key), std::move(mask));
    if (cache_.size() > kCacheSize) cache_.pop_back();
    return cache_.front().second;
}
