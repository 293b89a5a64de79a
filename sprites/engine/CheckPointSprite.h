// The point probe ("CheckPoint") just outside an edge or on a corner.
#pragma once

#include "sprites/engine/CheckSprite.h"

class TCheckPointSprite : public TCheckSprite {
public:
    explicit TCheckPointSprite(TSprite* AParent);
};
