// Coin bricks.
#include "sprites/objects/bricks/Brick_coin.h"

#include "sprites/engine/LevelGlobals.h"
#include "sprites/objects/items/BonusCoin.h"
#include "sprites/objects/items/CoinAward.h"
#include "sprites/objects/items/Spawn.h"

void TBrick_coin::Bump() {
    if (FFinal) {
        HostPlaySound("bump");
        return;
    }
    // The count drops first. From 9, the ninth bump reaches 0 and uses the brick up, yet that bump
    // still pays its coin.
    if (--CoinsLeft <= 0) GoFinal();
    SpawnAt<TBonusCoin>(this, X, Y - 10);
    // This uses AwardCoin(false), not the question block's AwardBrickCoin.
    AwardCoin(false);
}
