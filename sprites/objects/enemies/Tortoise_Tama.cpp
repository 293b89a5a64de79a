// The throwers.
#include "sprites/objects/enemies/Tortoise_Tama.h"

#include "media/util/Random.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/enemies/EnemyHammer.h"
#include "sprites/objects/enemies/EnemyTama2.h"
#include "sprites/objects/items/Bonus200.h"
#include "sprites/objects/items/Spawn.h"

TTortoise_Tama::TTortoise_Tama(TSprite* AParent) : TEnemy1(AParent) {
    PeriodicHop = true;
    Direction = TFacing::Left;
    CanWalk = false;
    Show("Tortoise_hammer", 0.015);
}

void TTortoise_Tama::DoMove(int MoveCount) {
    TEnemy1::DoMove(MoveCount);
    if (IsDead()) return;
    if (FMode == emStunned) {
        if (FTime > 200) Kill();  // its explosion has played
        return;
    }
    if (FMode == emFalling) return;
    Show(Direction == TFacing::Right ? "Tortoise_hammerb" : "Tortoise_hammer", 0.015);
    if (const TTavioSprite* hero = HostLevel().Tavio) {
        if (hero->X + 10 < X)
            Direction = TFacing::Left;
        else if (hero->X - 10 > X)
            Direction = TFacing::Right;
    }
    ThrowStep();
}

void TTortoise_Tama::ThrowStep() {
    // Still at the right edge of the screen: it waits a whole pause once inside.
    if (X > 280) {
        ThrowTimer = 150;
        return;
    }
    if (++ThrowTimer <= 150) return;
    // The gap before each throw is drawn again every frame: 30 or 60 frames.
    if (++ThrowGap <= 30 * (Rng().Random(2) + 1)) return;
    ThrowGap = 0;
    Throw();
    VolleyCount += 1;
    if (VolleyCount > Rng().Random(5) + 3) {
        VolleyCount = 0;
        ThrowTimer = 0;
        ThrowGap = 0;
    }
}

void TTortoise_Tama::Throw() {
    TSprite* parent = SpawnParent();
    const double x = X - Width, y = Y;
    if (ThrowKind == 0) {
        auto* hammer = new TEnemyHammer(parent);
        hammer->SetZ(1);
        hammer->X = x;
        hammer->Y = y;
        hammer->VState = TVState::Rising;
        hammer->Direction = Direction;
        hammer->HSpeed = HostLevel().RunSpeed;
        // The third hammer of a volley flies highest, the ones after it low.
        const int32_t jump = HostLevel().JumpImpulse;
        hammer->VSpeed = VolleyCount <= 1 ? jump / 2 : VolleyCount == 2 ? jump : jump / 2 - 4;
    } else if (ThrowKind == 1) {
        auto* bullet = new TEnemyTama2(parent);
        bullet->SetZ(1);
        bullet->X = x;
        bullet->Y = y;
        bullet->CenterX = x;
        bullet->CenterY = y;
    }
}

void TTortoise_Tama::OnTrample() {
    // The foot probe may test twice in a frame: it is gone for the second.
    if (IsDead()) return;
    CollideEnabled = false;
    HostPlaySound("hit_or_kick");
    HostGame().player.score += 200;
    SpawnAt<TBonus200>(this, X, Y - 10);
    Kill();
}

void TTortoise_Tama::OnHit(bool Killed) {
    if (Killed) Explode();
}
