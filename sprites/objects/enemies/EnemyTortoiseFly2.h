// The hovering flying tortoise ("TortoiseFly" facing left, "TortoiseFlyb" facing right;
// map id 27): bobs 60 pixels up and down on the spot, always facing the hero. Stepping on
// it tears off its wings: a walking tortoise takes its place.
#pragma once

#include <cstdint>

#include "sprites/engine/MotionStates.h"
#include "sprites/objects/enemies/Enemy.h"

class TEnemyTortoiseFly2 : public TEnemy {
public:
    explicit TEnemyTortoiseFly2(TSprite* AParent);
    void DoMove(int MoveCount) override;
    // A walking tortoise goes on in its place, the way it faced; 100 points and a pop-up.
    void OnTrample() override;

    uint32_t BobCount = 0;  // frames into its 120-frame bob
    TFacing Facing = TFacing::Left;
};
