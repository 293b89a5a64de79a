// The "Bonus2000" pop-up.
#include "sprites/objects/items/Bonus2000.h"

TBonus2000::TBonus2000(TSprite* AParent) : TBonus400(AParent, "Bonus2000", 200) {}
