// The "Bonus200" pop-up.
#include "sprites/objects/items/Bonus200.h"

TBonus200::TBonus200(TSprite* AParent) : TBonus(AParent, "Bonus200", 20) {}
