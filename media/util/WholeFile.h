// Files read and written whole. A file is written through an AtomicFile: whole or not
// at all, never through a link planted beside it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// False (and the old file untouched) when the file cannot be written; *why, when
// given, says why.
bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, std::string* why = nullptr);
bool WriteWholeFile(const std::string& path, std::string_view text, std::string* why = nullptr);

// Why ReadWholeFile gave nothing.
enum class ReadFailure { None, Missing, Open, TooLarge, Read, Folder, NotRegular };

// The one whole-file reader. Nothing when the file is missing, cannot be opened or read,
// is a folder, is not a regular file (a pipe, device or socket is never opened in a way
// that could wait), or holds more than maxBytes (then nothing is allocated for it);
// *failure, when given, says which.
constexpr std::uintmax_t kAnyFileSize = UINTMAX_MAX;
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::uintmax_t maxBytes = kAnyFileSize,
                                                  ReadFailure* failure = nullptr);
// "cannot read PATH", "PATH is a folder, not a file", "PATH is too large", "PATH is not a
// regular file (...)".
std::string ReadFailureText(const std::string& path, ReadFailure failure);
