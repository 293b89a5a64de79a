// One cell layer of a level map (tiles, objects, or the third kept layer).
#pragma once

#include "data/DynamicArray.h"

class TLayer : public TDynamicArray {
public:
    using TDynamicArray::TDynamicArray;
};
