// The boss.
#include "sprites/objects/enemies/EnemyBoss.h"

#include "media/util/Random.h"
#include "sprites/GameHost.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/effects/Bakuhatu.h"
#include "sprites/objects/enemies/EnemyTama.h"

TEnemyBoss::TEnemyBoss(TSprite* AParent) : TEnemy1(AParent) {
    Show("Enemy-Boss", 0.015);
    PixelTest = true;
    CollideEnabled = false;  // untouchable until it stands inside the screen
    FLife = 20;
    Direction = TFacing::None;
    HSpeed = 0;
    // It arrives with a hop.
    VState = TVState::Rising;
    VSpeed = HostLevel().JumpImpulse / 2;
}

void TEnemyBoss::DoMove(int MoveCount) {
    TEnemy1::DoMove(MoveCount);
    if (IsDead()) return;
    if (FMode == emNormal) {
        if (X > 280) {
            X -= MoveCount * 0.3;
        } else {
            CollideEnabled = true;
            FMode = emActive;
            Firing = true;
        }
    } else if (FMode == emActive) {
        if (Firing) {
            if (FireTime > 800) Fire();
            FireTime += MoveCount;
        } else {
            FireTime += MoveCount;
            if (FireTime > 2500 + Rng().Random(500)) {
                Firing = true;
                ShotCount = 0;
                FireTime = 0;
            }
        }
    } else if (FMode == emStunned) {
        Burst();
    } else if (FMode == emSliding && BossTime > 3000) {
        // Defeated a while ago: the level is won. The hero leaves it as through its exit,
        // so the level flow counts it finished and goes on to what follows it; a hero who
        // is already leaving (or dying) ends the level its own way.
        TTavioSprite* hero = HostLevel().Tavio;
        TGameHost* host = GameHost();
        if (!LevelWon && hero != nullptr && host != nullptr && hero->State != THeroState::Dying &&
            hero->State != THeroState::Leaving) {
            hero->SetState(THeroState::Leaving);
            host->LevelExit("");
        }
        LevelWon = true;
    }
    BossTime += MoveCount;
    if (++JumpCount >= 300) {
        JumpCount = 0;
        VState = TVState::Rising;
        VSpeed = HostLevel().JumpImpulse / 2;
    }
}

void TEnemyBoss::Fire() {
    auto* bullet = new TEnemyTama(SpawnParent());
    bullet->SetZ(1);
    bullet->X = X - Width;
    bullet->Y = Y;
    HostPlaySound("BossFire");
    ShotCount += 1;
    if (Rng().Random(20) < ShotCount) Firing = false;
    FireTime = 0;
}

void TEnemyBoss::Burst() {
    for (int i = 0; i < 21; ++i) {
        auto* blast = new TBakuhatu(SpawnParent());
        blast->SetZ(10);
        blast->X = X + Rng().Random(static_cast<int>(Width)) - 16;
        blast->Y = Y + Rng().Random(static_cast<int>(Height)) - 16;
        HostGame().player.score += 1000;
    }
    FMode = emSliding;
}

void TEnemyBoss::OnTrample() {
    // The foot probe tests twice in a frame: the second test finds the same step. A dying
    // hero's death jump passes up through the boss and steps on nothing.
    const TTavioSprite* hero = HostLevel().Tavio;
    if (hero != nullptr && (hero->State == THeroState::Dying || hero->State == THeroState::Leaving)) return;
    if (TrampledAt == FTime) return;
    TrampledAt = FTime;
    Hit();
}

void TEnemyBoss::OnHit(bool Killed) {
    if (!Killed) {
        HostPlaySound("kickboss");
        HostGame().player.score += 100;
        return;
    }
    HostPlaySound("hit_or_kick");
    // It bursts into explosions in its next step, then waits defeated.
    FMode = emStunned;
    BossTime = 0;
    HostGame().player.score += 500;
}
