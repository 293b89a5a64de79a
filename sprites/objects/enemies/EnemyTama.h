// The boss's bullet ("Enemy-Bullet"): flies left 3.2 pixels a frame and hurts the hero.
// Nothing the hero throws touches it: hero bullets and sliding shells pass it by.
#pragma once

#include "sprites/objects/enemies/Enemy.h"

class TEnemyTama : public TEnemy {
public:
    explicit TEnemyTama(TSprite* AParent);
    // Flies left; gone past the left edge or below 320.
    void DoMove(int MoveCount) override;
    // Hero bullets and sliding shells, which hit any other enemy, leave this one alone.
    bool ImmuneToHits() const override { return true; }
};
