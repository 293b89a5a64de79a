// The winged tortoise.
#include "sprites/objects/enemies/EnemyTortoiseFly.h"

#include "sprites/engine/LevelGlobals.h"
#include "sprites/objects/enemies/EnemyTortoise.h"
#include "sprites/objects/enemies/TurnAtObstacles.h"

TEnemyTortoiseFly::TEnemyTortoiseFly(TSprite* AParent) : TEnemy1(AParent) {
    HopOnLanding = true;
    Direction = TFacing::Left;
    Show("TortoiseFly", 0.015);
}

void TEnemyTortoiseFly::DoMove(int MoveCount) {
    TEnemy1::DoMove(MoveCount);
    if (FMode == emStunned) return;
    if (FMode != emFalling) Show(Direction == TFacing::Right ? "TortoiseFlyb" : "TortoiseFly", 0.015);
    TurnAtObstacles(*this);
    ClearObstacles(*this);
}

void TEnemyTortoiseFly::OnTrample() {
    // The foot probe may test twice in a frame: the first step is the one that counts.
    if (Converted || IsDead()) return;
    auto* tortoise = new TEnemyTortoise(SpawnParent());
    tortoise->X = X;
    tortoise->Y = Y;
    tortoise->Direction = Direction;
    tortoise->HSpeed = HSpeed;
    // The landing that tore off the wings must neither step on the tortoise nor be hurt by it.
    tortoise->CollideEnabled = false;
    tortoise->SpareFrames = kSpareFrames;
    HostPlaySound("hit_or_kick");
    HostGame().player.score += 100;
    PopUpPlain();
    Converted = true;
    CollideEnabled = false;
    Kill();
}
