// Conversion between the GBK bytes stored in the data files and UTF-8 for display and logs.
#pragma once

#include <string>
#include <string_view>

// Bytes that are not valid GBK become U+FFFD; the result is always valid UTF-8.
std::string GbkToUtf8(std::string_view gbk);
// Characters GBK cannot hold become '?'; invalid UTF-8 bytes likewise.
std::string Utf8ToGbk(std::string_view utf8);
