// The hero's shots by kind.
#include "sprites/hero/Shot.h"

#include "sprites/objects/weapons/BulletArrow.h"
#include "sprites/objects/weapons/BulletFireBall.h"
#include "sprites/objects/weapons/BulletLaser.h"

void FireShot(TSprite* parent, std::string_view kind, TTavioSprite& hero) {
    TBullet* shot = nullptr;
    // Kinds compare exactly and case-sensitively; any other kind makes no shot, so nothing is
    // launched and the hero's BulletCount is unchanged.
    if (kind == "Laser")
        shot = new TBulletLaser(parent);
    else if (kind == "FireBall")
        shot = new TBulletFireBall(parent);
    else if (kind == "Arrow")
        shot = new TBulletArrow(parent);
    if (shot != nullptr) shot->Launch(hero);
}
