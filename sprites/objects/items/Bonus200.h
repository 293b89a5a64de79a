// The 200-point pop-up ("Bonus200"): a trampled thrower, the end of a coin from a block; 21 frames.
#pragma once

#include "sprites/objects/items/Bonus.h"

class TBonus200 : public TBonus {
public:
    explicit TBonus200(TSprite* AParent);
};
