// The 100-point pop-up ("Bonus100") of a beaten walker; 21 frames.
#pragma once

#include "sprites/objects/items/Bonus.h"

class TBonus100 : public TBonus {
public:
    explicit TBonus100(TSprite* AParent);
};
