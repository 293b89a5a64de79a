// UTF-8 decoding and encoding.
#include "media/formats/Utf8.h"

#include <cstdint>

namespace utf8 {

char32_t Decode(std::string_view s, std::size_t& i, bool* ok) {
    auto b = [&](std::size_t k) { return static_cast<uint8_t>(s[k]); };
    auto bad = [&] {
        if (ok) *ok = false;
        ++i;
        return kReplacement;
    };
    // The caller keeps i below s.size(). Only the continuation bytes are checked against the
    // length below.
    uint8_t c = b(i);
    if (ok) *ok = true;
    if (c < 0x80) {
        ++i;
        return c;
    }
    std::size_t len = 0;
    char32_t cp = 0;
    // The lead bytes 110xxxxx, 1110xxxx and 11110xxx give the length and the payload bits they
    // carry. A continuation byte or 0xF8..0xFF leaves len at 0 and is rejected.
    if ((c & 0xE0) == 0xC0) len = 2, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) len = 3, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) len = 4, cp = c & 0x07;
    if (len == 0 || i + len > s.size()) return bad();
    for (std::size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return bad();
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // The smallest code point each length may encode. For example, C0 80 decodes to 0, below
    // kMin[2] = 0x80, so it is refused as overlong.
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return bad();
    i += len;
    return cp;
}

void Append(std::string& out, char32_t cp) {
    // Values the encoding cannot hold are swapped out first, so the output is always well-formed
    // UTF-8.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace utf8
