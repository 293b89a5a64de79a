// The bullet thrower.
#include "sprites/objects/enemies/Tortoise_Tama1.h"

// ThrowKind 1 makes Throw launch TEnemyTama2 bullets in place of hammers.
TTortoise_Tama1::TTortoise_Tama1(TSprite* AParent) : TTortoise_Tama(AParent) { ThrowKind = 1; }
