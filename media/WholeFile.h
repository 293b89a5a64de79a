// Files read and written whole. A file is written to a temporary file beside it and
// renamed over the old one, so a failed write never leaves half a file behind.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// False (and the old file untouched) when the file cannot be written.
bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes);
bool WriteWholeFile(const std::string& path, std::string_view text);

// Why ReadWholeFile gave nothing.
enum class ReadFailure { None, Open, TooLarge, Read };

// The one whole-file reader. Nothing when the file cannot be opened or read, or holds
// more than maxBytes (then nothing is allocated for it); *failure, when given, says which.
constexpr std::uintmax_t kAnyFileSize = UINTMAX_MAX;
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::uintmax_t maxBytes = kAnyFileSize,
                                                  ReadFailure* failure = nullptr);
