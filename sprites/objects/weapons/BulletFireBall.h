// The hero's fireball ("bullet_fireball", "fireball"): 4 pixels a frame forward in a falling
// arc, gone on the first solid tile it touches.
#pragma once

#include "sprites/objects/weapons/Bullet.h"

class TBulletFireBall : public TBullet {
public:
    explicit TBulletFireBall(TSprite* AParent);
    // The shot's step, then the arc: it falls 1, 2, 3 ... pixels a frame; then forward and
    // with the scroll. Killed once wholly below the screen, where nothing is left to hit.
    void DoMove(int MoveCount) override;
    // The shot's rule, then the level's tiles end it.
    void DoCollide(TSprite* Other, bool& Done) override;
};
