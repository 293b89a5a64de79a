// The hedgehog.
#include "sprites/objects/enemies/EnemyHedgePig.h"

TEnemyHedgePig::TEnemyHedgePig(TSprite* AParent) : TEnemy1(AParent) {
    CanTrample = false;
    BounceHero = false;
    // Together with CanTrample and BounceHero being off, landing on it hurts instead of killing
    // it.
    FaceHero = true;
    ShowFacing();
}

void TEnemyHedgePig::DoMove(int MoveCount) {
    TEnemy1::DoMove(MoveCount);
    // The picture is chosen after the walker step, which may turn it, so it matches the new facing
    // in the same frame.
    ShowFacing();
}

void TEnemyHedgePig::ShowFacing() { Show(Direction == TFacing::Right ? "Enemy-hedgepig_b" : "Enemy-hedgepig", 0.015); }
