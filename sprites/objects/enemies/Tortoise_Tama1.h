// The bullet thrower (map id 28): a thrower whose volleys are circling bullets.
#pragma once

#include "sprites/objects/enemies/Tortoise_Tama.h"

class TTortoise_Tama1 : public TTortoise_Tama {
public:
    explicit TTortoise_Tama1(TSprite* AParent);
};
