// The PNG encoders behind Png.h: rows of 8-bit channels into the bytes of a whole file.
#pragma once

#include <cstdint>
#include <vector>

// channels is 3 (RGB) or 4 (RGBA); rows from the top, width*channels bytes each. Returns
// false when the encoder fails; out then holds nothing useful. Through libpng where the
// build has it (compressed), else EncodePngStored.
bool EncodePng(int width, int height, int channels, const uint8_t* data, std::vector<uint8_t>& out);

// A PNG without compression (the zlib stream in stored blocks, rows unfiltered): valid
// for every reader, larger than a compressed one, and needs no library. For builds
// without libpng (the browser's).
bool EncodePngStored(int width, int height, int channels, const uint8_t* data, std::vector<uint8_t>& out);
