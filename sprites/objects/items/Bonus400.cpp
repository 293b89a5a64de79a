// The "Bonus400" pop-up.
#include "sprites/objects/items/Bonus400.h"

TBonus400::TBonus400(TSprite* AParent) : TBonus(AParent, "Bonus400", 200) {}
