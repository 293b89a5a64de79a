// An object template of the map library: a named grid of cells.
#pragma once

#include <string>

#include "data/DynamicArray.h"

class TObj : public TDynamicArray {
public:
    using TDynamicArray::TDynamicArray;
    std::string ObjName;  // GBK bytes, as stored in the file
};
