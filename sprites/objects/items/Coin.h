// A coin lying in the level ("coin", or "coin2" in the second coin skin; map id 71): the
// hero, a bumped block rising into it or a flying brick chip collects it.
#pragma once

#include "sprites/engine/GameSprite.h"

class TCoin : public TGameSprite {
public:
    explicit TCoin(TSprite* AParent);

    // The scroll, then Collide.
    void DoMove(int MoveCount) override;
    // The hero, a TBrick or a TBrickChip: the coin is paid once and goes.
    void DoCollide(TSprite* Other, bool& Done) override;
};
