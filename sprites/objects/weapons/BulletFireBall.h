// The hero's fireball ("bullet_fireball", "fireball"): 4 pixels a frame forward in a falling
// arc; it hops along floors of ground, brick and block tiles and is gone on any other tile
// it touches, on the side of a wall, and on the first enemy it hits.
#pragma once

#include <cstdint>

#include "sprites/objects/weapons/Bullet.h"

// The tiles a falling fireball hops off when it comes down onto their top: the ground, the
// bricks and blocks, ledges, stairs and the floors of the castles, caves and bridges.
bool IsFireBallBounceTile(int32_t tile);

class TBulletFireBall : public TBullet {
public:
    // Its hop off a floor: rising at 15 it climbs 10 then 5 pixels, 15 in all, so that it
    // stays lower than a walker (16 high) and meets the first one in its way.
    static constexpr int32_t kBounceSpeed = 15;

    explicit TBulletFireBall(TSprite* AParent);
    // The shot's step, then the arc: it falls 1, 2, 3 ... pixels a frame; then forward and
    // with the scroll. Killed once wholly below the screen, where nothing is left to hit.
    void DoMove(int MoveCount) override;
    // The shot's rule; then a tile: falling onto the top of a bounce tile it hops ("get"),
    // anything else ends it; falling onto a brick, block or platform it hops too.
    void DoCollide(TSprite* Other, bool& Done) override;
    void SetTileCell(int32_t tile, int col, int row) override;

private:
    bool CameDownOnto(double top) const;
    // Up off a floor whose top is at screen y `top`, with the sound "get".
    void Bounce(double top);

    double prevY_ = 0;          // Y before this frame's arc: where its bottom came down from
    int32_t touchedTile_ = -99;  // the solid cell of the last tile test
    int touchedRow_ = 0;
};
