// The hero's arrow ("bullet_Arrow", "Arrow"): flies like the laser; fired left it shows its
// left-facing picture "bullet_Arrow_b".
#pragma once

#include "sprites/objects/weapons/BulletLaser.h"

class TBulletArrow : public TBulletLaser {
public:
    explicit TBulletArrow(TSprite* AParent);
};
