// The "Bonus100" pop-up.
#include "sprites/objects/items/Bonus100.h"

TBonus100::TBonus100(TSprite* AParent) : TBonus(AParent, "Bonus100", 20) {}
