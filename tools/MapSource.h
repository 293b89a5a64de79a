// Reads the level sources of assets/maps (text, one file per level) into a map library.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "data/MapLib.h"
#include "data/ObjLib.h"
#include "data/TileSet.h"

// "file:line: problem", for the build log.
class MapSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct MapSource {
    std::string Notice;  // GBK bytes
    TMapLib Maps;
    TTileSet Tiles{0, 0, nullptr};
    TObjLib Objects;
};

// Reads SRC_DIR/levels.txt and the files it names. Texts are UTF-8 in the sources and GBK
// in the result. Throws MapSourceError at the first problem.
MapSource ReadMapSource(const std::filesystem::path& dir);
