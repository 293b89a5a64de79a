// The 800-point pop-up ("Bonus800") of a high grab of the flag pole; 201 frames.
#pragma once

#include "sprites/objects/items/Bonus400.h"

class TBonus800 : public TBonus400 {
public:
    explicit TBonus800(TSprite* AParent);
};
