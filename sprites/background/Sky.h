// The sky layer: a non-solid background that scrolls at half speed behind everything.
#pragma once

#include "sprites/engine/ScrollBackground.h"

class TSky : public TScrollBackground {
public:
    explicit TSky(TSprite* AParent);
};
