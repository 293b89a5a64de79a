// The extra-life pop-up ("Bonus1UP") of the extra-life mushroom; 21 frames.
#pragma once

#include "sprites/objects/items/Bonus.h"

class TBonus1UP : public TBonus {
public:
    explicit TBonus1UP(TSprite* AParent);
};
