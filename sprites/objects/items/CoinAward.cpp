// Paying a coin.
#include "sprites/objects/items/CoinAward.h"

#include "data/GameState.h"
#include "sprites/engine/LevelGlobals.h"

void AwardCoin(bool lifeSound) {
    HostPlaySound("coin from brick");
    TPlayer& player = HostGame().player;
    player.score += 200;
    // At 99 or more (a record from elsewhere may hold more): the count never passes 99.
    const bool hundredth = player.coin >= 99;
    player.coin += 1;
    if (hundredth) {
        if (lifeSound) HostPlaySound("1up");
        player.life += 1;
        player.coin = 0;
    }
}
