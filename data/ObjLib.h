// The object templates read from the end of "zog.map".
#pragma once

#include <memory>
#include <vector>

#include "data/Obj.h"

class TObjLib {
public:
    std::vector<std::unique_ptr<TObj>> Objects;
    int Current = 0;
    int LastWidth = 0;
    int LastHeight = 0;

    int Count() const { return static_cast<int>(Objects.size()); }
    void Clear();
    // Appends a template of that size named "对象<index>"; throws std::bad_alloc.
    TObj& AddObj(int width, int height);
};
