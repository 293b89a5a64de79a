// The poker ("poker", map id 25): a walker that collides pixel by pixel; its pot
// (TEnemyPokers) releases them.
#pragma once

#include "sprites/objects/enemies/Enemy1.h"

class TEnemyPoker : public TEnemy1 {
public:
    explicit TEnemyPoker(TSprite* AParent);
};
