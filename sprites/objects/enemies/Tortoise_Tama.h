// The thrower ("Tortoise_hammer" facing left, "Tortoise_hammerb" facing right; map id 16): a
// tortoise that never walks, hops every 101 frames, faces the hero and, once inside the
// screen, throws volleys of 3 to 7 hammers (TTortoise_Tama1: circling bullets).
#pragma once

#include <cstdint>

#include "sprites/objects/enemies/Enemy1.h"

class TTortoise_Tama : public TEnemy1 {
public:
    explicit TTortoise_Tama(TSprite* AParent);
    // The walker step, then facing and throwing; once killed, gone after its explosion.
    void DoMove(int MoveCount) override;
    // One step removes it: 200 points and a pop-up.
    void OnTrample() override;
    // Killed: explodes in place with 100 points.
    void OnHit(bool Killed) override;

    int32_t ThrowKind = 0;    // 0 hammers, 1 circling bullets
    int32_t ThrowTimer = 0;   // frames toward the next volley (150 to wait)
    int32_t VolleyCount = 0;  // projectiles thrown in this volley
    int32_t ThrowGap = 0;     // frames since the last projectile of the volley

private:
    void ThrowStep();
    void Throw();
};
