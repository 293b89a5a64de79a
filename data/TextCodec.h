// Conversions between the text forms the game's files hold: UTF-8 in memory, UTF-16 and
// the ANSI code page (Chinese GBK) in the component streams.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace textcodec {

bool IsAscii(std::string_view s);
bool IsValidUtf8(std::string_view s);
// Malformed sequences and lone surrogates become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view s);
std::string Utf16ToUtf8(std::u16string_view s);
// Bytes in the ANSI code page: kept when they already form UTF-8, otherwise read as GBK;
// bytes GBK cannot map become U+FFFD.
std::string AnsiToUtf8(std::string_view bytes);

}  // namespace textcodec
