// The boss ("Enemy-Boss", map id 17): the one large enemy, on the bridge of the last keep.
// It walks in from the right edge untouchable, then stands, hops every 300 frames and fires
// volleys of bullets to the left. Twenty hits (bullets, steps, sliding shells) defeat it,
// and the level is won a little later.
#pragma once

#include <cstdint>

#include "sprites/objects/enemies/Enemy1.h"

class TEnemyBoss : public TEnemy1 {
public:
    explicit TEnemyBoss(TSprite* AParent);
    // The walker step, then entering, fighting or the wait after its defeat.
    void DoMove(int MoveCount) override;
    // "kickboss" and 100 points per hit; the last one: defeated, 500 points.
    void OnHit(bool Killed) override;
    // A step is one hit, however many times the hero's feet test it in that frame.
    void OnTrample() override;

    int32_t BossTime = 0;   // MoveCount units since its defeat
    int32_t JumpCount = 0;  // frames toward the next hop (300)
    int32_t ShotCount = 0;  // bullets of the current volley
    int32_t FireTime = 0;   // MoveCount units since the last bullet or the volley's end
    bool Firing = false;    // in a volley

    // The step after its defeat: 21 explosions over its body with 1000 points each, then
    // it waits defeated (mode 3).
    void Burst();

protected:
    // It stays when the hero dies or leaves: its own ending goes on.
    bool LeavesWithHero() const override { return false; }

private:
    void Fire();
    bool LevelWon = false;  // its defeat has ended the level
    int32_t TrampledAt = -1;  // FTime of the last step on it
};
