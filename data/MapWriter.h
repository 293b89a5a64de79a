// Encodes a map library into the bytes of "zog.map" (the tools build the game's file with it).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class TMapLib;
class TTileSet;
class TObjLib;

class MapWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Texts are GBK bytes and must fit their fields (16 bytes for the notice, 32 otherwise);
// sizes, cells and skin values must fit 16 bits; at most 255 maps and 255 objects.
// Throws MapWriteError naming the first thing that does not fit.
std::vector<uint8_t> EncodeMapLib(const std::string& notice, const TMapLib& maps, const TTileSet& tiles,
                                  const TObjLib& objects);
