// The poker pot ("pokers", map id 24): a harmless fixed picture (not an enemy, bullets
// pass it) that releases a poker to its left every 51 frames while it is well inside the
// window.
#pragma once

#include <cstdint>

#include "sprites/engine/ImageSprite.h"

class TEnemyPokers : public TImageSprite {
public:
    explicit TEnemyPokers(TSprite* AParent);
    void DoMove(int MoveCount) override;

    int32_t SpawnTimer = 0;  // frames since the last poker (or since the timer was reset outside)
    bool Active = false;     // inside 50 < X < 280, 0 < Y < 240 this frame
};
