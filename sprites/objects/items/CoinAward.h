// The pay of one coin: 200 points and a coin, and an extra life for every hundredth coin.
#pragma once

// "coin from brick"; player.coin += 1 and player.score += 200; when the count was 99 it
// goes back to 0 and player.life += 1, with the "1up" sound only when lifeSound is set
// (a question block's coin); a coin brick's or a level coin's life comes silently.
void AwardCoin(bool lifeSound);

// The coin of a question block.
inline void AwardBrickCoin() { AwardCoin(true); }
