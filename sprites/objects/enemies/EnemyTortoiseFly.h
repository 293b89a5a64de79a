// The winged tortoise ("TortoiseFly" facing left, "TortoiseFlyb" facing right; map id 11):
// a walker that hops whenever it lands and turns at obstacle markers like a walking
// tortoise. Stepped on it loses its wings: a walking tortoise goes on in its place.
#pragma once

#include "sprites/objects/enemies/Enemy1.h"

class TEnemyTortoiseFly : public TEnemy1 {
public:
    explicit TEnemyTortoiseFly(TSprite* AParent);
    void DoMove(int MoveCount) override;
    // A TEnemyTortoise at its place, the same way and speed; 100 points and a pop-up.
    void OnTrample() override;

    bool Converted = false;  // its wings are gone (the tortoise that replaces it is made)
};
