// The hovering flying tortoise.
#include "sprites/objects/enemies/EnemyTortoiseFly2.h"

#include "sprites/engine/LevelGlobals.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/enemies/EnemyTortoise.h"

TEnemyTortoiseFly2::TEnemyTortoiseFly2(TSprite* AParent) : TEnemy(AParent) {
    Show("TortoiseFly", 0.015);
    // Players expect to stomp a winged tortoise: it bounces them and loses its wings.
    CanTrample = true;
    BounceHero = true;
}

void TEnemyTortoiseFly2::DoMove(int MoveCount) {
    TEnemy::DoMove(MoveCount);
    if (FMode != emStunned && FMode != emFalling) {
        Show(Facing == TFacing::Right ? "TortoiseFlyb" : "TortoiseFly", 0.015);
        if (const TTavioSprite* hero = HostLevel().Tavio) {
            if (X > hero->X)
                Facing = TFacing::Left;
            else if (X < hero->X)
                Facing = TFacing::Right;
        }
        if (BobCount < 60)
            Y -= 1;
        else if (BobCount < 120)
            Y += 1;
        BobCount += 1;
        if (BobCount >= 120) BobCount = 0;
    }
    if (FMode == emFalling && Y > 240) Kill();
    KillLeftBehind();
}

void TEnemyTortoiseFly2::OnTrample() {
    // The foot probe tests twice a frame: the first step is the one that counts.
    if (IsDead() || FMode != emNormal) return;
    CollideEnabled = false;
    HostPlaySound("hit_or_kick");
    HostGame().player.score += 100;
    PopUpPlain();
    auto* walker = new TEnemyTortoise(SpawnParent());
    walker->X = X;
    walker->Y = Y;
    walker->Direction = Facing;
    walker->HSpeed = 4;
    // The same landing must neither step on it nor be hurt by it.
    walker->CollideEnabled = false;
    walker->SpareFrames = TEnemy1::kSpareFrames;
    Kill();
}
