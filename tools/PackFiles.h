// File helpers the pack commands share: whole-file reading and writing, checksums.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zogkit {

// Throws std::runtime_error when the file cannot be read.
std::vector<uint8_t> ReadWholeFile(const std::string& path);
// Writes through a temporary file renamed over the target; throws on failure.
void WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes);
uint32_t Crc32(std::span<const uint8_t> bytes);

}  // namespace zogkit
