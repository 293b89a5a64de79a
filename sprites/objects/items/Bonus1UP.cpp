// The "Bonus1UP" pop-up.
#include "sprites/objects/items/Bonus1UP.h"

TBonus1UP::TBonus1UP(TSprite* AParent) : TBonus(AParent, "Bonus1UP", 20) {}
