// The hedgehog ("Enemy-hedgepig", "Enemy-hedgepig_b" facing right; map id 14): a walker
// that cannot be stepped on (landing on it hurts) and turns toward the hero on landing.
#pragma once

#include "sprites/objects/enemies/Enemy1.h"

class TEnemyHedgePig : public TEnemy1 {
public:
    explicit TEnemyHedgePig(TSprite* AParent);
    // The walker step, then the picture of its facing.
    void DoMove(int MoveCount) override;

private:
    void ShowFacing();
};
