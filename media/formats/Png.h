// Writes a surface (or any RGB565 pixels) as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Surface;

// Returns false (the old file untouched; *why, when given, says why) when the file
// cannot be written. The file is saved whole, as WriteWholeFile does.
bool WritePng(const std::string& path, const Surface& surface, std::string* why = nullptr);
bool WritePng565(const std::string& path, const uint16_t* pixels, int width, int height, std::string* why = nullptr);
// 8-bit RGBA pixels, rows from the top (pictures with their colour key as alpha).
bool WritePngRgba(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
