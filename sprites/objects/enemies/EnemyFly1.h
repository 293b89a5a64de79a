// The hopping attacker ("Enemy-Attacker", map id 13): a winged walker that hops again
// each time it lands; stepping on it tears off its wings and leaves a plain walker.
#pragma once

#include "sprites/objects/enemies/Enemy1.h"

class TEnemyFly1 : public TEnemy1 {
public:
    explicit TEnemyFly1(TSprite* AParent);
    // A plain walker takes its place, going the same way; 100 points and a pop-up.
    void OnTrample() override;
};
