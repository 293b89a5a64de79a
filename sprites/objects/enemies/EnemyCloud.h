// The cloud ("Enemy-Cloud", "Enemy-Cloud2" while it drops; map id 15): sways to and fro
// about the middle of the screen, becomes solid once it has entered the band 90..270 and
// drops a hedgehog every 51 frames while inside it. Three bullets or one step kill it.
#pragma once

#include <cstdint>

#include "sprites/objects/enemies/Enemy.h"

class TEnemyCloud : public TEnemy {
public:
    explicit TEnemyCloud(TSprite* AParent);
    void DoMove(int MoveCount) override;
    // One step kills it at once.
    void OnTrample() override;
    // "kickboss" and 100 points for a hit it survives; "hit_or_kick", 500 points and the
    // fall for the last.
    void OnHit(bool Killed) override;

    int32_t CloudTime = 0;   // MoveCount units; drives the sway
    int32_t SpawnCount = 0;  // hedgehogs dropped since dropping last started
    int32_t SpawnTimer = 0;  // frames
    bool Spawning = false;

    // cos(2 pi k / 256) for k = 0..255, filled once.
    static double Cosine(int k);
};
