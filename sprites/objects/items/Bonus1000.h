// The 1000-point pop-up ("Bonus1000") of a mushroom or flower taken; 21 frames.
#pragma once

#include "sprites/objects/items/Bonus.h"

class TBonus1000 : public TBonus {
public:
    explicit TBonus1000(TSprite* AParent);
};
