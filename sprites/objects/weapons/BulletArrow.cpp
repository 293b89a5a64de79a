// The arrow: the laser's flight with its own picture and sound.
#include "sprites/objects/weapons/BulletArrow.h"

TBulletArrow::TBulletArrow(TSprite* AParent) : TBulletLaser(AParent, "bullet_Arrow", "Arrow") {}
