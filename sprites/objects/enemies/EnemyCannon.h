// The cannon ("Enemy-Cannon", map id 22, placed 16 pixels above its cell): a harmless fixed
// picture (not an enemy: the hero passes it, bullets ignore it) that fires a flying shell
// toward the hero every 151 frames while it is well inside the window.
#pragma once

#include <cstdint>

#include "sprites/engine/ImageSprite.h"

class TEnemyCannon : public TImageSprite {
public:
    explicit TEnemyCannon(TSprite* AParent);
    void DoMove(int MoveCount) override;

    int32_t SpawnTimer = 0;  // frames since the last shot (or since the timer was reset outside)
    bool Active = false;     // inside 50 < X < 280, 0 < Y < 240 this frame
};
