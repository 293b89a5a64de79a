// The jellyfish.
#include "sprites/objects/enemies/EnemyAcaleph.h"

#include "sprites/engine/LevelGlobals.h"
#include "sprites/hero/TavioSprite.h"

TEnemyAcaleph::TEnemyAcaleph(TSprite* AParent) : TEnemy(AParent) {
    Show("Enemy-Acaleph", 0);
    // The pattern is chosen by hand: 0 pulling up, 1 sinking open.
    FrameLooped = false;
    // With speed 0 the frame never advances by itself; DoMove sets FramePos.
    FrameSpeed = 0;
}

void TEnemyAcaleph::DoMove(int MoveCount) {
    TEnemy::DoMove(MoveCount);
    // FTime grows in MoveCount units in every mode; Explode resets it.
    FTime += MoveCount;
    if (FMode == emNormal) {
        PulseCount += 1;
        // PulseCount runs 1..39 and then 0. Values 0..20 are the rising half with frame 0, and
        // 21..39 are the sinking half with frame 1.
        if (PulseCount >= 40) PulseCount = 0;
        const int32_t n = PulseCount;
        FramePos = n <= 20 ? 0 : 1;
        if (n > 20) {
            // It sinks every frame for counts 21..29, then only on odd counts up to 39: at most 14
            // pixels a pulse. It stops once its bottom has reached 174.
            if (Y + Height < 174 && (n < 30 || n % 2 == 1)) Y += 1;
        } else {
            // It rises every frame for counts 0..9, then on odd counts 11..19: 15 pixels a pulse.
            if (n < 10 || n % 2 == 1) Y -= 1;
            if (const TTavioSprite* hero = HostLevel().Tavio) {
                // A hero more than 30 pixels below its bottom cancels that frame's rise.
                if (hero->Y > Y + Height + 30) Y += 1;
                // It steps 1 pixel toward the hero's X, but only in the rising half.
                if (hero->X > X)
                    X += 1;
                else if (hero->X < X)
                    X -= 1;
            }
        }
        // The left-edge kill applies only while it swims normally.
        if (X < -Width) Kill();
    } else if (FMode == emStunned) {
        // The explosion slides with twice the level's scroll.
        X -= LevelScrollDX();
        // FTime was reset by Explode, so the explosion lasts just over 200 MoveCount units after
        // the fatal hit.
        if (FTime > 200) Kill();
    }
}

void TEnemyAcaleph::OnHit(bool Killed) {
    // Hits that are not fatal do nothing here.
    if (Killed) Explode();
}
