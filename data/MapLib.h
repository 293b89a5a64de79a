// The list of level maps read from "zog.map", in the game's level order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/Map.h"

class TMapLib {
public:
    std::string Notice;  // GBK bytes, the library's 16-byte notice
    std::vector<std::unique_ptr<TMap>> Maps;
    int Current = 0;      // map added last, or the level being drawn
    int LastWidth = 0;    // size given to the next AddMap
    int LastHeight = 0;

    int Count() const { return static_cast<int>(Maps.size()); }
    // The map at index, or null outside the list.
    TMap* Map(int index) const;

    void Clear();
    // Appends a map of that size named "第<index>关/场景"; throws std::bad_alloc.
    TMap& AddMap(int width, int height);
};
