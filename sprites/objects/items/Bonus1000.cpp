// The "Bonus1000" pop-up.
#include "sprites/objects/items/Bonus1000.h"

TBonus1000::TBonus1000(TSprite* AParent) : TBonus(AParent, "Bonus1000", 20) {}
