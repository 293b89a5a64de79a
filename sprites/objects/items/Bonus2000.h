// The 2000-point pop-up ("Bonus2000") of the flag itself; 201 frames.
#pragma once

#include "sprites/objects/items/Bonus400.h"

class TBonus2000 : public TBonus400 {
public:
    explicit TBonus2000(TSprite* AParent);
};
