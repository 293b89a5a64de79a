// Writes a surface (or any RGB565 pixels) as a PNG file.
#pragma once

#include <cstdint>
#include <string>

class Surface;

// Returns false when the file cannot be written.
bool WritePng(const std::string& path, const Surface& surface);
bool WritePng565(const std::string& path, const uint16_t* pixels, int width, int height);
