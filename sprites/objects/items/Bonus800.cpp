// The "Bonus800" pop-up.
#include "sprites/objects/items/Bonus800.h"

TBonus800::TBonus800(TSprite* AParent) : TBonus400(AParent, "Bonus800", 200) {}
