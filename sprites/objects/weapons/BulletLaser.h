// The hero's laser ("bullet_laser", "laser"): straight ahead, 8 pixels a frame to the right
// or 4 to the left, through tiles, walls and bricks.
#pragma once

#include <string_view>

#include "sprites/objects/weapons/Bullet.h"

class TBulletLaser : public TBullet {
public:
    explicit TBulletLaser(TSprite* AParent);
    // The shot's step, then straight on and with the scroll.
    void DoMove(int MoveCount) override;

protected:
    // A straight shot of another look and sound (the arrow); the laser's own are not made.
    TBulletLaser(TSprite* AParent, std::string_view picture, std::string_view sound);
};
