// The hopping attacker.
#include "sprites/objects/enemies/EnemyFly1.h"

#include "sprites/engine/LevelGlobals.h"

TEnemyFly1::TEnemyFly1(TSprite* AParent) : TEnemy1(AParent) {
    Show("Enemy-Attacker", 0.015);
    HopOnLanding = true;
    Direction = TFacing::Left;
}

void TEnemyFly1::OnTrample() {
    // Both tests of the foot probe in this frame could see it: it is gone for the second.
    if (IsDead()) return;
    CollideEnabled = false;
    auto* walker = new TEnemy1(SpawnParent());
    walker->X = X;
    walker->Y = Y;
    walker->Direction = Direction;
    walker->HSpeed = HSpeed;
    // The landing that tore off the wings must neither step on the new walker nor be hurt by it.
    walker->CollideEnabled = false;
    walker->SpareFrames = kSpareFrames;
    HostPlaySound("hit_or_kick");
    HostGame().player.score += 100;
    PopUpPlain();
    Kill();
}
