// Writes a surface as an uncompressed 24-bit BMP file.
#pragma once

#include <string>

class Surface;

// Written whole to a temporary file beside the target, then renamed over it.
bool WriteBmp24(const std::string& path, const Surface& surface);
