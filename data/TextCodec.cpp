// UTF-8, UTF-16 and GBK conversions for the component streams.
#include "data/TextCodec.h"

#include "data/GbkText.h"
#include "media/formats/Utf8.h"

namespace textcodec {


// Any byte at or above 0x80 fails the check, so an empty view counts as ASCII.
bool IsAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<uint8_t>(c) >= 0x80) return false;
    return true;
}

bool IsValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        bool ok;
        // The loop has no step of its own: Decode moves i past each sequence, and the first
        // malformed one ends the check with false.
        utf8::Decode(s, i, &ok);
        if (!ok) return false;
    }
    return true;
}

std::u16string Utf8ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        char32_t cp = utf8::Decode(s, i);
        // Code points above the BMP split into a surrogate pair, e.g. U+1F600 gives 0xF600 after
        // the subtraction, so 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        // A pair is joined only when a high surrogate is directly followed by a low one; any other
        // surrogate becomes U+FFFD.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        utf8::Append(out, c);
    }
    return out;
}

std::string AnsiToUtf8(std::string_view bytes) {
    // Bytes that already form UTF-8, pure ASCII included, are returned unchanged and never reach
    // the GBK path.
    if (IsValidUtf8(bytes)) return std::string(bytes);
    return GbkToUtf8(bytes);
}

}  // namespace textcodec
