// The 400-point pop-up ("Bonus400"), and the base of the long-lived large scores; 201 frames.
#pragma once

#include "sprites/objects/items/Bonus.h"

class TBonus400 : public TBonus {
public:
    explicit TBonus400(TSprite* AParent);

protected:
    using TBonus::TBonus;
};
