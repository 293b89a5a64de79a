// The one UTF-8 codec of the game and its tools: code points to bytes and back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// The character that stands in for a malformed sequence.
constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at s[i] and moves i past it. A malformed sequence (bad lead or
// continuation byte, cut short, overlong, a surrogate or beyond U+10FFFF) gives
// kReplacement, moves i by one byte and sets *ok false; i must be below s.size().
char32_t Decode(std::string_view s, std::size_t& i, bool* ok = nullptr);

// Appends cp as one to four bytes; code points the encoding cannot hold (surrogates,
// beyond U+10FFFF) are appended as kReplacement.
void Append(std::string& out, char32_t cp);

}  // namespace utf8
