// The enemy base: the hit and death protocol.
#include "sprites/objects/enemies/Enemy.h"

#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/objects/items/Bonus.h"
#include "sprites/objects/items/Bonus100.h"
#include "sprites/objects/items/Spawn.h"

TEnemy::TEnemy(TSprite* AParent) : TGameSprite(AParent) {}

// The enemy's engine if it is attached to one, otherwise its own parent; spawned sprites join the
// enemy's tree.
TSprite* TEnemy::SpawnParent() const { return Engine() != nullptr ? static_cast<TSprite*>(Engine()) : Parent(); }

void TEnemy::DoMove(int MoveCount) {
    TGameSprite::DoMove(MoveCount);
    // Only a killed enemy in emFalling drops. FlatTime counts down per call first, so FlatTime 15
    // waits 15 steps and then it falls 3 pixels a step.
    if (FMode != emFalling) return;
    if (FlatTime > 0)
        --FlatTime;
    else
        Y += 3;
}

void TEnemy::OnHit(bool Killed) {
    // The base reaction is sound only. Subclasses override it to change mode, score or picture.
    if (Killed) HostPlaySound("hit_or_kick");
}

void TEnemy::Hit() {
    // FLife starts at 0, so the first hit takes it to -1 and kills. With FLife 20, hits 1 to 19
    // leave 1 to 19 lives, and the 20th kills.
    FLife -= 1;
    if (FLife > 0) {
        OnHit(false);
    } else {
        // Collisions stop before OnHit(true), so an override may turn them on again.
        CollideEnabled = false;
        OnHit(true);
    }
}

void TEnemy::Show(std::string_view name, double speed) {
    TDXImageListEX* list = HostImageList(ImageListNo::Enemies);
    // The same picture again keeps its animation running.
    if (SourceList != list || ImageName != name) SetImage(list, name);
    FrameLooped = true;
    FrameSpeed = speed;
    // The frame position is kept, but it wraps to 0 when the new picture has fewer frames.
    if (FrameCount > 0 && FramePos >= FrameCount) FramePos = 0;
}

void TEnemy::Explode() {
    HostPlaySound("hit_or_kick");
    // emStunned makes the enemy harmless while the explosion plays. FTime restarts at 0 so kinds
    // can time it from the death.
    FMode = emStunned;
    FTime = 0;
    HostGame().player.score += 100;
    SetImage(HostImageList(ImageListNo::General), "Explosion");
    // The explosion plays once and is not looped.
    FrameLooped = false;
    FrameSpeed = 0.015;
    FramePos = 0;
}

void TEnemy::KillLeftBehind() {
    // It is killed only when wholly past the left edge, meaning X + Width is below 0.
    if (X < -Width) Kill();
}

// Both pop-ups appear 10 pixels above the enemy's Y.
void TEnemy::PopUp100() { SpawnAt<TBonus100>(this, X, Y - 10); }

void TEnemy::PopUpPlain() { SpawnAt<TBonus>(this, X, Y - 10); }
